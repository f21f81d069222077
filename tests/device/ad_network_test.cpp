// The ad network's stand-in: a card for every advertisement, events in their order, and a
// reward only for a card watched to its end.
#include <gtest/gtest.h>

#include "device/card_ad_network.h"
#include "engine/frame/engine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "tests/device/recording_presenter.h"

namespace {

using devicetest::RecordingPresenter;

// The expected events below spell these names out again, so a change here has to be made there
// too.
constexpr const char* kVideo = "rewarded-unit";
constexpr const char* kInterstitial = "interstitial-unit";

/// Writes down every event of the network, in order, as "event unit".
class AdListener : public eng::Behaviour {
 public:
  std::vector<std::string> heard;
  // Subscribes one handler per event, all writing to the same list, so the order across different
  // events can be compared as well.
  void listen(device::AdNetwork& n) {
    n.interstitialLoaded.subscribe(*this, &AdListener::interstitialLoaded);
    n.interstitialFailed.subscribe(*this, &AdListener::interstitialFailed);
    n.interstitialShown.subscribe(*this, &AdListener::interstitialShown);
    n.interstitialDismissed.subscribe(*this, &AdListener::interstitialDismissed);
    n.rewardedVideoLoaded.subscribe(*this, &AdListener::videoLoaded);
    n.rewardedVideoFailed.subscribe(*this, &AdListener::videoFailed);
    n.rewardedVideoFailedToPlay.subscribe(*this, &AdListener::videoFailedToPlay);
    n.rewardedVideoShown.subscribe(*this, &AdListener::videoShown);
    n.rewardedVideoReceivedReward.subscribe(*this, &AdListener::reward);
    n.rewardedVideoClosed.subscribe(*this, &AdListener::videoClosed);
  }
  // Loading and failing are written in the same words for interstitials and videos; the unit's
  // name is what tells them apart. The handlers that are given more, such as an error or a
  // reward's amount, leave it out of the text.
  void interstitialLoaded(std::string u) { heard.push_back("loaded " + u); }
  void interstitialFailed(std::string u, std::string) { heard.push_back("failed " + u); }
  void interstitialShown(std::string u) { heard.push_back("shown " + u); }
  void interstitialDismissed(std::string u) { heard.push_back("dismissed " + u); }
  void videoLoaded(std::string u) { heard.push_back("loaded " + u); }
  void videoFailed(std::string u, std::string) { heard.push_back("failed " + u); }
  void videoFailedToPlay(std::string u, std::string) { heard.push_back("failed to play " + u); }
  void videoShown(std::string u) { heard.push_back("shown " + u); }
  void reward(std::string u, std::string, float) { heard.push_back("reward " + u); }
  void videoClosed(std::string u) { heard.push_back("closed " + u); }
};

// Members are built in the order written: the presenter must exist before the network that is
// given it, and the engine before the listener that lives in it. The presenter is shared, so a
// test can look at the card the network shows and close it as a player would.
struct AdNetworkTest : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};
  std::shared_ptr<RecordingPresenter> presenter = std::make_shared<RecordingPresenter>();
  device::CardAdNetwork network{{.presenter = presenter}};
  AdListener& events = engine.create("Ads").add<AdListener>();

  // The listener subscribes before the units are named, so no event can be missed. A unit not
  // named here is unknown to the network.
  AdNetworkTest() {
    events.listen(network);
    network.loadInterstitialSupport({kInterstitial});
    network.loadRewardedVideoSupport({kVideo});
  }
  // Moves the network's time on by whole frames without running the engine. A span that is no
  // multiple of a frame is overshot by less than one, and rounding in the sum can add a step.
  void run(float seconds) {
    for (float t = 0; t < seconds; t += eng::Time::kFrame) network.update(eng::Time::kFrame);
  }
};

TEST_F(AdNetworkTest, ARewardedCardPaysOnlyWhenWatchedToItsEnd) {
  struct Case {
    const char* name;
    float closeAfter;  // s; 0: never closed early
    std::vector<std::string> then;
  };
  const std::vector<Case> cases = {
      {"watched", 0, {"shown rewarded-unit", "reward rewarded-unit", "closed rewarded-unit"}},
      {"closed after two seconds", 2, {"shown rewarded-unit", "closed rewarded-unit"}},
      {"closed a frame before its end",
       5 - 2 * eng::Time::kFrame,
       {"shown rewarded-unit", "closed rewarded-unit"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    events.heard.clear();
    network.requestRewardedVideo(kVideo);
    // Together the two runs bracket the load time: nothing after 0.25 s, loaded by 0.75 s.
    run(0.25f);
    EXPECT_TRUE(events.heard.empty()) << "loaded before its load time";
    run(0.5f);
    EXPECT_EQ(events.heard, (std::vector<std::string>{"loaded rewarded-unit"}));

    events.heard.clear();
    network.showRewardedVideo(kVideo);
    // The card has to be up as soon as the call returns, with no update in between. It is an
    // ASSERT because the next line reads through the card.
    ASSERT_TRUE(presenter->adCard);
    EXPECT_TRUE(presenter->adCard->rewarded);
    if (c.closeAfter > 0) {
      run(c.closeAfter);
      EXPECT_GT(presenter->adCardRemaining, 0);
      presenter->closeAdCard();
      // Gives the network one update in which to notice the close before the events are compared.
      network.update(eng::Time::kFrame);
    } else {
      // Half of the five seconds should remain, give or take two frames. The 2.6 s that follow
      // carry the card just past its end, when the reward must be heard before the close.
      run(2.5f);
      EXPECT_NEAR(presenter->adCardRemaining, 2.5f, 2 * eng::Time::kFrame);
      run(2.6f);
    }
    EXPECT_EQ(events.heard, c.then);
    EXPECT_FALSE(presenter->adCard);
    EXPECT_FALSE(network.showing());
  }
}

TEST_F(AdNetworkTest, AnInterstitialIsDismissedAtItsEndOrWhenClosed) {
  for (bool closedEarly : {false, true}) {
    SCOPED_TRACE(closedEarly ? "closed early" : "to its end");
    events.heard.clear();
    network.requestInterstitial(kInterstitial);
    run(1);
    network.showInterstitial(kInterstitial);
    // Closed before the network has had a single update with the card up; the dismissal must still
    // follow the showing.
    if (closedEarly) presenter->closeAdCard();
    // A tenth of a second is enough after an early close, while 5.1 s outlasts the full card. Both
    // ways must give the same three events.
    run(closedEarly ? 0.1f : 5.1f);
    EXPECT_EQ(events.heard, (std::vector<std::string>{"loaded interstitial-unit", "shown interstitial-unit",
                                                      "dismissed interstitial-unit"}));
  }
}

TEST_F(AdNetworkTest, OnlyALoadedAdOfAKnownUnitShowsAndEachLoadShowsOnce) {
  // Nothing has been requested yet, so even a known unit cannot play. The two unknown units fail
  // at loading instead, one for each kind of advertisement.
  network.showRewardedVideo(kVideo);
  network.requestRewardedVideo("unknown-unit");
  network.requestInterstitial("unknown-unit");
  run(1);
  EXPECT_FALSE(presenter->adCard);
  EXPECT_EQ(events.heard, (std::vector<std::string>{"failed to play rewarded-unit", "failed unknown-unit",
                                                    "failed unknown-unit"}));

  network.requestRewardedVideo(kVideo);
  run(1);
  network.showRewardedVideo(kVideo);
  // Six seconds outlast the card, so the second attempt fails for want of a load and not because a
  // card is still up.
  run(6);
  events.heard.clear();
  network.showRewardedVideo(kVideo);  // the one load was used
  run(0.1f);
  EXPECT_EQ(events.heard, (std::vector<std::string>{"failed to play rewarded-unit"}));
}

}  // namespace
