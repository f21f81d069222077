// What a finished rewarded video pays.
#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "engine/store/preferences.h"
#include "game/level/bridge_manager.h"
#include "game/progress/store_manager.h"
#include "game/services/plugin_manager.h"

namespace {

TEST(Rewards, FreeCashPaysFiveHundredOnTopOfANewPlayersBalance) {
  eng::Engine engine{{.faultsAreFatal = true}};
  PluginManager& hub = PluginManager::hub();
  hub.RewardPlacement = RewardType_Pellam::FreeCash;  // as the show of its video left it
  BridgeManager_Pellam::MainThreadOnRewardedFinished();
  EXPECT_EQ(engine.prefs().getInt("totalCoins_TW"), 5500);  // not 500 from nothing
  BridgeManager_Pellam::MainThreadOnRewardedFinished();
  EXPECT_EQ(StoreManager::GetCoins(), 6000);

  engine.time().setTimeScale(0);  // a video watched from a page that stopped the clock
  hub.RewardPlacement = RewardType_Pellam::Coins;
  BridgeManager_Pellam::MainThreadOnRewardedFinished();
  EXPECT_EQ(engine.time().timeScale(), 1);
  EXPECT_EQ(engine.prefs().getInt("totalCoins_TW"), 6000);
}

}  // namespace
