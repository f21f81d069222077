// MediationAdsHandler: the one adapter between the services hub and the ad network. It keeps its
// own loading and loaded flags per format, so that no second request and no show without an ad
// reaches the network, and turns the network's events into the hub's load states and outcomes.
#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "engine/tween/callback.h"
#include "game/services/remote_config.h"

class MediationAdsHandler : public eng::Behaviour {
 public:
  static inline eng::Ref<MediationAdsHandler> Instance;

  std::string IntertistialID, RewardedVideoID, bannerID;
  bool isInterstitialLoading = false, isInterstitialLoaded = false;
  bool isRewardVideoLoading = false, isRewardVideoLoaded = false;
  bool isBannerHide = false;
  /// The network reported the reward of the video now playing.
  bool isRewardedCompleted = false;

  /// What the hub hears, set by the hub as it adds the adapter: which network holds a loaded ad
  /// of each format (ADS::NONE once it is gone), a video asked for before it loaded, and how a
  /// video ended, its reward earned or not.
  eng::Callback<ADS> interstitialState, rewardedVideoState;
  eng::Callback<> rewardedVideoNotReady, rewardedVideoFinished, rewardedVideoClosedEarly;

  void RequestInterstitial();
  void ShowInterstitial();
  void RequestRewardedVideo();
  void ShowRewardedVideo();

 protected:
  void onCreate() override { Instance = this; }
  void onEnable() override;
  void onDisable() override;
  void onStart() override;

 private:
  void OnInterstitialLoadedEvent(std::string);
  void OnInterstitialFailedEvent(std::string, std::string error);
  void OnInterstitialDismissedEvent(std::string);
  void OnRewardedVideoLoadedEvent(std::string);
  void OnRewardedVideoFailedEvent(std::string, std::string error);
  void OnRewardedVideoFailedToPlayEvent(std::string, std::string error);
  void OnRewardedVideoShownEvent(std::string);
  void OnRewardedVideoReceivedRewardEvent(std::string, std::string, float);
  void OnRewardedVideoClosedEvent(std::string);
};
