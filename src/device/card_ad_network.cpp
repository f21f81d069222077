// The card that stands for every advertisement, and the events that a network would raise.
#include "device/card_ad_network.h"

#include <algorithm>

namespace device {
namespace {

constexpr const char* kUnknownUnit = "no such ad unit";
constexpr const char* kNothingLoaded = "nothing is loaded for this ad unit";
constexpr const char* kBusy = "another advertisement is showing";
constexpr const char* kNoBanners = "this network shows no banners";

}  // namespace

CardAdNetwork::CardAdNetwork(CardAdNetworkSetup setup) : setup_(std::move(setup)) {}

CardAdNetwork::~CardAdNetwork() {
  if (card_ && setup_.presenter) setup_.presenter->hideAdCard();
}

void CardAdNetwork::loadInterstitialSupport(const std::vector<std::string>& adUnitIds) {
  interstitialUnits_.insert(adUnitIds.begin(), adUnitIds.end());
}

void CardAdNetwork::loadRewardedVideoSupport(const std::vector<std::string>& adUnitIds) {
  rewardedUnits_.insert(adUnitIds.begin(), adUnitIds.end());
}

void CardAdNetwork::loadBannerSupport(const std::vector<std::string>&) {}

void CardAdNetwork::requestInterstitial(const std::string& adUnitId) {
  request(Format::Interstitial, adUnitId);
}

void CardAdNetwork::showInterstitial(const std::string& adUnitId) { show(Format::Interstitial, adUnitId); }

void CardAdNetwork::requestRewardedVideo(const std::string& adUnitId) {
  request(Format::RewardedVideo, adUnitId);
}

void CardAdNetwork::showRewardedVideo(const std::string& adUnitId) { show(Format::RewardedVideo, adUnitId); }

void CardAdNetwork::createBanner(const std::string& adUnitId) { failedBanners_.push_back(adUnitId); }

void CardAdNetwork::showBanner(const std::string&, bool) {}

void CardAdNetwork::request(Format format, const std::string& adUnitId) {
  requests_.push_back({format, adUnitId, setup_.loadSeconds});
}

void CardAdNetwork::show(Format format, const std::string& adUnitId) {
  auto& loaded = format == Format::Interstitial ? loadedInterstitials_ : loadedVideos_;
  if (card_ || !loaded.contains(adUnitId) || !setup_.presenter) {
    failedShows_.emplace_back(format, adUnitId);
    return;
  }
  loaded.erase(adUnitId);
  card_ = Card{format, adUnitId, setup_.cardSeconds};
  std::weak_ptr<bool> closedEarly = card_->closedEarly;
  setup_.presenter->showAdCard(
      {.adUnitId = adUnitId, .rewarded = format == Format::RewardedVideo, .seconds = setup_.cardSeconds},
      [closedEarly] {
        if (auto flag = closedEarly.lock()) *flag = true;
      });
}

void CardAdNetwork::update(float realSeconds) {
  answerRequests(realSeconds);
  auto failed = std::move(failedShows_);
  failedShows_.clear();
  for (const auto& [format, unit] : failed) {
    if (format == Format::Interstitial) {
      interstitialFailed.raise(unit, card_ ? kBusy : kNothingLoaded);
    } else {
      rewardedVideoFailedToPlay.raise(unit, card_ ? kBusy : kNothingLoaded);
    }
  }
  auto banners = std::move(failedBanners_);
  failedBanners_.clear();
  for (const auto& unit : banners) bannerFailed.raise(unit, kNoBanners);
  runCard(realSeconds);
}

void CardAdNetwork::answerRequests(float seconds) {
  std::vector<Request> due;
  for (auto& r : requests_) r.secondsLeft -= seconds;
  std::erase_if(requests_, [&](const Request& r) {
    if (r.secondsLeft > 0) return false;
    due.push_back(r);
    return true;
  });
  for (const auto& r : due) {
    const bool interstitial = r.format == Format::Interstitial;
    const auto& units = interstitial ? interstitialUnits_ : rewardedUnits_;
    if (!units.contains(r.adUnitId)) {
      (interstitial ? interstitialFailed : rewardedVideoFailed).raise(r.adUnitId, kUnknownUnit);
      continue;
    }
    (interstitial ? loadedInterstitials_ : loadedVideos_).insert(r.adUnitId);
    (interstitial ? interstitialLoaded : rewardedVideoLoaded).raise(r.adUnitId);
  }
}

void CardAdNetwork::runCard(float seconds) {
  if (!card_) return;
  if (!card_->announced) {
    card_->announced = true;
    auto& shown = card_->format == Format::Interstitial ? interstitialShown : rewardedVideoShown;
    shown.raise(card_->adUnitId);
    if (!card_) return;
  }
  if (*card_->closedEarly) {
    endCard(false);
    return;
  }
  card_->secondsLeft = std::max(0.0f, card_->secondsLeft - seconds);
  setup_.presenter->setAdCardRemaining(card_->secondsLeft);
  if (card_->secondsLeft <= 0) endCard(true);
}

void CardAdNetwork::endCard(bool watched) {
  const Card card = std::move(*card_);
  card_.reset();
  setup_.presenter->hideAdCard();
  if (card.format == Format::Interstitial) {
    interstitialDismissed.raise(card.adUnitId);
    return;
  }
  if (watched) rewardedVideoReceivedReward.raise(card.adUnitId, setup_.rewardLabel, setup_.rewardAmount);
  rewardedVideoClosed.raise(card.adUnitId);
}

}  // namespace device
