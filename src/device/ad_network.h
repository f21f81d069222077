// The ad network: interstitials and rewarded videos by ad unit id, and the events it raises about
// them on the main thread. Banners are carried for a real network; the game shows none.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/event.h"

namespace device {

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  /// Raises the events that are due; called once a frame on the main thread, with real time, since
  /// the game's clock stands still while an advertisement shows.
  virtual void update(float realSeconds) = 0;

  /// Makes the ad units known; a request for any other fails.
  virtual void loadInterstitialSupport(const std::vector<std::string>& adUnitIds) = 0;
  virtual void loadRewardedVideoSupport(const std::vector<std::string>& adUnitIds) = 0;
  virtual void loadBannerSupport(const std::vector<std::string>& adUnitIds) = 0;

  virtual void requestInterstitial(const std::string& adUnitId) = 0;
  virtual void showInterstitial(const std::string& adUnitId) = 0;
  virtual void requestRewardedVideo(const std::string& adUnitId) = 0;
  virtual void showRewardedVideo(const std::string& adUnitId) = 0;
  virtual void createBanner(const std::string& adUnitId) = 0;
  virtual void showBanner(const std::string& adUnitId, bool shown) = 0;

  // Events, each with the ad unit id first.
  eng::Event<std::string, int> bannerLoaded;  // its height, px
  eng::Event<std::string, std::string> bannerFailed;
  eng::Event<std::string> interstitialLoaded;
  eng::Event<std::string, std::string> interstitialFailed;  // the reason
  eng::Event<std::string> interstitialShown;
  eng::Event<std::string> interstitialDismissed;
  eng::Event<std::string> rewardedVideoLoaded;
  eng::Event<std::string, std::string> rewardedVideoFailed;
  eng::Event<std::string, std::string> rewardedVideoFailedToPlay;
  eng::Event<std::string> rewardedVideoShown;
  /// The video was watched to its end: its reward's label and amount. The close follows.
  eng::Event<std::string, std::string, float> rewardedVideoReceivedReward;
  eng::Event<std::string> rewardedVideoClosed;
};

}  // namespace device
