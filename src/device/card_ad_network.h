// The ad network's stand-in: every advertisement is the game's own card, shown for five seconds
// and closable early; a rewarded video pays only when its card ran to the end.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "device/ad_network.h"
#include "device/presenter.h"

namespace device {

struct CardAdNetworkSetup {
  std::shared_ptr<Presenter> presenter;
  float loadSeconds = 0.5f;  // s from a request to its answer
  float cardSeconds = 5;     // s a card runs to its end
  std::string rewardLabel = "reward";
  float rewardAmount = 1;
};

class CardAdNetwork : public AdNetwork {
 public:
  explicit CardAdNetwork(CardAdNetworkSetup setup);
  ~CardAdNetwork() override;

  void update(float realSeconds) override;

  void loadInterstitialSupport(const std::vector<std::string>& adUnitIds) override;
  void loadRewardedVideoSupport(const std::vector<std::string>& adUnitIds) override;
  void loadBannerSupport(const std::vector<std::string>& adUnitIds) override;
  void requestInterstitial(const std::string& adUnitId) override;
  void showInterstitial(const std::string& adUnitId) override;
  void requestRewardedVideo(const std::string& adUnitId) override;
  void showRewardedVideo(const std::string& adUnitId) override;
  void createBanner(const std::string& adUnitId) override;
  void showBanner(const std::string& adUnitId, bool shown) override;

  /// Whether a card is on screen.
  bool showing() const { return card_.has_value(); }

 private:
  enum class Format { Interstitial, RewardedVideo };
  struct Request {
    Format format;
    std::string adUnitId;
    float secondsLeft;
  };
  struct Card {
    Format format;
    std::string adUnitId;
    float secondsLeft;
    bool announced = false;
    std::shared_ptr<bool> closedEarly = std::make_shared<bool>(false);
  };
  void request(Format format, const std::string& adUnitId);
  void show(Format format, const std::string& adUnitId);
  void answerRequests(float seconds);
  void runCard(float seconds);
  void endCard(bool watched);

  CardAdNetworkSetup setup_;
  std::set<std::string> interstitialUnits_, rewardedUnits_;
  std::set<std::string> loadedInterstitials_, loadedVideos_;
  std::vector<Request> requests_;
  std::optional<Card> card_;
  std::vector<std::pair<Format, std::string>> failedShows_;
  std::vector<std::string> failedBanners_;
};

}  // namespace device
