// The device's overlay over the game: each stand-in's screen draws over a level, a dialog's
// main button answers to Enter, and a tap on the card's close button ends it without its reward.
// With SCREE_SHOTS set to a folder, each screen is also written there as a picture to look at.
#include "content/services/device_overlay.h"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "content/game_content.h"
#include "device/card_ad_network.h"
#include "device/devices.h"
#include "device/local_companion.h"
#include "device/profile_games_service.h"
#include "engine/frame/engine.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"
#include "game/level/levels_manager.h"
#include "game/menus/select_world.h"
#include "game/names/scene_names.h"
#include "tests/engine/headless_screen.h"

namespace {

using eng::vec2;

constexpr const char* kLevel = "InGameNew";
// 1200 frames, which is 20 seconds at the 60 frames a second that seconds() counts with. It is a
// limit, not a fixed wait: the loops stop as soon as the scene is there.
constexpr int kLevelWait = 20 * 60;  // frames

/// Where the answers go: keeps each by name.
class DialogAnswers : public eng::Behaviour {
 public:
  // Answers are kept in order of arrival, each prefixed with its callback's name, so comparing the
  // whole list checks the route, the text and the number of answers at once.
  std::vector<std::string> got;
  void alert(std::string s) { got.push_back("AlertCallback " + s); }
  void promo(std::string s) { got.push_back("PromoCallback " + s); }
  void webView(std::string s) { got.push_back("WebViewCallback " + s); }
  // The companion knows its receiver by object name and the callback by message name, so these
  // strings must match the ones it sends.
  static inline const eng::Messages<DialogAnswers> messages{{"AlertCallback", &DialogAnswers::alert},
                                                            {"PromoCallback", &DialogAnswers::promo},
                                                            {"WebViewCallback", &DialogAnswers::webView}};
};

/// Whether a rewarded card paid, and whether it closed.
class CardOutcome : public eng::Behaviour {
 public:
  int rewards = 0, closes = 0;
  void reward(std::string, std::string, float) { ++rewards; }
  void closed(std::string) { ++closes; }
};

struct DeviceOverlayTest : ::testing::Test {
  // Declared first and so destroyed last: the references and the presenter below go before the
  // engine they belong to.
  eng::Engine engine{{.faultsAreFatal = true}};
  eng::Ref<device::Devices> devices;
  eng::Ref<DialogAnswers> answers;
  std::shared_ptr<device::Presenter> presenter;

  DeviceOverlayTest() {
    // Without a shared graphics context the engine runs with no renderer. The picture checks then
    // pass by default, while the checks on objects and answers still count.
    if (auto context = eng::headless::sharedContext())
      engine.setRenderer(std::make_unique<eng::Renderer>(context, eng::RendererSettings{}));
    engine.drawEnabled = false;  // drawn only when a screen is checked
    content::registerGame(engine);
    // Over a level, as a player sees the dialogs, with its own keyed buttons beneath them.
    engine.loadScene(names::kSceneFirst);
    // The first scene leads on to the main menu by itself, so frames are run until it arrives
    // before a level is asked for.
    for (int frame = 0; frame < kLevelWait && engine.sceneName() != "MainMenu"; ++frame) engine.frame();
    SelectWorld_TW::selectedWorld = 1;
    LevelsManager::levelToLoad = 0;
    engine.loadScene(kLevel);
    for (int frame = 0; frame < kLevelWait && engine.sceneName() != kLevel; ++frame) engine.frame();
    seconds(1);
    presenter = content::composeDeviceOverlay(engine);
    eng::Object& answerObject = engine.create("DialogAnswers");
    eng::Object& devicesObject = engine.create("Devices");
    // Both objects are kept across scene loads, so neither the services nor the receiver of their
    // answers would vanish with the level.
    engine.keepAcrossLoads(answerObject);
    engine.keepAcrossLoads(devicesObject);
    answers = &answerObject.add<DialogAnswers>();
    devices = &devicesObject.add<device::Devices>();
    devices->useStandIns({.presenter = presenter});
    // The same name as the object created above, which is how the answers find their way to it.
    devices->companion->initialise("DialogAnswers");
  }
  // Runs whole frames at 60 a second, rounded to the nearest: 0.2 gives 12 frames and 3.5 gives
  // 210. The added half keeps a product just below a whole number from losing a frame.
  void seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) engine.frame();
  }
  // An object that does not exist and one that is switched off, itself or through a parent, both
  // count as not shown.
  bool shows(const char* path) {
    eng::Object* o = engine.find(path);
    return o && o->activeInHierarchy();
  }
  void tap(const char* path) {
    eng::Object* o = engine.find(path);
    ASSERT_TRUE(o && o->activeInHierarchy()) << path;
    const auto at = o->get<eng::ui::Widget>()->screenCentre();
    ASSERT_TRUE(at);
    // The widget must be the topmost one at its own centre. Otherwise the finger would press
    // whatever covers it, and the test would blame the wrong button.
    ASSERT_EQ(engine.ui().hit(*at), o->get<eng::ui::Widget>()) << path << " is covered";
    // Finger positions count y from the opposite edge of the 720-high screen, so a centre at y =
    // 100 is touched at 620. A frame runs between down and up so that the press and the release
    // are seen separately.
    engine.input().fingerDown(0, {at->x, 720 - at->y});
    engine.frame();
    engine.input().fingerUp(0);
    engine.frame();
  }
  void pressEnter() {
    engine.input().keyDown(eng::Key::Enter);
    engine.frame();
    engine.input().keyUp(eng::Key::Enter);
    engine.frame();
  }
  /// The share of pixels that differ from `before`, which the screen is checked against.
  double changedFrom(const eng::Image& before, const char* shotName) {
    // With nothing to draw on, the answer is 1, above every threshold used here, so only the
    // picture check is skipped in effect.
    if (!engine.renderer()) return 1;
    engine.draw();
    if (const char* folder = std::getenv("SCREE_SHOTS"))
      engine.renderer()->screenshot((std::filesystem::path(folder) / shotName).string());
    const eng::Image now = engine.renderer()->capture();
    // Pictures of different sizes count as wholly changed, which also keeps the loop below from
    // reading past the end of the smaller one.
    if (now.pixels.size() != before.pixels.size()) return 1;
    std::size_t changed = 0;
    // Each pixel takes four bytes, and it counts as changed when either of its first two differs.
    // If 300 of 1000 pixels changed, the share is 0.3, which passes a limit of 0.2.
    for (std::size_t i = 0; i < now.pixels.size(); i += 4)
      changed += now.pixels[i] != before.pixels[i] || now.pixels[i + 1] != before.pixels[i + 1];
    return static_cast<double>(changed) / static_cast<double>(now.pixels.size() / 4);
  }
  // To be taken before the screen under test opens, since it is the picture that changedFrom
  // compares with. It is empty without a renderer, and changedFrom then returns before looking at
  // it.
  eng::Image bare() {
    if (!engine.renderer()) return {};
    engine.draw();
    return engine.renderer()->capture();
  }
};

TEST_F(DeviceOverlayTest, EnterPressesADialogsMainButtonAndItsAnswerArrivesOnce) {
  const eng::Image level = bare();
  ASSERT_EQ(engine.sceneName(), kLevel);
  devices->companion->showAlertDialog("Scree Rider", "Do you really want to quit?", "Yes", "No", false);
  seconds(0.2f);
  EXPECT_GT(changedFrom(level, "dialog.png"), 0.2);
  pressEnter();
  seconds(0.1f);
  EXPECT_FALSE(shows("DeviceOverlay/NativeDialog"));
  // The level has keyed buttons of its own under the dialog. Still being in the level shows that
  // Enter did not leave it through one of them.
  EXPECT_EQ(engine.sceneName(), kLevel);
  ASSERT_TRUE(answers);
  EXPECT_EQ(answers->got, (std::vector<std::string>{"AlertCallback yes"}));

  devices->companion->showAlertDialog("Scree Rider", "Please Rate this game", "Rate US", "Cancel", false);
  seconds(0.2f);
  tap("DeviceOverlay/NativeDialog/NoBtn");
  seconds(0.1f);
  EXPECT_EQ(answers->got.back(), "AlertCallback no");
  // The list still holds the first dialog's answer, so two entries mean one answer from each
  // dialog.
  EXPECT_EQ(answers->got.size(), 2u);
}

TEST_F(DeviceOverlayTest, ThePromoDialogSendsWhatWasTyped) {
  const eng::Image level = bare();
  // The last argument asks for a text field, and the answer then comes through PromoCallback with
  // the typed text instead of through AlertCallback with yes or no.
  devices->companion->showAlertDialog("Scree Rider", "Enter PromoCode", "Apply", "Cancel", true);
  seconds(0.2f);
  // Typed without tapping the field first, so the dialog has to take the text as soon as it is
  // open.
  engine.input().typeText("ride50");
  seconds(0.1f);
  EXPECT_GT(changedFrom(level, "promo_dialog.png"), 0.2);
  tap("DeviceOverlay/NativeDialog/YesBtn");
  seconds(0.1f);
  EXPECT_EQ(answers->got, (std::vector<std::string>{"PromoCallback ride50"}));
}

TEST_F(DeviceOverlayTest, TheLoadingIndicatorTheExitPageAndAToastDrawOverTheGame) {
  const eng::Image level = bare();
  devices->companion->showLoading("Loading", "Wait");
  seconds(0.3f);
  EXPECT_GT(changedFrom(level, "loading.png"), 0.2);
  devices->companion->dismissLoading();
  // Checked with no frame in between: the dismissal has to take effect at once.
  EXPECT_FALSE(shows("DeviceOverlay/NativeLoading"));

  devices->companion->loadWebView("https://pellam.example/exit/landscape", "DialogAnswers");
  devices->companion->showWebView();
  seconds(0.2f);
  EXPECT_GT(changedFrom(level, "exit_page.png"), 0.2);
  // Unlike a dialog, the page stays open after an answer. Enter sends "no", and the rate button
  // can still be tapped for "rateit"; hideWebView is what takes the page down.
  pressEnter();
  tap("DeviceOverlay/ExitPage/RateBtn");
  seconds(0.1f);
  EXPECT_EQ(answers->got, (std::vector<std::string>{"WebViewCallback no", "WebViewCallback rateit"}));
  devices->companion->hideWebView();

  devices->companion->showMessage("Internet Not Available");
  seconds(0.2f);
  // A toast covers only a small part of the screen, hence a limit of half a percent where the full
  // screens use 20 percent or more.
  EXPECT_GT(changedFrom(level, "toast.png"), 0.005);
  seconds(3);
  EXPECT_FALSE(shows("DeviceOverlay/NativeToast"));
}

TEST_F(DeviceOverlayTest, TheCardsCloseButtonEndsItWithoutItsReward) {
  auto& outcome = engine.create("Outcome").add<CardOutcome>();
  engine.keepAcrossLoads(outcome.object());
  devices->adNetwork->rewardedVideoReceivedReward.subscribe(outcome, &CardOutcome::reward);
  devices->adNetwork->rewardedVideoClosed.subscribe(outcome, &CardOutcome::closed);
  devices->adNetwork->loadRewardedVideoSupport({"video"});
  const eng::Image level = bare();
  // The first round lets the card run out, 2 + 3.5 seconds after it is shown. The second taps the
  // close button after 2 seconds, before the reward is due.
  for (bool watched : {true, false}) {
    devices->adNetwork->requestRewardedVideo("video");
    // The request is given a second to be filled before the card is shown.
    seconds(1);
    devices->adNetwork->showRewardedVideo("video");
    seconds(2);
    EXPECT_GT(changedFrom(level, "ad_card.png"), 0.5);
    if (!watched) tap("DeviceOverlay/AdCard/Card/CloseBtn");
    seconds(watched ? 3.5f : 0.1f);
    EXPECT_FALSE(shows("DeviceOverlay/AdCard"));
  }
  // The counters run over both rounds: both cards closed, but only the one watched to its end
  // paid.
  EXPECT_EQ(outcome.rewards, 1);
  EXPECT_EQ(outcome.closes, 2);
}

TEST_F(DeviceOverlayTest, TheBoardsShowARowEachAndCloseWithTheirButtonOrTheBackKey) {
  const eng::Image level = bare();
  // A single reported score gives a single row, so Row0 is there and Row1 is not. The row's name
  // is made from the id: best_canyon reads BEST CANYON.
  devices->gamesService->reportScore("best_canyon", 7700, {});
  devices->gamesService->showLeaderboards();
  seconds(0.2f);
  EXPECT_TRUE(shows("DeviceOverlay/GamesBoard/Panel/Row0"));
  EXPECT_FALSE(shows("DeviceOverlay/GamesBoard/Panel/Row1"));
  EXPECT_EQ(engine.find("DeviceOverlay/GamesBoard/Panel/Row0/Name")->get<eng::ui::Text>()->text,
            "BEST CANYON");
  EXPECT_GT(changedFrom(level, "leaderboard.png"), 0.2);
  pressEnter();
  EXPECT_FALSE(shows("DeviceOverlay/GamesBoard"));

  // One achievement is finished and one is at 40 percent; both get a row, so Row1 shows this time.
  devices->gamesService->reportProgress("first_flip", 100, {});
  devices->gamesService->reportProgress("loop_master", 40, {});
  devices->gamesService->showAchievements();
  seconds(0.2f);
  EXPECT_TRUE(shows("DeviceOverlay/GamesBoard/Panel/Row1"));
  EXPECT_GT(changedFrom(level, "achievements.png"), 0.2);
  // Escape stands for the back key and is held for one frame, as Enter is in pressEnter. The
  // leaderboard above was closed by its button, this board by the key.
  engine.input().keyDown(eng::Key::Escape);
  engine.frame();
  engine.input().keyUp(eng::Key::Escape);
  engine.frame();
  EXPECT_FALSE(shows("DeviceOverlay/GamesBoard"));
}

}  // namespace
