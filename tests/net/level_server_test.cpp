// The level server's side of user levels: with no server, publishing and loading by code end in
// the loading screen; a server of another level format holds the splash and shows the update.
#include "game/editor/level_server.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/scene/object.h"
#include "engine/store/preferences.h"
#include "game/editor/level_parser.h"
#include "game/editor/main_view.h"
#include "game/editor/user_level_items.h"
#include "game/menus/loading_screens.h"
#include "game/services/back_stack.h"
#include "game/services/plugin_manager.h"
#include "tests/net/loopback_server.h"

namespace {

// The fixture holds one parser and its loading screen, without a menu or an editor around them.
// Tests call the parser directly and look at whether the screen is active, which scene is loaded
// and what the static flags say.
struct LevelServerTest : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};
  LevelParser* parser = nullptr;
  eng::Object* screen = nullptr;

  LevelServerTest() {
    // These three are static and outlive a test's engine, so each test sets them afresh and
    // doesn't depend on the order of the tests.
    MainView::allobjs.clear();
    prevCreated::lvledit = false;
    Premenu::runWithOutStop = true;
    engine.registerScene("LevelEditor", [](eng::Engine&) {});
    engine.registerScene("MainMenu", [](eng::Engine&) {});
    eng::Object& o = engine.create("LevelParser");
    parser = &o.add<LevelParser>();
    screen = &o.addChild("Loading screen");
    // The screen has to be assigned before the first frame, because the parser hides it as it
    // starts.
    parser->loadingscreen = screen;
    engine.frame();
  }
};

TEST_F(LevelServerTest, LoadingByCodeEndsInTheLoadingScreenOfflineOrNot) {
  EXPECT_FALSE(screen->activeSelf()) << "hidden as the parser starts";
  for (bool online : {true, false}) {
    engine.http().setReachable(online);
    parser->getLevelDataAt("123456", 0);
    engine.frame();
    EXPECT_TRUE(screen->activeSelf());
    EXPECT_EQ(engine.sceneName(), "") << "no scene is loaded";
    parser->backClose();
    EXPECT_FALSE(screen->activeSelf()) << "its button or the back key closes it";
  }
}

TEST_F(LevelServerTest, TheBackKeyClosesTheLoadingScreenBeforeAnythingUnderIt) {
  PluginManager::hub();  // the back key is read by the services
  engine.frame();
  int under = 0;
  BackEntry page;
  // The page is opened before the loading screen and so lies under it.
  page.open([&under] { ++under; });
  parser->getLevelDataAt("123456", 0);
  for (int press = 0; press < 2; ++press) {
    engine.input().keyDown(eng::Key::Escape);
    engine.input().keyUp(eng::Key::Escape);
    engine.frame();
  }
  EXPECT_FALSE(screen->activeSelf());
  // Two presses must give exactly 1: a count of 2 would mean that the first press went through the
  // screen to the page as well.
  EXPECT_EQ(under, 1) << "the first press closed the screen, the second the page under it";
}

TEST_F(LevelServerTest, PublishingStoresNothingAndShowsTheLoadingScreen) {
  engine.loadScene("LevelEditor");
  engine.frame();
  parser->saveToServer(0);
  EXPECT_TRUE(screen->activeSelf());
  EXPECT_EQ(engine.prefs().getString("createulevels"), "");
  EXPECT_FALSE(prevCreated::lvledit);
}

TEST_F(LevelServerTest, AServerOfAnotherLevelFormatHoldsTheSplash) {
  nettest::LoopbackServer server;
  for (const auto& [answer, holds] : {std::pair{"21", false}, {"garbled", false}, {"22", true}}) {
    // The flag is set again for each answer, so a hold from one can't carry over. Only "22" holds
    // the splash; "21" and an unreadable answer let it go on.
    Premenu::runWithOutStop = true;
    server.serve("/levels/currentversion.php", answer, "text/plain");
    parser->versioncheckurl = server.url("/levels/currentversion.php");
    parser->getCurrentVerion();
    // The limit of 600 rounds at 0.05 s, about 30 s of waiting, lets a lost answer fail the test
    // instead of hanging it.
    for (int i = 0; i < 600 && engine.http().inFlight() > 0; ++i) {
      engine.http().awaitAnswer(0.05f);
      engine.frame();
    }
    // One more frame lets an answer that has just arrived be handled before the flag is read.
    engine.frame();
    EXPECT_EQ(Premenu::runWithOutStop, !holds) << answer;
  }
}

TEST_F(LevelServerTest, ARandomStringIsCapitalLettersOfTheSizeAsked) {
  EXPECT_EQ(KeldJsonListParser::RandomString(0), "");
  std::string drawn;
  // 40 words of 13 letters make 520. With even draws, the chance that some letter is missing is
  // about 26 * (25/26)^520, roughly 4 in 100 million, so fewer words would make the test less
  // steady.
  for (int i = 0; i < 40; ++i) {
    const std::string word = KeldJsonListParser::RandomString(13);
    ASSERT_EQ(word.size(), 13u);
    drawn += word;
  }
  // 520 letters drawn evenly reach every letter of A to Z and none beside them.
  for (char c = 'A'; c <= 'Z'; ++c) EXPECT_NE(drawn.find(c), std::string::npos) << c;
  EXPECT_TRUE(std::ranges::all_of(drawn, [](char c) { return c >= 'A' && c <= 'Z'; }));
}

}  // namespace
