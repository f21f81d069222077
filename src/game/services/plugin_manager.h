// PluginManager: the services hub that the game asks for toasts, ads and rewarded videos.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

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

  /// Shows `msg` as a toast over the game.
  static void ShowToast(const std::string& msg);
  /// Preloads an interstitial, when the configuration asks for them (the packaged one doesn't).
  static void RequestInterstitial();
  static void ShowLevelFailedInterstitialAd();
  static void ShowLevelCompletedInterstitialAd();
  /// Shows a rewarded video for `placement`; its reward arrives on a later frame.
  static void ShowRewardedVideoAd(RewardType_Pellam placement);
  static void MoreGames();
  /// The game's own answer to a finished video, on the main thread: the per-game hook that pays
  /// its reward. The game sets it when it registers.
  static inline std::function<void(RewardType_Pellam)> rewardedFinished;
  /// The game's hook that puts a toast's words on the panel.
  static inline std::function<void(const std::string&)> toastContent;

  /// The hub of the running game, made on a kept object when there is none yet.
  static PluginManager& hub();

 protected:
  void onCreate() override { Instance = this; }
  void onFrame() override;

 private:
  std::vector<RewardType_Pellam> finishedVideos_;
};
