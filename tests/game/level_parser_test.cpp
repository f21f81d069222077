// The store of user levels: the first and later saves, the keys beside a level, reading a level
// back into the editor, and the ways in which a level must never be lost.
#include "game/editor/level_parser.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "engine/scene/object.h"
#include "engine/store/preferences.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "game/classic/classic_menu.h"
#include "game/editor/main_view.h"
#include "game/editor/rt_controller.h"
#include "game/editor/user_level_items.h"
#include "game/level/scene_3d_hud.h"
#include "game/localisation/language_setup.h"
#include "tests/game/log_capture.h"

namespace {

constexpr float kEndpointX[] = {250, 500, 1000};

struct LevelParserTest : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};
  LevelParser* parser = nullptr;

  LevelParserTest() {
    MainView::allobjs.clear();
    RTController::InventortList.clear();
    prevCreated::lvledit = false;
    prevCreated::overwriteLevelName.clear();
    Menu::lvldistance = 1;
    Menu::skyboxnumber = 0;
    LevelParser::allnodes.clear();
    LevelParser::levelpath.clear();
    for (const char* name : {"OBJECTS/Long1", "OBJECTS/Ramp2", "OBJECTS/train bogi"})
      engine.registerTemplate(name, [](eng::Object&) {});
    engine.registerScene("MainMenu", [](eng::Engine&) {});
    engine.registerScene("LevelEditor", [](eng::Engine& e) {
      for (int d = 1; d <= 3; ++d)
        e.create("Endpoint" + std::to_string(d)).setPosition({kEndpointX[d - 1], -2, 0});
      e.create("LevelComplete_End");
    });
    parser = &engine.create("LevelParser").add<LevelParser>();
    open("LevelEditor");
  }
  void open(std::string_view scene) {
    engine.loadScene(scene);
    engine.frame();
    engine.frame();
    ASSERT_EQ(engine.sceneName(), scene);
  }
  /// Places a piece as the inventory does.
  eng::Object& place(const char* name, eng::vec3 at, float turn = 0) {
    eng::Object& piece = engine.instantiate(std::string("OBJECTS/") + name, at, eng::euler(0, 0, turn));
    piece.setName(name);
    MainView::allobjs.emplace_back(&piece);
    return piece;
  }
  eng::Preferences& prefs() { return engine.prefs(); }
  /// Waits out the loading of a scene that a read asked for, the same scene again included.
  void waitForScene(std::string_view scene) {
    for (int i = 0; i < 30; ++i) engine.frame();
    ASSERT_EQ(engine.sceneName(), scene);
  }
};

TEST_F(LevelParserTest, TheFirstSaveDrawsAnIdAndKeepsItsKeysAndLaterSavesOnlyTheText) {
  prefs().setString("lastusername", "Ada");
  Menu::skyboxnumber = 1;
  Menu::lvldistance = 2;
  place("Long1", {12.5f, -3, 0});
  place("Ramp2", {40.75f, -1.25f, 0}, -10);
  engine.destroy(place("Long1", {60, 0, 0}));  // deleted: left out of the text
  engine.frame();
  parser->saveToServer(1);

  const std::string id = prevCreated::overwriteLevelName;
  ASSERT_EQ(id.size(), 6u);
  EXPECT_EQ(id.find_first_not_of("12345678"), std::string::npos) << id;
  EXPECT_TRUE(prevCreated::lvledit);
  EXPECT_EQ(prefs().getString(id),
            "<levels skyno='1_2'><el name='Long1' xx='12.5' yy='-3' rotz='0' />"
            "<el name='Ramp2' xx='40.75' yy='-1.25' rotz='350' /></levels>");
  EXPECT_EQ(prefs().getString("createulevels"), id);
  EXPECT_EQ(prefs().getInt(id + "skyboxnumber"), 1);
  EXPECT_EQ(prefs().getInt(id + "lvldistance"), 2);
  EXPECT_EQ(prefs().getString(id + "ispublished"), "false");
  EXPECT_EQ(prefs().getString(id + "uname"), "Ada");

  // A later save rewrites the text under the same id; its keys keep their first values.
  Menu::skyboxnumber = 3;
  parser->saveToServer(1);
  EXPECT_EQ(prevCreated::overwriteLevelName, id);
  EXPECT_EQ(prefs().getString(id).substr(0, 20), "<levels skyno='3_2'>");
  EXPECT_EQ(prefs().getInt(id + "skyboxnumber"), 1);
  EXPECT_EQ(LevelParser::storedIds("createulevels"), std::vector<std::string>{id});

  // A second new level joins the list after it.
  prevCreated::lvledit = false;
  parser->saveToServer(1);
  ASSERT_NE(prevCreated::overwriteLevelName, id);
  EXPECT_EQ(prefs().getString("createulevels"), id + "_" + prevCreated::overwriteLevelName);
}

TEST_F(LevelParserTest, ANewIdIsNeverOneAlreadyStored) {
  // The engine's source draws the first id as a fresh source of the same seed would.
  eng::Random same(1);
  std::string first;
  for (int i = 0; i < 6; ++i) first += static_cast<char>('0' + same.range(1, 9));
  prefs().setString(first, "someone else's level");
  place("Long1", {0, 0, 0});
  parser->saveToServer(1);
  EXPECT_NE(prevCreated::overwriteLevelName, first);
  EXPECT_EQ(prefs().getString(first), "someone else's level");
}

TEST_F(LevelParserTest, OutsideTheEditorASaveChangesNothing) {
  prevCreated::lvledit = true;
  open("MainMenu");
  EXPECT_FALSE(prevCreated::lvledit) << "back at the menu, the next level is a new one";
  place("Long1", {0, 0, 0});
  parser->saveToServer(1);
  parser->saveWhatIsEdited();
  EXPECT_EQ(prefs().getString("createulevels"), "");
  EXPECT_FALSE(prevCreated::lvledit);
}

TEST_F(LevelParserTest, AStoredLevelOpensInTheEditorWithEveryPieceWhereItWas) {
  prefs().setString("123456",
                    "<levels skyno='2_3'><el name='train bogi' xx='5,5' yy='-1' rotz='30' />"
                    "<el name='Long1' xx='20' yy='0' rotz='0' /></levels>");
  prefs().setString("ulevelss", "");
  const eng::Ref<eng::Object> old(&place("Ramp2", {1, 1, 0}));
  prevCreated::lvledit = true;
  prevCreated::overwriteLevelName = "123456";
  parser->getLevelDataAt("123456", 1);
  engine.frame();
  EXPECT_TRUE(MainView::allobjs.empty());
  EXPECT_FALSE(old) << "the pieces placed before are destroyed";
  EXPECT_EQ(Menu::skyboxnumber, 2);
  EXPECT_EQ(Menu::lvldistance, 3);
  waitForScene("LevelEditor");

  // The editor view rebuilds them as it starts.
  LevelParser::loadMyObjectsAfterSceneLoad();
  ASSERT_EQ(MainView::allobjs.size(), 2u);
  const eng::Object& cart = *MainView::allobjs[0].get();
  EXPECT_EQ(cart.name(), "train bogi");
  EXPECT_FLOAT_EQ(cart.position().x, 5.5f);
  EXPECT_NEAR(eng::eulerAngles(cart.rotation()).z, 30, 1e-3);
  EXPECT_EQ(RTController::InventortList.size(), 2u);
  EXPECT_EQ(cart.tag, "Inventory") << "a placed piece, as the inventory tags one";
  EXPECT_FLOAT_EQ(engine.find("LevelComplete_End")->position().x, kEndpointX[2]);
  EXPECT_EQ(prefs().getString("ulevelss"), "123456");
  EXPECT_EQ(prefs().getInt("123456skyboxnumber"), 2);

  // Opened again, it is not listed twice and its theme key stays as first stored.
  prefs().setInt("123456skyboxnumber", 0);
  LevelParser::loadMyObjectsAfterSceneLoad();
  EXPECT_EQ(prefs().getString("ulevelss"), "123456");
  EXPECT_EQ(prefs().getInt("123456skyboxnumber"), 0);
}

TEST_F(LevelParserTest, AStoredTextThatDoesntReadIsRefusedBeforeAnythingIsLost) {
  gametest::LogCapture log;
  const std::string damaged = "<levels skyno='1_1'><el name='Long1' xx='inf' yy='0' rotz='0' /></levels>";
  prefs().setString("222222", damaged);
  place("Long1", {0, 0, 0});
  prevCreated::lvledit = true;
  prevCreated::overwriteLevelName = "222222";
  parser->getLevelDataAt("222222", 1);
  for (int i = 0; i < 30; ++i) engine.frame();
  EXPECT_TRUE(log.has("toast: " + languageSetup::text("levelunreadable")));
  EXPECT_EQ(MainView::allobjs.size(), 1u);
  EXPECT_NE(MainView::allobjs[0].get(), nullptr) << "the placed piece stays";
  EXPECT_EQ(prefs().getString("222222"), damaged);
}

TEST_F(LevelParserTest, AnEditorThatStartsWithNoTextReadBuildsItsLevelFromTheStore) {
  place("Long1", {3, 0, 0});
  parser->saveToServer(1);  // a new level's first save: from now on the editor works on it
  const std::string id = prevCreated::overwriteLevelName;
  LevelParser::allnodes.clear();
  open("LevelEditor");  // the editor opened again, with no read in between
  LevelParser::loadMyObjectsAfterSceneLoad();
  ASSERT_EQ(MainView::allobjs.size(), 2u);  // the dead entry of the old scene, and the rebuilt piece
  ASSERT_NE(MainView::allobjs[1].get(), nullptr);
  EXPECT_FLOAT_EQ(MainView::allobjs[1]->position().x, 3);
}

TEST_F(LevelParserTest, ALevelIsNeverSavedOverBeforeItIsBuiltNorANewEmptyOneStored) {
  const std::string text = "<levels skyno='0_1'><el name='Long1' xx='1' yy='2' rotz='0' /></levels>";
  prefs().setString("333333", text);
  prefs().setString("createulevels", "333333");
  prevCreated::lvledit = true;
  prevCreated::overwriteLevelName = "333333";
  open("LevelEditor");  // its pieces not rebuilt yet
  parser->saveWhatIsEdited();
  parser->saveToServer(1);
  EXPECT_EQ(prefs().getString("333333"), text);
  LevelParser::loadMyObjectsAfterSceneLoad();
  parser->saveWhatIsEdited();
  EXPECT_EQ(prefs().getString("333333"), text) << "built, it saves as it stands";

  open("MainMenu");  // the menu starts a new level
  prevCreated::lvledit = false;
  open("LevelEditor");
  parser->saveWhatIsEdited();
  EXPECT_EQ(prefs().getString("createulevels"), "333333") << "a new, empty level is not stored";
}

TEST_F(LevelParserTest, LeavingTheEditorPausingOrQuittingKeepsTheLevel) {
  const std::function<void()> ways[] = {
      [&] { open("MainMenu"); },
      [&] { engine.setApplicationPaused(true); },
      [&] { engine.quit(); },
  };
  for (const auto& leave : ways) {
    prefs().deleteAll();
    prevCreated::lvledit = false;
    open("LevelEditor");
    place("Long1", {7, 0, 0});
    leave();
    ASSERT_EQ(LevelParser::storedIds("createulevels").size(), 1u);
    EXPECT_NE(prefs().getString(prevCreated::overwriteLevelName).find("xx='7'"), std::string::npos);
  }
}

TEST_F(LevelParserTest, ThePausePageOfTheEditorKeepsTheLevel) {
  auto& hud = engine.create("Leveltarget").add<Editortarget>();
  place("Long1", {4, 0, 0});
  hud.PauseGame();
  EXPECT_TRUE(Editortarget::ispaused);
  ASSERT_EQ(LevelParser::storedIds("createulevels").size(), 1u);
  hud.continueGame();
  EXPECT_EQ(engine.time().timeScale(), 1);
}

TEST_F(LevelParserTest, OpeningALevelFromTheEditorSavesNoEmptyLevelOverIt) {
  place("Long1", {5, 0, 0});
  parser->saveToServer(1);
  const std::string id = prevCreated::overwriteLevelName;
  const std::string text = prefs().getString(id);
  // Read again while the editor holds it: its pieces go at once, and the editor is left.
  parser->getLevelDataAt(id, 1);
  waitForScene("LevelEditor");
  EXPECT_EQ(prefs().getString(id), text);
}

TEST_F(LevelParserTest, ListsOfTwoCharactersOrFewerHoldNoId) {
  for (const char* text : {"", "1", "12"}) {
    prefs().setString("createulevels", text);
    EXPECT_TRUE(LevelParser::storedIds("createulevels").empty()) << text;
  }
  prefs().setString("createulevels", "111111_222222");
  EXPECT_EQ(LevelParser::storedIds("createulevels"), (std::vector<std::string>{"111111", "222222"}));
}

}  // namespace
