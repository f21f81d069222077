// The house ad's daily fetch at start-up, and its scene's decision, panel and way out.
#include "game/services/house_ad.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/frame/engine.h"
#include "engine/net/http.h"
#include "engine/render/texture.h"
#include "engine/store/preferences.h"
#include "engine/time/wall_clock.h"
#include "engine/ui/image.h"
#include "game/names/scene_names.h"
#include "game/services/application.h"
#include "game/services/back_stack.h"
#include "game/services/device_bridge.h"
#include "game/services/game_constants.h"
#include "game/services/game_data_handler.h"
#include "game/services/main_thread.h"
#include "game/services/plugin_manager.h"
#include "game/services/server_data_handler.h"
#include "game/services/service_links.h"
#include "game/services/service_settings.h"

namespace {

const CommonData* commonData() { return ServerDataHandler::loadedCommonData(); }
const BaseData* baseData() { return ServerDataHandler::loadedBaseData(); }
bool online() { return PluginManager::online(); }

bool installed(const std::string& package) {
  PellamLibHandler_Pellam* bridge = PellamLibHandler_Pellam::Instance.get();
  return bridge && bridge->IsGameAlreadyInstalled(package);
}

/// Today's midnight as the store keeps it ("2026-01-31T00:00:00", local time), which the clock's
/// parser reads back.
std::string todayAtMidnight() {
  const std::time_t now = std::chrono::system_clock::to_time_t(eng::World::current().clock().now());
  std::tm local{};
  localtime_r(&now, &local);
  return fmt::format("{:04}-{:02}-{:02}T00:00:00", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace

bool PellamAdHandler_Pellam::fetchedToday() const {
  const CommonData* common = commonData();
  const eng::Preferences& prefs = eng::World::current().prefs();
  if (!common || !prefs.hasKey(GameConstants_Pellam::PreviousAdPkg) ||
      !prefs.hasKey(GameConstants_Pellam::MENUAD_DOWNLOADED))
    return false;
  if (prefs.getString(GameConstants_Pellam::PreviousAdPkg) != common->MenuAd.PellamAd.PackageName)
    return false;
  // Calendar days, compared as dates: a day that daylight saving shortens to 23 hours is still a
  // new day, and a value that doesn't read as a date counts as none.
  const std::string last = prefs.getString(GameConstants_Pellam::MENUAD_DOWNLOADED);
  return eng::WallClock::parse(last) && last == todayAtMidnight();
}

eng::Routine PellamAdHandler_Pellam::Initialize() {
  if (!fetchedToday()) {
    DownLoadAd();
    // The download ends within its own limits; the bound only keeps start-up going should its
    // answer never reach the main thread (a clock stopped at 0 holds the queue).
    giveUpAt_ = eng::time().realtime() + limits.timeout + kAnswerMargin;
    if (downloading_)
      co_await eng::waitUntil([this] { return !downloading_ || eng::time().realtime() > giveUpAt_; });
  }
  downloading_ = false;
  adDownload_.reset();
  if (PluginManager* hub = PluginManager::Instance.get()) hub->OnPellamAdLoaded();
}

void PellamAdHandler_Pellam::DownLoadAd() {
  const CommonData* common = commonData();
  if (!online() || !common) return;
  const CommonData::Pellam& ad = common->MenuAd.PellamAd;
  const std::string& link = ServiceSettings::active.isPotraitGame ? ad.Portrait_Link : ad.Landscape_Link;
  downloading_ = true;
  adDownload_ = downloadPicture(
      link, dataFile(kPictureFile),
      [self = eng::Ref<PellamAdHandler_Pellam>(this)](bool ok) {
        if (self) self->OnAdDownLoadCompleted(ok);
      },
      limits);
}

void PellamAdHandler_Pellam::OnAdDownLoadCompleted(bool ok) {
  downloading_ = false;
  const CommonData* common = commonData();
  if (!ok || !common) return;  // the next start tries again
  eng::Preferences& prefs = eng::World::current().prefs();
  prefs.setString(GameConstants_Pellam::MENUAD_DOWNLOADED, todayAtMidnight());
  prefs.setString(GameConstants_Pellam::PreviousAdPkg, common->MenuAd.PellamAd.PackageName);
}

void MenuAdHandler_Pellam::onStart() {
  if (!online()) return LoadGameScene();
  LoadMenuAd();
}

void MenuAdHandler_Pellam::goOn() {
  if (GameDataHandler* state = GameDataHandler::Instance.get()) state->NoInternetLoadGameData();
  LoadGameScene();
}

void MenuAdHandler_Pellam::LoadMenuAd() {
  const CommonData* common = commonData();
  const BaseData* base = baseData();
  if (!common || !base || isAdLoaded ||
      std::ranges::count(common->MenuAd.excludeMenuAds, Application::kBundleId) > 0)
    return goOn();
  TotalAdsCount = static_cast<int>(base->MenuAds.size());
  LoadAd();
}

void MenuAdHandler_Pellam::LoadAd() {
  const BaseData* base = baseData();
  // The other network's entry belongs to this scene's place in the list: skipped here.
  while (base && PresentAdIndex < TotalAdsCount &&
         base->MenuAds[static_cast<size_t>(PresentAdIndex)] == ADS::ADMOB &&
         eng::World::current().sceneName() == names::kSceneBase)
    ++PresentAdIndex;
  if (!base || PresentAdIndex >= TotalAdsCount ||
      base->MenuAds[static_cast<size_t>(PresentAdIndex)] != ADS::PELLAM)
    return goOn();
  isAdLoaded = true;
  run(LoadPellamAd());
}

eng::Routine MenuAdHandler_Pellam::LoadPellamAd() {
  const CommonData* common = commonData();
  const std::string path = dataFile(PellamAdHandler_Pellam::kPictureFile);
  const PictureLimits limits =
      PellamAdHandler_Pellam::Instance ? PellamAdHandler_Pellam::Instance->limits : PictureLimits{};
  // A picture that is missing, broken or absurdly large counts as none.
  if (common && !installed(common->MenuAd.PellamAd.PackageName)) menuAdTexture = readPicture(path, limits);
  if (!menuAdTexture || !menuAd || !MenuAd) {
    MainThread::Call([self = eng::Ref<MenuAdHandler_Pellam>(this)] {
      if (self) self->GamesServiceMainThread();
    });
    co_return;
  }
  menuAd->texture = menuAdTexture;
  MenuAd->setActive(true);
  // The back key closes the panel as its close button does.
  backEntry_.open([this] { Close(); });
  co_await eng::nextFrame();
}

void MenuAdHandler_Pellam::GamesServiceMainThread() { goOn(); }

void MenuAdHandler_Pellam::LoadGameScene() {
  // The close control and the return from the store may both ask; the game leaves once.
  if (std::exchange(left_, true)) return;
  const CommonData* common = commonData();
  PellamAdHandler_Pellam* downloader = PellamAdHandler_Pellam::Instance.get();
  const GameDataHandler* state = GameDataHandler::Instance.get();
  const int stored = state && state->GameData ? state->GameData->miniMoregamesVersion : 0;
  if (online() && common && downloader && common->MiniMoreGames.version != stored)
    downloader->run(downloader->DownloadMiniMoreGames());
  eng::Engine::current().loadScene(ServiceSettings::active.NextScene);
}

void MenuAdHandler_Pellam::Close() {
  goOn();
  DisableMenuAd();
}

void MenuAdHandler_Pellam::DisableMenuAd() {
  if (MenuAd) MenuAd->setActive(false);
  backEntry_.close();
}

void MenuAdHandler_Pellam::onDestroy() { backEntry_.close(); }

void MenuAdHandler_Pellam::OnAdClick() {
  const CommonData* common = commonData();
  PellamLibHandler_Pellam* bridge = PellamLibHandler_Pellam::Instance.get();
  if (!common || !bridge) return;
  const std::string& package = common->MenuAd.PellamAd.PackageName;
  if (isStoreId(package)) bridge->OpenURL(storePageLink(package));
}

void MenuAdHandler_Pellam::ShowInterstitial() { PluginManager::ShowLevelCompletedInterstitialAd(); }
void MenuAdHandler_Pellam::ShowRewardedVideo() {
  PluginManager::ShowRewardedVideoAd(RewardType_Pellam::Revive);
}
void MenuAdHandler_Pellam::RequestInterstitial() { PluginManager::RequestInterstitial(); }

void MenuAdHandler_Pellam::Purchase() {
  if (PellamLibHandler_Pellam* bridge = PellamLibHandler_Pellam::Instance.get())
    bridge->NativeSharing(NativeShare::COMMON);
}

void MenuAdHandler_Pellam::onApplicationPause(bool paused) {
  if (!paused && MenuAd && MenuAd->activeSelf() && eng::World::current().sceneName() == names::kSceneBase)
    Close();
}
