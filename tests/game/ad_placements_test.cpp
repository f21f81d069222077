// The hub's ad side: which entry of the configuration's lists each request takes, and when an
// interstitial follows a failed level.
#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "game/services/mediation_ads.h"
#include "game/services/plugin_manager.h"
#include "game/services/server_data_handler.h"

namespace {

struct AdPlacementsTest : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};
  PluginManager& hub = PluginManager::hub();
  BaseData& data = configured();
  /// The hub reads its packaged configuration over its first frames; each test then sets its own.
  BaseData& configured() {
    for (int i = 0; i < 10; ++i) engine.frame();
    return ServerDataHandler::Instance->BaseData.emplace();
  }
  AdPlacementsTest() {
    PluginManager::RotationInterstitialAdsPreference = -1;
    PluginManager::LevelFailCount = 0;
  }
  /// The entries that successive requests take, each finding nothing loaded.
  std::vector<int> walk(int requests) {
    std::vector<int> taken;
    for (int i = 0; i < requests; ++i) {
      hub.LoadedAd = ADS::NONE;
      MediationAdsHandler::Instance->isInterstitialLoading = false;
      PluginManager::RequestInterstitial();
      taken.push_back(hub.RequestInterstitialIndex);
    }
    return taken;
  }
};

TEST_F(AdPlacementsTest, TheRotationWalksTheListAndTheBackupCountHoldsItToTheFirstEntries) {
  data.InterstitialAds = {ADS::MEDIATION, ADS::MEDIATION, ADS::MEDIATION, ADS::MEDIATION};
  data.InterstitialAdsShowingType = ADSHOWINGTYPE::ROTATIONAL;
  data.InterstitialAds.pop_back();
  EXPECT_EQ(walk(5), (std::vector<int>{0, 1, 2, 0, 1}));

  PluginManager::RotationInterstitialAdsPreference = -1;
  data.InterstitialAds.push_back(ADS::MEDIATION);
  data.InterstitialAdsShowingType = ADSHOWINGTYPE::BACKUP_ROTATIONAL;
  data.BackupRotationalInterstitialAdsCount = 2;
  EXPECT_EQ(walk(4), (std::vector<int>{0, 1, 0, 1}));

  data.InterstitialAdsShowingType = ADSHOWINGTYPE::NORMAL;
  EXPECT_EQ(walk(3), (std::vector<int>{0, 0, 0}));

  // A request while one is out reaches nothing, and an empty list leaves nothing loading.
  hub.LoadedAd = ADS::LOADING;
  PluginManager::RequestInterstitial();
  EXPECT_EQ(hub.LoadedAd, ADS::LOADING);
  data.InterstitialAds.clear();
  hub.LoadedAd = ADS::NONE;
  PluginManager::RequestInterstitial();
  EXPECT_EQ(hub.LoadedAd, ADS::NONE);
}

TEST_F(AdPlacementsTest, AlternateFailsScheduleAnInterstitialOnTheFirstThirdAndFifth) {
  data.isalterAds = true;
  data.AdsDelay.LevelFailedDelay = 0;
  data.InterstitialAds = {ADS::MEDIATION};
  int shown = 0;
  for (int fail = 1; fail <= 5; ++fail) {
    hub.LoadedAd = ADS::MEDIATION;  // an interstitial waits, loaded
    MediationAdsHandler::Instance->isInterstitialLoaded = true;
    PluginManager::ShowLevelFailedInterstitialAd();
    engine.frame();
    if (hub.LoadedAd == ADS::NONE) ++shown;
    for (int i = 0; i < 6 * 60; ++i) engine.frame();  // the card runs its five seconds and goes
  }
  EXPECT_EQ(shown, 3);
  EXPECT_EQ(PluginManager::LevelFailCount, 5);
}

TEST_F(AdPlacementsTest, AVideoThatIsNotReadySaysSoAndKeepsTheLastPlacement) {
  hub.RewardPlacement = RewardType_Pellam::FreeCash;
  hub.LoadedRewardedAd = ADS::LOADING;
  PluginManager::ShowRewardedVideoAd(RewardType_Pellam::WatchToResume);
  EXPECT_EQ(hub.RewardPlacement, RewardType_Pellam::FreeCash);
  hub.isInternetAvailable = false;
  PluginManager::ShowRewardedVideoAd(RewardType_Pellam::WatchToResume);
  EXPECT_EQ(hub.RewardPlacement, RewardType_Pellam::FreeCash);
}

}  // namespace
