// The rewards of finished videos.
#include "game/level/bridge_manager.h"

#include "engine/frame/engine.h"
#include "engine/ui/label.h"
#include "game/level/game_controller.h"
#include "game/level/level_complete_page.h"
#include "game/progress/coins_status.h"
#include "game/progress/player_pref_manager.h"
#include "game/progress/store_manager.h"
#include "game/progress/upgrade_shop.h"

namespace {

// Pays out a finished rewarded video according to the placement held by the plugin hub, and writes
// toast texts to the hub's panel. Coins go straight into the stored balance, so labels that show
// it are refreshed afterwards. Bike rewards are handed to the upgrade shop and a resume to the
// game controller; each is skipped if its receiver is absent.
constexpr int kFreeCash = 500;  // coins for a free-cash video

}  // namespace

void BridgeManager_Pellam::AddCoins(int addCoins, bool showToast) {
  // A new player's balance is the wallet's starting one, not nothing.
  const int stored =
      PlayerPrefManager::getIntVal(PlayerPrefManager::totalCoinsHave, StoreManager::kStartingCoins);
  // The sum stops at the integer limit instead of wrapping round to a negative balance.
  const int total = saturatingAdd(stored, addCoins);
  PlayerPrefManager::setIntVal(PlayerPrefManager::totalCoinsHave, total);
  if (addCoins > 0 && showToast)
    PluginManager::ShowToast(std::to_string(addCoins) + " Coins added successfully");
  // Raised after the store is written, and also for zero or negative amounts, which show no toast.
  CoinsAddedEvent.raise(total);
}

void BridgeManager_Pellam::OnRewardVideoMiddleClosed() { PluginManager::RequestRewardedVideoAd(); }

void BridgeManager_Pellam::MainThreadOnRewardedFinished() {
  auto& time = eng::engine().time();
  // Only a stopped clock is restarted; any other time scale is kept.
  if (time.timeScale() == 0) time.setTimeScale(1);
  PluginManager::RequestRewardedVideoAd();
  PluginManager* hub = PluginManager::Instance.get();
  // Without a hub the placement counts as Revive, which has no case here and so pays nothing.
  switch (hub ? hub->RewardPlacement : RewardType_Pellam::Revive) {
    case RewardType_Pellam::WatchToResume:
      if (GameController* hub = GameController::Instance.get()) hub->ResetLevel();
      break;
    case RewardType_Pellam::FreeCash:
      AddCoins(kFreeCash, true);
      if (GameController* hub = GameController::Instance.get())
        if (LevelComplte_Tarnwick* page = hub->lvlCompleteScriptRef.get())
          if (CoinsStatus* label = page->CoinsUpdate.get()) label->updateCoins();
      break;
    case RewardType_Pellam::ThirdBike:
      if (UpgradeController_TW* shop = UpgradeController_TW::obj.get()) shop->WatchVideoSuccessForThirdBike();
      break;
    case RewardType_Pellam::NinthBike:
      if (UpgradeController_TW* shop = UpgradeController_TW::obj.get()) shop->WatchVideoSuccessForNinthBike();
      break;
    default:
      break;
  }
}

void BridgeManager_Pellam::ToastContent(const std::string& msg) {
  PluginManager* hub = PluginManager::Instance.get();
  eng::Object* panel = hub ? hub->toastPopUp.get() : nullptr;
  if (!panel) return;
  // Searches depth first, an object before its children, so a text on the panel itself wins over
  // nested ones. It is a std::function because it has to call itself.
  std::function<eng::ui::Text*(eng::Object&)> firstText = [&](eng::Object& o) -> eng::ui::Text* {
    if (auto* t = o.get<eng::ui::Text>()) return t;
    for (const auto& child : o.children())
      if (auto* t = firstText(*child)) return t;
    return nullptr;
  };
  if (eng::ui::Text* text = firstText(*panel)) text->text = msg;
}
