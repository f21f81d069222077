// The 2D road as composed for the menu: the world page, the level page's row of tiles with its
// locks and focus, the slider's spring and the play button's check.
#include <array>
#include <cmath>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "content/pages/road_pages.h"
#include "engine/frame/engine.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/level/levels_manager.h"
#include "game/localisation/language_setup.h"
#include "game/localisation/localised_text.h"
#include "game/menus/level_buttons.h"
#include "game/menus/level_selection.h"
#include "game/menus/level_tiles.h"
#include "game/menus/menu_tarnwick.h"
#include "game/menus/select_world.h"
#include "game/menus/upgrade_page.h"
#include "game/progress/player_pref_manager.h"
#include "game/services/plugin_manager.h"

namespace {

// Composes the world page and the level page as the menu has them and goes through them as a
// player would: open a world, let the row settle, move it, press play. The stored count and the
// number of playable levels decide which tiles are open, the slider's x decides which tile is in
// focus, and the focus decides whether play leads on and to which level. Tiles stand 5 units
// apart, so tile n is in focus at x = -5 * (n - 1), tile 4 at -15. The last test builds an older
// kind of row by hand, without the fixture.
constexpr int kRowLength = 15;

struct LevelRow : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};
  content::RoadPages road;
  UpgradePage_Tarnwick* upgrade = nullptr;
  languageSetup* language = nullptr;

  // The chosen level and the level to load are reset first, because the pages read them.
  // Everything up to endComposition is wired before any component starts, so the table has its
  // text and the level page its upgrade page in time.
  LevelRow() {
    LevelSelection_Tarnwick::SelectedLevel = 0;
    LevelsManager::levelToLoad = 0;
    PluginManager::hub();  // the back key is read by the services, kept across loads
    engine.beginComposition();
    // Read as binary, so the line ends reach the table just as they are stored.
    std::ifstream table(std::string(SCREE_ASSETS) + "/lang/MultiLanguage.txt", std::ios::binary);
    std::ostringstream words;
    words << table.rdbuf();
    language = &engine.create("Table").add<languageSetup>();
    language->tableText = words.str();
    engine.create("Menu").add<Menu_Tarnwick>();
    // Worlds 1 and 2 each get fifteen playable levels, the whole row, so that only the stored
    // count locks a tile unless a test lowers this.
    road = content::composeRoadPages(engine, {kRowLength, kRowLength});
    upgrade = &engine.create("UpgradePage").add<UpgradePage_Tarnwick>();
    road.levels->upgradeScriptRef = upgrade;
    engine.endComposition();
    engine.frame();
  }
  // The choices are statics that outlive an engine, and the ride reads them.
  ~LevelRow() override {
    SelectWorld_TW::selectedWorld = 1;
    LevelSelection_Tarnwick::SelectedLevel = 0;
    LevelsManager::levelToLoad = 0;
  }
  // Rounds to the nearest frame rather than cutting off: 0.13 s is 7.8 frames and runs 8.
  void step(float seconds) {
    for (int f = 0; f < static_cast<int>(std::lround(seconds * 60)); ++f) engine.frame();
  }
  // Stored counts have to be set before this call, because the row is laid out from them as the
  // page opens. On return the tiles have finished growing and can be compared exactly.
  void openWorld(int world) {
    road.worlds->Open();
    engine.frame();
    road.worlds->OpenLevelSelection(world);
    step(1.5f);  // the tiles react to the focus after 0.5 s and grow for 0.5 s
  }
  eng::Object& levelPage() { return road.levels->object(); }
  LevelButtonsCreator_TW& row() { return *road.levels->levelButtonsCreatorRef; }
  eng::Object& slider() { return row().object(); }
  float sliderX() { return slider().local().position.x; }
  eng::ui::Button& play() { return *levelPage().find("PlayBtn")->get<eng::ui::Button>(); }
  // Puts the row in place at once and without a finger, so a test can choose the tile in focus:
  // -20 brings up tile 5.
  void placeRow(float x) { slider().setLocalPosition({x, 0, 0}); }
  /// A finger that goes down mid-screen and travels `px` sideways over `seconds`.
  void drag(float px, float seconds) {
    // The travel is split evenly over the frames: 600 px in 0.25 s is 15 steps of 40 px. The
    // shorter the time, the faster the row is still moving when the finger lifts.
    const int frames = static_cast<int>(seconds * 60);
    engine.input().fingerDown(0, {640, 360});
    engine.frame();
    for (int f = 1; f <= frames; ++f) {
      engine.input().fingerMove(0, {640 + px * static_cast<float>(f) / static_cast<float>(frames), 360});
      engine.frame();
    }
    engine.input().fingerUp(0);
    engine.frame();
  }
};

TEST_F(LevelRow, TheStoredCountOpensTilesAndPutsTheNewestOpenOneInFocus) {
  struct Case {
    int world;
    const char* key;
    int stored;  // 0: a new player, no key
    int open;
    float x;  // units
  };
  // The order matters. In each world the new player comes first, while the key doesn't exist yet,
  // and the later cases store a count over it.
  const Case cases[] = {
      {1, "levelsUnlocked_TW", 0, 1, 0},     {1, "levelsUnlocked_TW", 4, 4, -15},
      {1, "levelsUnlocked_TW", 15, 15, -70}, {2, "levelsUnlocked_WB", 0, 1, 0},
      {2, "levelsUnlocked_WB", 7, 7, -30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "world " << c.world << ", " << c.key << " " << c.stored);
    if (c.stored > 0) PlayerPrefManager::setIntVal(c.key, c.stored);
    openWorld(c.world);
    ASSERT_EQ(row().lvlButtons.size(), static_cast<size_t>(kRowLength));
    EXPECT_FLOAT_EQ(sliderX(), c.x);
    EXPECT_EQ(LevelSelection_Tarnwick::SelectedLevel, c.open);
    for (int n = 1; n <= kRowLength; ++n) {
      const LevelSObject& tile = *row().tileOf(n);
      // The first tile is open even for a new player. Stored 4 opens tiles 1 to 4, puts tile 4 in
      // focus at 1.5 times its size and leaves 5 to 15 faded under their lock marks.
      const bool locked = n > c.open;
      EXPECT_EQ(tile.lvlNumber->text, std::to_string(n));
      EXPECT_FLOAT_EQ(tile.skin->colour.a, locked ? 0.3f : 1.0f) << "tile " << n;
      EXPECT_EQ(tile.lockMark->activeSelf(), locked) << "tile " << n;
      EXPECT_FLOAT_EQ(tile.object().local().scale.x, n == c.open ? 1.5f : 1.0f) << "tile " << n;
    }
    EXPECT_TRUE(play().interactable);
    road.levels->OpenWorldSelection();
    engine.frame();
    EXPECT_EQ(slider().children().size(), 1u) << "the copies go with the page, the first tile stays";
    road.worlds->Close();
  }
}

TEST_F(LevelRow, ALevelTheGameHasNoTrackForStaysLockedWhateverIsStored) {
  row().playableLevels = {3};  // world 1 has three levels, world 2 none
  // The smaller of the stored count and the playable levels wins: 5 stored with 3 playable opens 3
  // and focuses tile 3 at -10. World 2 has no entry in the list, which counts as none, so even its
  // first tile is locked.
  struct Case {
    int world;
    int stored;
    int open;
    float x;  // units
  };
  for (const Case c : {Case{1, 5, 3, -10}, Case{2, 4, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << "world " << c.world);
    PlayerPrefManager::setIntVal(c.world == 1 ? "levelsUnlocked_TW" : "levelsUnlocked_WB", c.stored);
    // A marker: if play led on from tile 4 below, it would be overwritten with 3.
    LevelsManager::levelToLoad = 7;
    openWorld(c.world);
    EXPECT_FLOAT_EQ(sliderX(), c.x);
    for (int n = 1; n <= kRowLength; ++n)
      EXPECT_EQ(row().tileOf(n)->isLock, n > c.open ? 1 : 0) << "tile " << n;
    EXPECT_EQ(play().interactable, c.open > 0);
    placeRow(-15);  // tile 4
    step(0.5f);
    // Tile 4 is locked in both cases, in world 1 because only three levels are playable.
    EXPECT_FALSE(play().interactable);
    road.levels->OpenUpgrade();
    EXPECT_EQ(LevelsManager::levelToLoad, 7) << "no level starts that isn't there";
    road.levels->OpenWorldSelection();
    road.worlds->Close();
    engine.frame();
  }
}

TEST_F(LevelRow, EachWorldsTilesShowTheirPicturesInTheWorldsOrder) {
  struct Case {
    int world;
    std::array<size_t, kRowLength> picture;  // from the world's pool, tile 1 first
  };
  // World 1 goes through its ten pictures and starts again, so tile 11 shows picture 0. World 2
  // follows no such rule, and its order is written out in full.
  const Case cases[] = {{1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4}},
                        {2, {4, 4, 2, 3, 2, 2, 4, 2, 2, 6, 6, 0, 2, 1, 3}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "world " << c.world);
    openWorld(c.world);
    const auto& pool = c.world == 1 ? row().themsSkins : row().themsSkins_W2;
    for (int n = 1; n <= kRowLength; ++n) {
      const auto& shown = row().tileOf(n)->skin->texture;
      // Without this, a missing picture on the tile and a missing one in the pool would compare as
      // equal.
      EXPECT_NE(shown, nullptr);
      EXPECT_EQ(shown, pool.at(c.picture[static_cast<size_t>(n - 1)])) << "tile " << n;
    }
    road.levels->OpenWorldSelection();
    road.worlds->Close();
    engine.frame();
  }
}

TEST_F(LevelRow, TheTitleNamesTheWorldInTheChosenLanguage) {
  openWorld(2);
  const eng::ui::Text& title = *road.levels->title->txtRef;
  EXPECT_EQ(title.text, "HARBOUR");
  EXPECT_GT(title.style.size, 0);
  language->setLanguage("german");
  // The title follows a change of language over the next frames, not at once.
  step(1);
  EXPECT_EQ(title.text, "HAFEN");
  road.levels->OpenWorldSelection();
  road.worlds->OpenLevelSelection(1);
  engine.frame();
  // The other way round: the world changes while the language stays, and the name comes up in
  // German straight away.
  EXPECT_EQ(title.text, "SCHLUCHT");
  language->setLanguage("english");
}

TEST_F(LevelRow, ARowPulledPastEitherEndEasesBack) {
  struct Case {
    int open;
    float px;   // finger travel
    float end;  // units
  };
  // Each case starts with the row resting at the end it is pulled past: tile 15 at -70 pulled
  // left, tile 1 at 0 pulled right. The whole drag therefore goes beyond the end.
  for (const Case c : {Case{15, -800, -70}, Case{1, 800, 0}}) {
    SCOPED_TRACE(testing::Message() << "drag " << c.px << " px");
    PlayerPrefManager::setIntVal("levelsUnlocked_TW", c.open);
    openWorld(1);
    drag(c.px, 0.25f);
    EXPECT_GT(std::abs(sliderX() - c.end), 1.0f) << "the row went past its end";
    // The return is a spring that slows as it nears the end, so the row gets three seconds and a
    // small tolerance.
    step(3);
    EXPECT_NEAR(sliderX(), c.end, 0.05f);
    road.levels->OpenWorldSelection();
    road.worlds->Close();
    engine.frame();
  }
}

TEST_F(LevelRow, ADragMovesTheFocusAlongTheRow) {
  PlayerPrefManager::setIntVal("levelsUnlocked_TW", 15);
  openWorld(1);
  drag(900, 1);  // the row moves right: earlier levels come in
  step(3);
  // Only the direction is checked, since the tile the row stops at depends on its speed when the
  // finger lifts.
  EXPECT_LT(LevelSelection_Tarnwick::SelectedLevel, 15);
  EXPECT_GT(sliderX(), -70);
}

TEST_F(LevelRow, ARowFlickedAsThePageClosesStandsStillWhenItOpensAgain) {
  PlayerPrefManager::setIntVal("levelsUnlocked_TW", 8);
  openWorld(1);
  // Quick enough that the row is still moving when the page closes in the next step.
  drag(600, 0.25f);
  road.levels->OpenWorldSelection();
  road.worlds->OpenLevelSelection(1);
  step(1);
  // Tile 8 belongs at -5 * 7 = -35. Speed left over from the flick would have carried the row away
  // from there during the second that has passed.
  EXPECT_FLOAT_EQ(sliderX(), -35);
}

TEST_F(LevelRow, PlayIsOffWithinHalfASecondOfALockedTileInFocusAndLeadsNowhere) {
  PlayerPrefManager::setIntVal("levelsUnlocked_TW", 4);
  openWorld(1);
  step(1);
  ASSERT_TRUE(play().interactable);
  placeRow(-20);  // tile 5, locked, before the focus
  // The focus follows the row on the next frame, but the play button is checked less often and may
  // need up to half a second to catch up.
  engine.frame();
  ASSERT_EQ(LevelSelection_Tarnwick::SelectedLevel, 5);
  step(0.5f);
  EXPECT_FALSE(play().interactable);
  // Called directly, past the disabled button, because the page itself has to refuse a locked
  // level too.
  road.levels->OpenUpgrade();
  EXPECT_TRUE(levelPage().activeSelf()) << "a locked level goes nowhere";
  EXPECT_EQ(LevelsManager::levelToLoad, 0);

  placeRow(-10);  // tile 3
  // The wait lets the check switch the button on again before it is clicked.
  step(0.5f);
  EXPECT_TRUE(play().interactable);
  play().click();
  EXPECT_FALSE(levelPage().activeSelf());
  // Tiles count from 1 and levels to load from 0, so tile 3 gives 2.
  EXPECT_EQ(LevelsManager::levelToLoad, 2) << "the ride starts the level chosen on the row";
}

TEST_F(LevelRow, AWorldWithoutTilesShowsNoneAndItsPlayDoesNothing) {
  for (int world : {3, 4, 5}) {
    SCOPED_TRACE(testing::Message() << "world " << world);
    // With no tiles there is nothing to set a new focus, so a choice left over from another world
    // must not count as one to play.
    LevelSelection_Tarnwick::SelectedLevel = 4;  // left by an earlier row
    LevelsManager::levelToLoad = 7;
    openWorld(world);
    step(1);
    EXPECT_TRUE(row().lvlButtons.empty());
    EXPECT_FALSE(row().tile->activeInHierarchy()) << "not even the first tile";
    EXPECT_FALSE(levelPage().find("Row/Focus")->activeSelf());
    EXPECT_TRUE(levelPage().find("ComingSoon")->activeSelf());
    EXPECT_FALSE(play().interactable);
    road.levels->OpenUpgrade();
    EXPECT_TRUE(levelPage().activeSelf());
    EXPECT_EQ(LevelsManager::levelToLoad, 7);
    road.levels->OpenWorldSelection();
    road.worlds->Close();
    engine.frame();
  }
  // Going back to a world with tiles has to undo all of it: the first tile and the focus frame
  // return, and the notice goes.
  openWorld(1);
  EXPECT_TRUE(row().tile->activeInHierarchy());
  EXPECT_TRUE(levelPage().find("Row/Focus")->activeSelf());
  EXPECT_FALSE(levelPage().find("ComingSoon")->activeSelf());
}

TEST_F(LevelRow, TheWorldPageDropsItsTitleAndPopsItsWorldsInOneAfterAnother) {
  const auto& cards = road.worlds->objectsType2;
  // Asserted because the lines below take the first, third and last card without checking again.
  ASSERT_EQ(cards.size(), 5u);
  eng::Object& title = *road.worlds->objectsType1.front();
  // Taken before the page opens, since opening lifts the title far above this place and lets it
  // drop back.
  const float titleY = title.local().position.y;
  road.worlds->Open();
  engine.frame();
  step(0.13f);
  EXPECT_GT(title.local().position.y, titleY + 900) << "still high above its place";
  step(0.4f);  // 0.57 s: the first card has grown, the last not yet begun
  EXPECT_NEAR(cards.front()->local().scale.x, 1, 0.01f);
  // The cards grow from nothing one after another, so the last is still at zero when the first has
  // reached full size.
  EXPECT_FLOAT_EQ(cards.back()->local().scale.x, 0);
  step(0.6f);
  EXPECT_FLOAT_EQ(cards.back()->local().scale.x, 1);
  EXPECT_NEAR(title.local().position.y, titleY, 0.5f);
  // The cards stand in the order of the worlds, so the third opens world 3 and with it the level
  // page.
  cards[2]->get<eng::ui::Button>()->click();
  EXPECT_EQ(SelectWorld_TW::selectedWorld, 3);
  EXPECT_TRUE(levelPage().activeSelf());
}

TEST(OlderLevelRow, NumbersFifteenOpenTilesAndStandsOneTilePastTheLevelChosenLast) {
  eng::Engine engine{{.faultsAreFatal = true}};
  // The row is placed from this number: -5 * 3 = -15, where tile 4 stands, one past the level
  // chosen last.
  LevelSelection_Tarnwick::SelectedLevel = 3;
  // Every copied tile needs a text for its number, which the row writes as it makes the copy.
  engine.registerTemplate("Tile", [](eng::Object& root) {
    root.add<LevelSObject>().lvlNumber = &root.addChild("Number").add<eng::ui::Text>();
  });
  engine.beginComposition();
  eng::Object& slider = engine.create("Slider");
  auto& drag = slider.add<SliderControllerNew>();
  drag.Slider = &slider;
  auto& older = slider.add<CreateLevelButtons_TW>();
  older.sliderScriptRef = &drag;
  older.tileTemplate = "Tile";
  eng::Object& first = slider.addChild("Tile");
  // This tile is composed without a number text, so the checks below begin at tile 2.
  first.add<LevelSObject>();
  older.tile = &first;
  engine.endComposition();
  engine.frame();
  // Fourteen copies and the first tile, all of them children of the slider.
  ASSERT_EQ(slider.children().size(), static_cast<size_t>(kRowLength));
  for (int n = 2; n <= kRowLength; ++n) {
    const eng::Object& tile = *slider.children()[static_cast<size_t>(n - 1)];
    EXPECT_FLOAT_EQ(tile.local().position.x, 5.0f * static_cast<float>(n - 1));
    EXPECT_EQ(tile.get<LevelSObject>()->lvlNumber->text, std::to_string(n));
    EXPECT_EQ(tile.get<LevelSObject>()->isLock, 0);
  }
  EXPECT_TRUE(drag.isReady);
  EXPECT_FLOAT_EQ(slider.local().position.x, -15);
  // The furthest the row may go left: the last tile in focus, -5 * 14.
  EXPECT_FLOAT_EQ(drag.maxLeft, -70);
  // No fixture resets the static here, so the test does it for those that follow.
  LevelSelection_Tarnwick::SelectedLevel = 0;
}

}  // namespace
