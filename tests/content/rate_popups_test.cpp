// The rating pop-ups as composed: the stars fill to the one tapped and choose the button, a
// reopened pop-up starts with no stars, the later button follows the configuration, and the older
// panel's close button waits a second of the game's clock.
#include "content/services/rate_popups.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/ui/theme.h"
#include "device/devices.h"
#include "engine/frame/engine.h"
#include "engine/ui/button.h"
#include "game/services/game_data_handler.h"
#include "game/services/plugin_manager.h"
#include "game/services/rate_popups.h"
#include "game/services/server_data_handler.h"
#include "tests/device/recording_presenter.h"

namespace {

struct RatePopUpsTest : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};
  std::vector<std::string> opened;
  // Both pointers are borrowed from the composed scene. They are null until the constructor has
  // composed the pop-ups and must not outlive the engine.
  RatePopUp_Pellam* rate = nullptr;
  RateUs_TW* panel = nullptr;

  RatePopUpsTest() {
    eng::Object& devices = engine.create("Devices");
    devices.add<device::Devices>().useStandIns(
        {.presenter = std::make_shared<devicetest::RecordingPresenter>(),
         .storePage = "https://store.example/?id=",
         .opener = [this](const std::string& address) {
           opened.push_back(address);
           return true;
         }});
    PluginManager::hub();
    engine.beginComposition();
    eng::Object& popups = content::ui::canvas(engine, "Popups", 20);
    rate = &content::starRating(popups);
    panel = &content::ratePanel(popups);
    engine.endComposition();
    for (int i = 0; i < 10; ++i) engine.frame();  // the configuration and the state come in
  }
  // This and state() look the live data up through the services' instances at each call, so a
  // write through the returned reference changes what the pop-ups read.
  BaseData& base() { return *ServerDataHandler::Instance->BaseData; }
  GameData& state() { return *GameDataHandler::Instance->GameData; }
  // A null reference counts as not shown. So does a button that is active itself under a closed
  // pop-up, which is why the tests open the pop-up before they ask.
  bool shows(const eng::Ref<eng::Object>& o) { return o && o->activeInHierarchy(); }
  void open() {
    rate->object().setActive(true);
    engine.frame();
  }
  void tapStar(int position) {
    rate->Stars[static_cast<size_t>(position)]->get<eng::ui::Button>()->click();
    engine.frame();
  }
  // Counts the stars whose first child is switched on. It asks activeSelf, so the answer does not
  // depend on whether the pop-up is open; each star must have at least one child for front() to be
  // valid.
  int filled() {
    int n = 0;
    for (const auto& star : rate->Stars) n += star->children().front()->activeSelf() ? 1 : 0;
    return n;
  }
};

TEST_F(RatePopUpsTest, TheStarsFillToTheOneTappedAndChooseTheButton) {
  open();
  EXPECT_EQ(filled(), 0);
  EXPECT_FALSE(shows(rate->RateButton));
  EXPECT_FALSE(shows(rate->ThankYouButton));

  // The switch lies between three and four stars: position 2 selects 3 and shows the thanks,
  // position 3 selects 4 and shows the rate button. The last tap goes down from five stars to two,
  // which proves that stars are emptied too, and leaves the thanks button on for the check after
  // reopening.
  const struct {
    int star;  // 0-based, as the stars are named
    bool rateShown;
  } taps[] = {{2, false}, {3, true}, {4, true}, {1, false}};
  for (const auto& t : taps) {
    tapStar(t.star);
    EXPECT_EQ(rate->selectedStars, t.star + 1);
    EXPECT_EQ(filled(), t.star + 1);
    EXPECT_EQ(shows(rate->RateButton), t.rateShown) << t.star + 1 << " stars";
    EXPECT_EQ(shows(rate->ThankYouButton), !t.rateShown) << t.star + 1 << " stars";
  }

  // Reopened, the stars are empty and the last choice's button stays.
  rate->object().setActive(false);
  engine.frame();
  open();
  EXPECT_EQ(rate->selectedStars, 0);
  EXPECT_EQ(filled(), 0);
  EXPECT_TRUE(shows(rate->ThankYouButton));
}

TEST_F(RatePopUpsTest, TheLaterButtonFollowsTheConfigurationAndLeavesTheRatingOpen) {
  base().RatePopUp.isNotNowButton = false;
  open();
  EXPECT_FALSE(shows(rate->LaterButton));
  rate->object().setActive(false);
  // Changed while the pop-up is closed, so the new value has to be picked up by the next opening.
  base().RatePopUp.isNotNowButton = true;
  open();
  ASSERT_TRUE(shows(rate->LaterButton));
  rate->LaterButton->get<eng::ui::Button>()->click();
  engine.frame();
  EXPECT_FALSE(rate->object().activeSelf());
  EXPECT_FALSE(state().isRated);
}

TEST_F(RatePopUpsTest, ThanksRecordTheRatingWithoutTheStoreAndRateOpensIt) {
  open();
  tapStar(1);
  rate->ThankYouButton->get<eng::ui::Button>()->click();
  engine.frame();
  EXPECT_TRUE(state().isRated);
  EXPECT_TRUE(opened.empty());

  // The rating is already recorded here, but activating the object directly still opens the
  // pop-up. The list of addresses was empty until now, so the single entry below comes from this
  // click.
  open();
  tapStar(4);
  rate->RateButton->get<eng::ui::Button>()->click();
  engine.frame();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_NE(opened[0].find("https://store.example/?id="), std::string::npos);
}

TEST_F(RatePopUpsTest, TheBackKeyClosesTheStarRating) {
  open();
  engine.input().keyDown(eng::Key::Escape);
  engine.frame();
  engine.input().keyUp(eng::Key::Escape);
  engine.frame();
  EXPECT_FALSE(rate->object().activeSelf());
}

TEST_F(RatePopUpsTest, ThePanelsCloseButtonWaitsASecondOfTheGamesClock) {
  // With the time scale at 0, frames pass but the game's clock does not, so a wait counted in
  // frames or real time would show the button here.
  engine.time().setTimeScale(0);
  panel->Open("Rate to support");
  for (int i = 0; i < 120; ++i) engine.frame();
  EXPECT_FALSE(shows(panel->CloseBtn)) << "the clock stood still";
  engine.time().setTimeScale(1);
  // The button has to appear between the 50th and the 65th frame of the running clock. At sixty
  // frames a second that is between 0.83 s and 1.08 s, which brackets the one second.
  for (int i = 0; i < 50; ++i) engine.frame();
  EXPECT_FALSE(shows(panel->CloseBtn));
  for (int i = 0; i < 15; ++i) engine.frame();
  EXPECT_TRUE(shows(panel->CloseBtn));
}

}  // namespace
