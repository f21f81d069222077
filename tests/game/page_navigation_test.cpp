// The open pages: registration, the tint, the back key, and the pages that stop the clock.
#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "engine/input/input.h"
#include "engine/ui/widget.h"
#include "game/level/game_controller.h"
#include "game/level/level_fail_page.h"
#include "game/level/pause_page.h"
#include "game/menus/back_nav_controller.h"
#include "game/services/back_stack.h"
#include "game/services/device_bridge.h"
#include "game/services/plugin_manager.h"
#include "game/sound/sound_manager.h"

namespace {

// Closing this page only counts and hides it. It doesn't call leaveList(), so when its entry is
// gone after a back key, the back-key path removed it and not the page.
struct Page : CampaignPage {
  int closes = 0;
  void backClose() {
    ++closes;
    object().setActive(false);
  }
  // The table lets backClose be called by name. The tests never call it directly, so closes counts
  // just the calls that the back key led to.
  static inline const eng::Messages<Page> messages{{"backClose", &Page::backClose}};
};

// The tests register pages through UpdatePageStatus(), tap Escape through back(), and read the
// result from three places: the static list, the tint and the page's own count.
struct NavigationTest : ::testing::Test {
  // Must stay above canvas and tint: members are initialised in the order they are declared, and
  // both are made from the engine.
  eng::Engine engine{{.faultsAreFatal = true}};
  eng::Object& canvas = engine.create("Canvas");
  eng::Object& tint = canvas.addChild("Tint");
  NavigationTest() {
    BackNavController::pageNavigationStr.clear();  // the list is static: it outlives an engine
    BackNavController::Totalobjs.clear();
    canvas.add<eng::ui::Canvas>();
    // The tint starts hidden, so finding it active later shows that a registered page turned it
    // on.
    tint.setActive(false);
    PluginManager::hub();       // the back key is read by the services, kept across loads
    engine.beginComposition();  // as in a scene: the controller takes its tint when it is made
    auto& back = engine.create("Back").add<BackNavController>();
    back.tintImage = &tint;
    back.answersBackKey = true;
    engine.endComposition();
    // A scene's own controller empties the list when it loads.
    engine.registerScene("MainMenu", [](eng::Engine& e) { e.create("Back").add<BackNavController>(); });
    // Left empty because RideNavigationTest loads this scene first and then builds the ride's
    // objects itself.
    engine.registerScene("InGameNew", [](eng::Engine&) {});
    engine.frame();
  }
  // The object's name is what the list string shows: a page named "Settings" is recorded as
  // "_Settings".
  Page& page(const char* name) {
    eng::Object& o = canvas.addChild(name);
    return o.add<Page>();
  }
  // Key down and key up both come before the one frame, so each call is a complete tap. Two calls
  // in a row are two presses, not one held key.
  void back() {
    engine.input().keyDown(eng::Key::Escape);
    engine.input().keyUp(eng::Key::Escape);
    engine.frame();
  }
};

TEST_F(NavigationTest, APageRegistersOnceAndTheBackKeyClosesTheNewestFirst) {
  auto& a = page("Settings");
  auto& b = page("Share");
  a.UpdatePageStatus();
  // The repeated call must add nothing. Otherwise the string would read "_Settings_Settings_Share"
  // and the object list would hold three entries instead of two.
  a.UpdatePageStatus();
  b.UpdatePageStatus();
  EXPECT_EQ(BackNavController::pageNavigationStr, "_Settings_Share");
  EXPECT_EQ(BackNavController::Totalobjs.size(), 2u);
  EXPECT_TRUE(tint.activeSelf());
  back();
  EXPECT_EQ(b.closes, 1);
  EXPECT_EQ(a.closes, 0);
  EXPECT_TRUE(tint.activeSelf());  // a page is still up
  back();
  EXPECT_EQ(a.closes, 1);
  EXPECT_EQ(BackNavController::pageNavigationStr, "");
  EXPECT_FALSE(tint.activeSelf());
}

TEST_F(NavigationTest, APageClosedByItsOwnButtonLeavesTheListAndTakesTheTint) {
  struct Closing : CampaignPage {
    void close() {
      // No back key is pressed in this test, so the page has to take its own entry out. The tint
      // must then go too, since no other page is open.
      leaveList();
      object().setActive(false);
    }
  };
  auto& p = canvas.addChild("Skip").add<Closing>();
  p.UpdatePageStatus();
  p.close();
  EXPECT_EQ(BackNavController::pageNavigationStr, "");
  EXPECT_TRUE(BackNavController::Totalobjs.empty());
  EXPECT_FALSE(tint.activeSelf());
}

TEST_F(NavigationTest, ASceneLoadEmptiesTheList) {
  // The page is never closed. Its entry can go only through the load, because a static list isn't
  // emptied by the end of the objects it names.
  page("Settings").UpdatePageStatus();
  engine.loadScene("MainMenu");
  engine.frame();
  EXPECT_EQ(BackNavController::pageNavigationStr, "");
  EXPECT_TRUE(BackNavController::Totalobjs.empty());
}

// Adds a ride to the navigation tests: a hub, a controller that answers the back key, the riding
// controls, the exit pop-up and a fail page. The base constructor runs first, so its scenes are
// registered by the time this one loads "InGameNew".
struct RideNavigationTest : NavigationTest {
  GameController* hub = nullptr;
  Ingameexit* exit = nullptr;
  Levelfail* fail = nullptr;
  eng::Object* controls = nullptr;
  RideNavigationTest() {
    // Both values are static and would otherwise carry over from a ride in an earlier test.
    GameController::savepoint = GameController::kNoSavepoint;
    GameController::isLevelCompleted = false;
    engine.loadScene("InGameNew");
    engine.frame();
    engine.beginComposition();
    eng::Object& c = engine.create("Canvas");
    c.add<eng::ui::Canvas>();
    hub = &engine.create("GameController").add<GameController>();
    engine.create("Back").add<BackNavController>().answersBackKey = true;
    // No component is handed a pointer to this object, so the name is its link to the game code
    // and must keep this exact spelling.
    controls = &engine.create("UICamera(Controls)(Clone)");
    exit = &c.addChild("ExitPopup").add<Ingameexit>();
    eng::Object& f = c.addChild("LevelFailPage");
    fail = &f.add<Levelfail>();
    fail->levelFail_TWRef = &f.add<LevelFail_Tarnwick>();
    // Hidden inside the composition, so the fail page is already inactive when the ride's objects
    // come to life.
    f.setActive(false);
    hub->levelFailRef = fail;
    engine.endComposition();
    engine.frame();
  }
};

TEST_F(RideNavigationTest, EscInARideOpensTheExitPopUpAndGoingToTheMenuCountsAsAFail) {
  // The fixture hides the fail page but not this pop-up, so the pop-up has hidden itself by the
  // end of the first frame.
  EXPECT_FALSE(exit->object().activeSelf());
  back();
  EXPECT_TRUE(exit->object().activeSelf());
  EXPECT_FALSE(controls->activeSelf());
  EXPECT_EQ(engine.time().timeScale(), 0);
  back();  // the back key closes it again
  EXPECT_FALSE(exit->object().activeSelf());
  EXPECT_TRUE(controls->activeSelf());
  EXPECT_EQ(engine.time().timeScale(), 1);

  // The third tap opens the pop-up again, which stops the clock. Going to the menu must then
  // restart the clock but leave the controls hidden, since the fail page is now up.
  back();
  exit->GotoMenu();
  engine.frame();
  EXPECT_TRUE(fail->object().activeSelf());
  EXPECT_EQ(hub->Gamestatus, "Levelfail");
  EXPECT_FALSE(controls->activeSelf());
  EXPECT_EQ(engine.time().timeScale(), 1);
}

TEST_F(RideNavigationTest, PausingStopsTheClockAndClosingRestoresWhatWasMuted) {
  eng::Object& p = engine.create("PausePage");
  auto& pause = p.add<Pause_Tarnwick>();
  p.setActive(false);
  auto& sound = engine.create("Sound").add<SoundManager>();
  engine.frame();
  sound.DisableMusic();  // the player had muted the music
  pause.Open();
  EXPECT_EQ(engine.time().timeScale(), 0);
  EXPECT_TRUE(SoundManager::ismutesound);
  const double before = engine.time().time();
  // With the time scale at 0 these 30 frames add nothing to game time, so the two readings can be
  // compared exactly.
  for (int i = 0; i < 30; ++i) engine.frame();
  EXPECT_EQ(engine.time().time(), before);
  pause.Close();
  EXPECT_EQ(engine.time().timeScale(), 1);
  // Open() muted the sound on top of music that was already muted. Close() must undo just its own
  // part: the sound returns and the music stays off as the player left it.
  EXPECT_TRUE(SoundManager::ismutemusic);
  EXPECT_FALSE(SoundManager::ismutesound);
  // The mute flags are static, so the music is turned on again for the tests that follow.
  sound.EnableMusic();
}

}  // namespace

namespace {

TEST(BackStack, TheBackKeyRunsTheNewestEntryAndASceneLeavesNoEntryBehind) {
  eng::Engine engine{{.faultsAreFatal = true}};
  // This call comes before the bridge's Instance is read on the next line, so that the services
  // exist by then.
  PluginManager::hub();
  auto* bridge = PellamLibHandler_Pellam::Instance.get();
  ASSERT_TRUE(bridge && bridge->StackManager);
  StackManager& stack = *bridge->StackManager;
  std::vector<std::string> ran;
  auto page = [&](std::string name) {
    auto entry = std::make_shared<CallMethod>();
    // The name is captured by value because the parameter is gone once page() returns, while the
    // entry runs later. The vector and the stack outlive the entries and are captured by
    // reference.
    entry->fun = [&ran, &stack, name] {
      ran.push_back(name);
      stack.removeNewest();  // a close handler removes the newest entry
    };
    stack.pages.push_back(entry);
  };
  page("first");
  page("second");
  bridge->OnBackButton();
  bridge->OnBackButton();
  EXPECT_EQ(ran, (std::vector<std::string>{"second", "first"}));

  auto withObject = std::make_shared<CallMethod>();
  // This kind of entry is given an object instead of being called bare. It doesn't remove itself,
  // so both presses run the same entry, and each press must hand over a different object.
  withObject->methodType = MethodType::GAMEOBJECTPARAM;
  std::vector<eng::Object*> given;
  withObject->functionGameObject = [&](eng::Object& o) { given.push_back(&o); };
  stack.pages.push_back(withObject);
  bridge->OnBackButton();
  bridge->OnBackButton();
  ASSERT_EQ(given.size(), 2u);
  EXPECT_NE(given[0], given[1]);
  EXPECT_EQ(given[1]->name(), "BTN_BACK");
  // The entry is still on the stack and refers to the local vector. Clearing it also lets the
  // count of 1 below stand for the level's own step alone.
  stack.pages.clear();

  // A level's back step stands on the stack while its scene lasts.
  engine.registerScene(
      "Level", [](eng::Engine& e) { e.create("Back").add<BackNavController>().answersBackKey = true; });
  engine.registerScene("Other", [](eng::Engine&) {});
  engine.loadScene("Level");
  engine.frame();
  EXPECT_EQ(stack.pages.size(), 1u);
  engine.loadScene("Other");
  engine.frame();
  EXPECT_TRUE(stack.pages.empty());
}

}  // namespace
