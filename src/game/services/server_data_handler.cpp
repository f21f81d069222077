// The configuration load: each document from its address, else from its packaged file.
#include "game/services/server_data_handler.h"

#include <spdlog/spdlog.h>

#include "game/services/service_fetch.h"
#include "game/services/service_settings.h"

namespace {

/// One fetch that a routine waits on; the answer holds it only weakly, so it dies with the wait.
struct Fetching {
  bool done = false;
  eng::HttpReply reply;
  std::shared_ptr<eng::HttpRequest> request;
};

std::shared_ptr<Fetching> startFetch(const std::string& url) {
  auto fetching = std::make_shared<Fetching>();
  fetching->request = ServiceFetch::get(url, [weak = std::weak_ptr(fetching)](const eng::HttpReply& reply) {
    if (auto f = weak.lock()) {
      f->reply = reply;
      f->done = true;
    }
  });
  return fetching;
}

std::string packagedAddress(const std::string& fileName) {
  return std::string(ServiceFetch::kPackaged) + "config/" + fileName + ".json";
}

}  // namespace

eng::Routine ServerDataHandler::LoadServerData(bool online, std::function<void()> loaded) {
  const ServiceSettings& settings = ServiceSettings::active;
  for (bool common : {true, false}) {
    const char* name = common ? "CommonData" : "BaseData";
    std::vector<std::string> sources;
    if (online) sources.push_back(common ? settings.CommonDataURL : settings.BaseDataURL);
    sources.push_back(packagedAddress(common ? settings.CommomDataFileName : settings.BaseDataFileName));
    for (const std::string& url : sources) {
      std::shared_ptr<Fetching> fetching = startFetch(url);
      co_await eng::waitUntil([fetching] { return fetching->done; });
      const eng::HttpReply& reply = fetching->reply;
      const std::string failure = reply.ok ? accept(common, reply.text()) : reply.error;
      if (failure.empty()) break;
      const bool lastChance = &url == &sources.back();
      // The address may carry a key of the operator's, so the log names the document, not it.
      if (lastChance) spdlog::error("{} from its packaged file: {}", name, failure);
      else spdlog::warn("{} from its address, so from its packaged file: {}", name, failure);
    }
  }
  co_await eng::nextFrame();
  finish();
  if (loaded) loaded();
}

std::string ServerDataHandler::accept(bool common, const std::string& text) {
  if (common) {
    auto read = readCommonData(text);
    if (read.record) CommonData = std::move(read.record);
    return read.error;
  }
  auto read = readBaseData(text);
  if (read.record) BaseData = std::move(read.record);
  return read.error;
}

void ServerDataHandler::finish() {
  if (!CommonData) CommonData.emplace();
  if (!BaseData) BaseData.emplace();
  // The mediation service serves them all, in the order and rotation that the document gives.
  for (ADS& network : BaseData->InterstitialAds) network = ADS::MEDIATION;
  for (ADS& network : BaseData->RewardVideoAds) network = ADS::MEDIATION;
}
