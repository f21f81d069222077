// The adapter's requests, shows and the network's events.
#include "game/services/mediation_ads.h"

#include <spdlog/spdlog.h>

#include "device/devices.h"

namespace {

// Drives interstitials and rewarded videos through the device's ad network, which is looked up
// anew on each use; while there is none, nothing is sent. Both formats share one cycle: a request
// raises the loading flag, the loaded event trades it for the loaded flag, and a show uses that
// up. State callbacks go out after the flags have changed. A rewarded video takes one more step:
// the reward event only raises a flag, and the closed event then reads it to report the video as
// finished or closed early.
device::AdNetwork* network() {
  device::Devices* d = device::Devices::Instance.get();
  return d ? d->adNetwork.get() : nullptr;
}

}  // namespace

void MediationAdsHandler::onEnable() {
  device::AdNetwork* n = network();
  // Without a network nothing is subscribed, and the next attempt comes when the component is
  // enabled again.
  if (!n) return;
  n->interstitialLoaded.subscribe(*this, &MediationAdsHandler::OnInterstitialLoadedEvent);
  n->interstitialFailed.subscribe(*this, &MediationAdsHandler::OnInterstitialFailedEvent);
  n->interstitialDismissed.subscribe(*this, &MediationAdsHandler::OnInterstitialDismissedEvent);
  n->rewardedVideoLoaded.subscribe(*this, &MediationAdsHandler::OnRewardedVideoLoadedEvent);
  n->rewardedVideoFailed.subscribe(*this, &MediationAdsHandler::OnRewardedVideoFailedEvent);
  n->rewardedVideoFailedToPlay.subscribe(*this, &MediationAdsHandler::OnRewardedVideoFailedToPlayEvent);
  n->rewardedVideoShown.subscribe(*this, &MediationAdsHandler::OnRewardedVideoShownEvent);
  n->rewardedVideoReceivedReward.subscribe(*this, &MediationAdsHandler::OnRewardedVideoReceivedRewardEvent);
  n->rewardedVideoClosed.subscribe(*this, &MediationAdsHandler::OnRewardedVideoClosedEvent);
}

void MediationAdsHandler::onDisable() {
  device::AdNetwork* n = network();
  if (!n) return;
  // The pairs here mirror those of onEnable one for one; an event added there must be added here
  // as well.
  n->interstitialLoaded.unsubscribe(*this, &MediationAdsHandler::OnInterstitialLoadedEvent);
  n->interstitialFailed.unsubscribe(*this, &MediationAdsHandler::OnInterstitialFailedEvent);
  n->interstitialDismissed.unsubscribe(*this, &MediationAdsHandler::OnInterstitialDismissedEvent);
  n->rewardedVideoLoaded.unsubscribe(*this, &MediationAdsHandler::OnRewardedVideoLoadedEvent);
  n->rewardedVideoFailed.unsubscribe(*this, &MediationAdsHandler::OnRewardedVideoFailedEvent);
  n->rewardedVideoFailedToPlay.unsubscribe(*this, &MediationAdsHandler::OnRewardedVideoFailedToPlayEvent);
  n->rewardedVideoShown.unsubscribe(*this, &MediationAdsHandler::OnRewardedVideoShownEvent);
  n->rewardedVideoReceivedReward.unsubscribe(*this, &MediationAdsHandler::OnRewardedVideoReceivedRewardEvent);
  n->rewardedVideoClosed.unsubscribe(*this, &MediationAdsHandler::OnRewardedVideoClosedEvent);
}

void MediationAdsHandler::onStart() {
  if (device::AdNetwork* n = network()) {
    // The ad ids are read here, so they must be filled in before the component starts. Each format
    // is announced with a list of one id.
    n->loadInterstitialSupport({IntertistialID});
    n->loadRewardedVideoSupport({RewardedVideoID});
    n->loadBannerSupport({bannerID});
  }
}

void MediationAdsHandler::RequestInterstitial() {
  // Of two requests in a row, the first raises the loading flag and the second stops here. After a
  // failed event both flags are down and a request passes again.
  if (isInterstitialLoaded || isInterstitialLoading) {
    spdlog::error("an interstitial is loading or loaded already");
    return;
  }
  // Raised before the call, so that an answer arriving during the call can lower it; raised
  // afterwards, it would stay up with nothing loading.
  isInterstitialLoading = true;
  if (device::AdNetwork* n = network()) n->requestInterstitial(IntertistialID);
}

void MediationAdsHandler::ShowInterstitial() {
  if (!isInterstitialLoaded) return;
  // One loaded ad pays for one show: a second call stops at the check above, while the next ad can
  // already be requested.
  isInterstitialLoaded = false;
  if (device::AdNetwork* n = network()) n->showInterstitial(IntertistialID);
}

void MediationAdsHandler::RequestRewardedVideo() {
  // A repeated request is dropped without a log line, unlike the interstitial's.
  if (isRewardVideoLoaded || isRewardVideoLoading) return;
  isRewardVideoLoading = true;
  if (device::AdNetwork* n = network()) n->requestRewardedVideo(RewardedVideoID);
}

void MediationAdsHandler::ShowRewardedVideo() {
  if (!isRewardVideoLoaded) {
    // This only reports that no video is ready; it doesn't request one.
    rewardedVideoNotReady(object());
    return;
  }
  isRewardVideoLoaded = false;
  // A reward left over from a video that failed to play pays for nothing: only this one's counts.
  isRewardedCompleted = false;
  if (device::AdNetwork* n = network()) n->showRewardedVideo(RewardedVideoID);
}

void MediationAdsHandler::OnInterstitialLoadedEvent(std::string) {
  isInterstitialLoading = false;
  isInterstitialLoaded = true;
  // The flag is already up here, so a listener that shows the ad straight from this callback gets
  // through.
  interstitialState(object(), ADS::MEDIATION);
}

void MediationAdsHandler::OnInterstitialFailedEvent(std::string, std::string error) {
  spdlog::error("OnInterstitialFailedEvent:::{}", error);
  // Both flags go down so that the next request passes; nothing is retried from here.
  isInterstitialLoading = isInterstitialLoaded = false;
  interstitialState(object(), ADS::NONE);
}

void MediationAdsHandler::OnInterstitialDismissedEvent(std::string) {
  // There is no flag to lower, since ShowInterstitial already took the loaded one down.
  interstitialState(object(), ADS::NONE);
}

void MediationAdsHandler::OnRewardedVideoLoadedEvent(std::string) {
  isRewardVideoLoading = false;
  isRewardVideoLoaded = true;
  rewardedVideoState(object(), ADS::MEDIATION);
}

void MediationAdsHandler::OnRewardedVideoFailedEvent(std::string, std::string error) {
  spdlog::error("OnRewardedVideoFailedEvent:::{}", error);
  isRewardVideoLoading = isRewardVideoLoaded = false;
  rewardedVideoState(object(), ADS::NONE);
}

void MediationAdsHandler::OnRewardedVideoFailedToPlayEvent(std::string, std::string error) {
  spdlog::error("OnRewardedVideoFailedToPlayEvent:::{}", error);
  isRewardVideoLoading = isRewardVideoLoaded = false;
  // A video that couldn't play earns nothing. This handler reports only that the ad is gone, not
  // an outcome.
  isRewardedCompleted = false;
  rewardedVideoState(object(), ADS::NONE);
}

void MediationAdsHandler::OnRewardedVideoShownEvent(std::string) {}

void MediationAdsHandler::OnRewardedVideoReceivedRewardEvent(std::string, std::string, float) {
  // The reward's name and amount are ignored, and the hub hears of it only when the video closes.
  isRewardedCompleted = true;
}

void MediationAdsHandler::OnRewardedVideoClosedEvent(std::string) {
  isRewardVideoLoading = isRewardVideoLoaded = false;
  // The hub learns that the ad is gone before it learns the outcome, so an outcome listener
  // already finds the state at NONE.
  rewardedVideoState(object(), ADS::NONE);
  if (isRewardedCompleted) {
    // Lowered before the callback, so that one reward is reported as finished only once.
    isRewardedCompleted = false;
    rewardedVideoFinished(object());
  } else {
    rewardedVideoClosedEarly(object());
  }
}
