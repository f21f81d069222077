// The services hub as the level needs it: toasts, and rewarded videos that finish on the next frame.
#include "game/services/plugin_manager.h"

#include <spdlog/spdlog.h>

#include "engine/frame/engine.h"
#include "game/services/back_stack.h"
#include "game/services/device_bridge.h"
#include "game/services/game_data_handler.h"
#include "game/services/main_thread.h"
#include "game/services/server_data_handler.h"
#include "game/services/toast_popup.h"

void PluginManager::ShowToast(const std::string& msg) {
  spdlog::info("toast: {}", msg);
  PluginManager* hub = Instance.get();
  ToastPopupScript* panel = ToastPopupScript::Instance.get();
  if (!hub || !hub->toastPopUp || !panel) {
    if (PellamLibHandler_Pellam* bridge = PellamLibHandler_Pellam::Instance.get()) bridge->ShowToast(msg);
    return;
  }
  if (toastContent) toastContent(msg);
  panel->holdFor(msg.size());
  panel->ShowToast();
}

void PluginManager::RequestInterstitial() {}
void PluginManager::ShowLevelFailedInterstitialAd() {}
void PluginManager::ShowLevelCompletedInterstitialAd() {}
void PluginManager::MoreGames() {}

PluginManager& PluginManager::hub() {
  if (Instance) return *Instance;
  eng::Object& kept = eng::engine().create("PluginManager");
  eng::engine().keepAcrossLoads(kept);
  auto& hub = kept.add<PluginManager>();
  // The bridge before the back stack, which registers itself with it.
  kept.add<PellamLibHandler_Pellam>();
  kept.add<StackManager>();
  // The services that later scenes reach through their instances live on the hub's object; the
  // queue among them, since the downloads that it answers outlive every scene.
  kept.add<ServerDataHandler>();
  kept.add<GameDataHandler>();
  kept.add<MainThread>();
  return hub;
}

void PluginManager::ShowRewardedVideoAd(RewardType_Pellam placement) {
  hub().finishedVideos_.push_back(placement);
}

void PluginManager::onFrame() {
  for (RewardType_Pellam placement : std::exchange(finishedVideos_, {}))
    if (rewardedFinished) rewardedFinished(placement);
}
