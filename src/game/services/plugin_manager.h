// PluginManager: the services hub that the game asks for toasts, ads and rewarded videos.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/event.h"
#include "game/services/analytics.h"
#include "game/services/login_handler.h"
#include "game/services/remote_config.h"

/// What a rewarded video pays for.
enum class RewardType_Pellam {
  Revive = 0,
  DoubleReward = 1,
  Coins = 2,
  Unlock = 3,
  WatchToResume = 4,
  CoinsInGame = 5,
  FreeCash = 6,
  ThirdBike = 7,
  NinthBike = 8,
};

class PluginManager : public eng::Behaviour {
 public:
  static inline eng::Ref<PluginManager> Instance;
  /// The toast panel; without one, toasts go to the device's own.
  eng::Ref<eng::Object> toastPopUp;

  /// Whether the game counts as online. Until the start-up's probe runs, the packaged
  /// configuration, which needs no network, counts as online.
  bool isInternetAvailable = true;

  // The ad side: one interstitial and one rewarded video at a time, walked through the
  // configuration's lists.
  ADS LoadedAd = ADS::NONE, LoadedRewardedAd = ADS::NONE;
  int RequestInterstitialIndex = 0, RewardedVideoAdIndex = 0;
  RewardType_Pellam RewardPlacement = RewardType_Pellam::Revive;
  static inline int RotationInterstitialAdsPreference = -1, RotationRewardedAdsPreference = -1;
  static inline int LevelFailCount = 0;

  /// Shows `msg` as a toast over the game.
  static void ShowToast(const std::string& msg);

  // Entry points of the game, on the hub of the running game.
  static void RequestInterstitial();
  static void RequestRewardedVideoAd();
  static void ShowLevelFailedInterstitialAd();
  static void ShowLevelCompletedInterstitialAd();
  static void ShowPauseToHomeInterstitalAd();
  /// Shows a rewarded video for `placement`; its reward arrives once it is watched to its end.
  static void ShowRewardedVideoAd(RewardType_Pellam placement);
  static void MoreGames();

  void RequestInterstitial(int index);
  void RequestRotationInterstitialAd();
  void RequestRewardedVideoAd(int index);
  void RequestRotationRewardedAd();
  void ShowInterstialAd();
  /// The adapter's outcomes of a closed video.
  void OnRewardedVideoFinished();
  void OnRewardVideoMiddleClosed();

  /// Loads the two configuration documents (the packaged ones by default).
  void RequestingServerData();
  void OnServerDataLoaded();

  /// The game's own answer to a finished video, on the main thread: the per-game hook that pays
  /// its reward. The game sets it when it registers.
  static inline std::function<void()> rewardedFinished;
  static inline std::function<void()> rewardedClosedEarly;
  /// The game's hook that puts a toast's words on the panel.
  static inline std::function<void(const std::string&)> toastContent;

  // Analytics: each sends one event through the fan-out, or nothing when there is none.
  static void SetReachedPage(AnalyticsHandler_Pellam::Page page);
  static void SetReachedPage(AnalyticsHandler_Pellam::Page page, int levelNo);
  static void SetReachedPage(const std::string& page);
  static void SetReachedPage(const std::string& page, int levelNo);

  // The games service; each does nothing without its handler.
  static void ShowAcheivments();
  static void ShowLeaderboard();
  static void UnlockAchievment(const std::string& id);
  static void PushScoreToLeaderboard(const std::string& id, std::int64_t score);
  /// Signs out when signed in, and in otherwise.
  static void GoogleSignIn();
  static void GoogleSignInOnStart();
  /// The games service's sign-in and sign-out answers, passed on to `signedInChanged`.
  static void OnSignIn(bool isSignIn);
  static void OnSignOut(bool isSignIn);
  static inline eng::Event<bool> signedInChanged;

  static void Login(LoginHandler::LoginType loginType);

  /// The hub of the running game, made on a kept object when there is none yet.
  static PluginManager& hub();

 protected:
  void onCreate() override { Instance = this; }
  void onStart() override { RequestingServerData(); }

 private:
  const BaseData* baseData() const;
  void rotate(int& position, ADSHOWINGTYPE type, int backupCount, std::size_t entries,
              void (PluginManager::*request)(int));
  eng::Routine afterLevel(float delay);
  bool rewardedAskedEarly_ = false;
};
