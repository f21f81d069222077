// Fetching a picture beside its place, checking it there, and renaming it over the earlier one.
#include "game/services/downloaded_picture.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <spdlog/spdlog.h>

#include "engine/net/http.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "game/services/game_constants.h"
#include "game/services/main_thread.h"
#include "game/services/service_links.h"

namespace {

constexpr const char* kFetchedSuffix = ".fetched";  // the whole download, before it is checked

/// The picture in `path`, or an empty image with `error` set.
eng::Image decodeFile(const std::string& path, const PictureLimits& limits, std::string& error) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) {
    error = "no such file";
    return {};
  }
  if (size > limits.maxBytes) {
    error = "a file of " + std::to_string(size) + " bytes, over the limit";
    return {};
  }
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return eng::decodePicture(bytes, limits.maxSide, error);
}

/// Keeps the checked download in `fetched` as `path`, or drops it; true when it was kept.
bool keepIfPicture(const std::string& fetched, const std::string& path, const PictureLimits& limits) {
  std::string error;
  const bool picture = !decodeFile(fetched, limits, error).empty();
  std::error_code ec;
  if (picture) std::filesystem::rename(fetched, path, ec);
  if (!picture || ec) {
    spdlog::warn("a fetched picture for {} was not kept: {}", path, picture ? ec.message() : error);
    std::filesystem::remove(fetched, ec);
    return false;
  }
  return true;
}

/// A request that failed before it went out.
class Refused : public eng::HttpRequest {
 public:
  void cancel() override {}
  bool done() const override { return true; }
};

}  // namespace

std::string dataFile(std::string_view name) {
  const std::string& folder = GameConstants_Pellam::LocalDataFolder;
  return folder.empty() ? std::string() : folder + "/" + std::string(name);
}

std::shared_ptr<eng::Texture> readPicture(const std::string& path, const PictureLimits& limits) {
  std::string error;
  eng::Image image = decodeFile(path, limits, error);
  if (image.empty()) {
    spdlog::info("no picture from {}: {}", path, error);
    return nullptr;
  }
  auto texture = std::make_shared<eng::Texture>(
      std::move(image), eng::TextureOptions{.wrap = eng::Wrap::Clamp, .mipmaps = false});
  texture->name = path;
  return texture;
}

std::shared_ptr<eng::HttpRequest> downloadPicture(const std::string& url, const std::string& path,
                                                  std::function<void(bool)> done,
                                                  const PictureLimits& limits) {
  if (path.empty() || !isWebAddress(url)) {
    spdlog::warn("a picture is not fetched: {}", path.empty() ? "nothing is stored" : "not a web address");
    MainThread::Call([done] { done(false); });
    return std::make_shared<Refused>();
  }
  const std::string fetched = path + kFetchedSuffix;
  auto answer = [fetched, path, limits, done](const eng::HttpReply& reply) {
    // The check and the rename wait for the queue's turn, as every download's completion does.
    MainThread::Call([reply, fetched, path, limits, done] {
      if (!reply.ok) spdlog::warn("a picture for {} was not fetched: {}", path, reply.error);
      done(reply.ok && keepIfPicture(fetched, path, limits));
    });
  };
  return eng::World::current().http().download(url, fetched, std::move(answer),
                                               {.timeout = limits.timeout, .maxBytes = limits.maxBytes});
}
