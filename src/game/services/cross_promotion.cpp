// The promoted games' pictures, fetched a frame apart and each game's two one after the other.
#include "game/services/cross_promotion.h"

#include <spdlog/spdlog.h>

#include "engine/net/http.h"
#include "game/services/game_data_handler.h"
#include "game/services/house_ad.h"
#include "game/services/plugin_manager.h"
#include "game/services/server_data_handler.h"
#include "game/services/service_links.h"
#include "game/services/service_settings.h"

namespace {

bool online() { return PluginManager::online(); }

}  // namespace

std::string bannerFileName(int fileIndex) { return "AD" + std::to_string(fileIndex) + ".jpg"; }
std::string iconFileName(int fileIndex) { return "AD" + std::to_string(fileIndex) + "_I.png"; }

PromotionLinks promotionLinks(std::string_view folderLocation, std::string_view storeId, bool portrait) {
  const std::size_t dot = storeId.rfind('.');
  const std::string name = encodeForLink(dot == std::string_view::npos ? storeId : storeId.substr(dot + 1));
  const std::string base = std::string(folderLocation) + name;
  return {.banner = base + (portrait ? ".jpg" : "_L.jpg"), .icon = base + "_I.png"};
}

DownloadMiniGamesTask::DownloadMiniGamesTask(std::string link, std::string icon, std::string pkg,
                                             int fileIndex)
    : link(std::move(link)), icon(std::move(icon)), pkg(std::move(pkg)), fileIndex(fileIndex) {}

void DownloadMiniGamesTask::start(std::weak_ptr<CrossPromotionRun> run, const PictureLimits& limits) {
  run_ = std::move(run);
  limits_ = limits;
  if (!online()) return;
  request_ = downloadPicture(
      link, dataFile(bannerFileName(fileIndex)),
      [weak = weak_from_this()](bool ok) {
        if (auto task = weak.lock()) task->OnMiniAdDownLoadCompleted(ok);
      },
      limits_);
}

void DownloadMiniGamesTask::OnMiniAdDownLoadCompleted(bool ok) {
  // A game without its banner is not asked for its icon.
  if (!ok || !online()) return;
  request_ = downloadPicture(
      icon, dataFile(iconFileName(fileIndex)),
      [weak = weak_from_this()](bool ok) {
        if (auto task = weak.lock()) task->OnMiniAdIconDownLoadCompleted(ok);
      },
      limits_);
}

void DownloadMiniGamesTask::OnMiniAdIconDownLoadCompleted(bool ok) {
  request_.reset();
  if (!ok) return;
  if (auto run = run_.lock()) run->iconArrived();
}

void CrossPromotionRun::iconArrived() {
  ++count_;
  GameDataHandler* state = GameDataHandler::Instance.get();
  if (count_ != static_cast<int>(set_.size()) || !state || !state->GameData) return;
  // Only the record in memory: it reaches the file with the service state's next save.
  state->GameData->miniMoregames = set_;
  state->GameData->miniMoregamesVersion = version_;
  recorded_ = true;
  spdlog::info("the cross-promotion's set of {} games, version {}, is in", set_.size(), version_);
}

eng::Routine PellamAdHandler_Pellam::DownloadMiniMoreGames() {
  const CommonData* common = ServerDataHandler::loadedCommonData();
  if (!common) co_return;
  const auto promoted = common->MiniMoreGames;
  // The count starts again with each run, so a second run in the same process can still record.
  crossPromotion_ = std::make_shared<CrossPromotionRun>(promoted.miniGamesPkg, promoted.version);
  for (int i = 0; i < static_cast<int>(promoted.miniGamesPkg.size()); ++i) {
    const std::string& pkg = promoted.miniGamesPkg[static_cast<size_t>(i)];
    if (!isStoreId(pkg) || !isWebAddress(promoted.folderLocation)) {
      spdlog::warn("the promoted game at {} has no store id or address that can be used", i);
      continue;
    }
    const PromotionLinks links =
        promotionLinks(promoted.folderLocation, pkg, ServiceSettings::active.isPotraitGame);
    run(DownloadNewImage(links.banner, links.icon, pkg, i));
    co_await eng::nextFrame();
  }
}

eng::Routine PellamAdHandler_Pellam::DownloadNewImage(std::string link, std::string icon, std::string pkg,
                                                      int fileIndex) {
  auto task =
      std::make_shared<DownloadMiniGamesTask>(std::move(link), std::move(icon), std::move(pkg), fileIndex);
  if (crossPromotion_) {
    crossPromotion_->add(task);
    task->start(crossPromotion_, promotionLimits);
  }
  co_await eng::nextFrame();
}
