// The configuration load: each document from its address, else from its packaged file.
#include "game/services/server_data_handler.h"

#include <spdlog/spdlog.h>

#include "game/services/device_bridge.h"
#include "game/services/service_fetch.h"
#include "game/services/service_settings.h"

namespace {

using Fetching = ServerDataHandler::Fetching;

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

const CommonData* ServerDataHandler::loadedCommonData() {
  const ServerDataHandler* config = Instance.get();
  return config && config->CommonData ? &*config->CommonData : nullptr;
}

const BaseData* ServerDataHandler::loadedBaseData() {
  const ServerDataHandler* config = Instance.get();
  return config && config->BaseData ? &*config->BaseData : nullptr;
}

eng::Routine ServerDataHandler::LoadServerData(bool online, std::function<void()> loaded) {
  // GCC 12 destroys twice a lambda that is made inside a co_await and holds something to destroy
  // (a shared_ptr), so the fetch in flight is a member and the condition holds only `this`.
  for (int document = 0; document < 2; ++document) {
    for (int attempt = online ? 0 : 1; attempt < 2; ++attempt) {
      fetching_ = startFetch(addressOf(document == 0, attempt == 1));
      co_await eng::waitUntil([this] { return fetching_->done; });
      if (take(document == 0, fetching_->reply, attempt == 1)) break;
    }
  }
  fetching_.reset();
  co_await eng::nextFrame();
  // The exit page is prepared only when it can be reached.
  if (PellamLibHandler_Pellam* bridge = PellamLibHandler_Pellam::Instance.get(); bridge && online)
    bridge->LoadWebView();
  finish();
  if (loaded) loaded();
}

std::string ServerDataHandler::addressOf(bool common, bool packaged) const {
  const ServiceSettings& settings = ServiceSettings::active;
  if (!packaged) return common ? settings.CommonDataURL : settings.BaseDataURL;
  return packagedAddress(common ? settings.CommomDataFileName : settings.BaseDataFileName);
}

bool ServerDataHandler::take(bool common, const eng::HttpReply& reply, bool lastChance) {
  const std::string failure = reply.ok ? accept(common, reply.text()) : reply.error;
  if (failure.empty()) return true;
  // The address may carry a key of the operator's, so the log names the document, not it.
  const char* name = common ? "CommonData" : "BaseData";
  if (lastChance)
    spdlog::error("{} from its packaged file: {}", name, failure);
  else
    spdlog::warn("{} from its address, so from its packaged file: {}", name, failure);
  return false;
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
