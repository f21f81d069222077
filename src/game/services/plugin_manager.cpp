// The services hub as the level needs it: toasts, and rewarded videos that pay on the next frame.
#include "game/services/plugin_manager.h"

#include <spdlog/spdlog.h>

#include "engine/frame/engine.h"
#include "game/level/game_controller.h"
#include "game/level/level_complete_page.h"
#include "game/progress/coins_status.h"
#include "game/progress/player_pref_manager.h"
#include "game/progress/store_manager.h"
#include "game/services/toast.h"

namespace {

constexpr int kFreeCash = 500;  // coins for a free-cash video

}  // namespace

void PluginManager::ShowToast(const std::string& msg) {
  spdlog::info("toast: {}", msg);
  if (Toast* toast = Toast::Instance.get()) toast->show(msg);
}

void PluginManager::RequestInterstitial() {}
void PluginManager::ShowLevelFailedInterstitialAd() {}
void PluginManager::ShowLevelCompletedInterstitialAd() {}
void PluginManager::MoreGames() {}

PluginManager& PluginManager::hub() {
  if (Instance) return *Instance;
  eng::Object& kept = eng::engine().create("PluginManager");
  eng::engine().keepAcrossLoads(kept);
  return kept.add<PluginManager>();
}

void PluginManager::ShowRewardedVideoAd(RewardType_Pellam placement) {
  hub().finishedVideos_.push_back(placement);
}

void PluginManager::onFrame() {
  for (RewardType_Pellam placement : std::exchange(finishedVideos_, {}))
    MainThreadOnRewardedFinished(placement);
}

void PluginManager::MainThreadOnRewardedFinished(RewardType_Pellam placement) {
  auto& time = eng::engine().time();
  if (time.timeScale() == 0) time.setTimeScale(1);
  switch (placement) {
    case RewardType_Pellam::WatchToResume:
      if (GameController* hub = GameController::Instance.get()) hub->ResetLevel();
      break;
    case RewardType_Pellam::FreeCash: {
      const int total =
          saturatingAdd(PlayerPrefManager::getIntVal(PlayerPrefManager::totalCoinsHave, 0), kFreeCash);
      PlayerPrefManager::setIntVal(PlayerPrefManager::totalCoinsHave, total);
      ShowToast(std::to_string(kFreeCash) + " Coins added successfully");
      if (GameController* hub = GameController::Instance.get())
        if (LevelComplte_Tarnwick* page = hub->lvlCompleteScriptRef.get())
          if (CoinsStatus* label = page->CoinsUpdate.get()) label->updateCoins();
      break;
    }
    default:
      break;
  }
}
