// Packaged files are read from the assets folder; web addresses go to the web fetch.
#include "game/services/service_fetch.h"

#include <fstream>
#include <sstream>

#include "engine/resources/resources.h"
#include "game/services/service_links.h"

namespace {

/// A request that was answered before it was handed back.
class Answered : public eng::HttpRequest {
 public:
  void cancel() override {}
  bool done() const override { return true; }
};

constexpr long kFound = 200;  // the status a packaged file answers with

eng::HttpReply readPackaged(std::string relative) {
  // A file has no query; the install ping's address carries one.
  relative = relative.substr(0, relative.find('?'));
  const std::filesystem::path path = std::filesystem::path(relative).lexically_normal();
  if (relative.empty() || path.is_absolute() || path.begin()->string() == "..")
    return {.error = "asset:" + relative + " is not below the assets folder"};
  std::ifstream in(eng::Resources::defaultRoot() / path, std::ios::binary);
  if (!in) return {.error = "no packaged file " + relative};
  std::ostringstream all;
  all << in.rdbuf();
  const std::string text = all.str();
  return {.ok = true, .status = kFound, .body = {text.begin(), text.end()}};
}

}  // namespace

std::shared_ptr<eng::HttpRequest> ServiceFetch::get(const std::string& url, Answer answer) {
  const std::string packaged = kPackaged;
  if (url.starts_with(packaged)) {
    answer(readPackaged(url.substr(packaged.size())));
    return std::make_shared<Answered>();
  }
  if (!isWebAddress(url)) {
    answer({.error = "the address is neither http, https nor packaged"});
    return std::make_shared<Answered>();
  }
  if (!web) {
    answer({.error = "this build has no web client"});
    return std::make_shared<Answered>();
  }
  return web(url, std::move(answer));
}
