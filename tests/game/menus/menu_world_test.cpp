// The main menu's 3D world: what a new player finds stored, the star count and the worlds it opens,
// the tiles' locks and stars, a tap on a tile against a drag of its carousel, the opening flight
// and the 3D buttons' clicks.
#include <climits>
#include <cmath>
#include <fstream>
#include <functional>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/frame/engine.h"
#include "engine/input/input.h"
#include "engine/input/pointer_router.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/text/world_text.h"
#include "engine/tween/tween.h"
#include "game/level/levels_manager.h"
#include "game/localisation/language_setup.h"
#include "game/menus/back_nav_controller.h"
#include "game/menus/carousel_pages.h"
#include "game/menus/menu_buttons.h"
#include "game/menus/menu_scenery.h"
#include "game/menus/qz_menu.h"
#include "game/menus/select_world.h"
#include "game/menus/swipe_controls.h"
#include "game/progress/player_pref_manager.h"
#include "game/progress/store_manager.h"
#include "game/sound/sound_manager.h"

namespace {

using eng::Object;
using eng::vec3;

constexpr float kScreenHeight = 720;  // px
// World tiles stand this far apart while their colliders are 1.5 wide, so half a unit lies open
// between neighbours and a press at a tile's middle meets one tile.
constexpr float kTileSpacing = 2;     // units between world tiles
constexpr int kFinger = 1;

/// Degrees within which two rotations count as one: the float quaternions' own noise.
constexpr float kSameTurn = 0.1f;

/// The angle between two rotations, in degrees.
float degreesApart(eng::quat a, eng::quat b) {
  // A quaternion and its negative are the same rotation, hence the absolute value. Rounding can
  // lift the dot product of two equal rotations just above 1, where acos gives NaN, hence the cap.
  return 2 * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))) * eng::kRadToDeg;
}

/// Star strings holding `stars` stars in all, threes first.
void storeStars(int stars) {
  // The stars are dealt from the first world on: 49 of them fill world 1 with 45 and leave "31"
  // and zeros for world 2, which is 4. Worlds that get none still have a string of zeros written,
  // so nothing from an earlier call stays behind.
  for (int w = 0; w < QZ_Menu::kWorlds; ++w) {
    std::string line;
    for (int l = 0; l < QZ_Menu::kLevels; ++l) {
      const int here = std::clamp(stars, 0, QZ_Menu::kLevelStars);
      line += static_cast<char>('0' + here);
      stars -= here;
    }
    PlayerPrefManager::setStrVal(StoreManager::LevelStarsData[static_cast<size_t>(w)], line);
  }
}

// These are statics and outlive a test's engine, so the fixture calls this both before and after
// each test. A test that needs another value sets it before compose(), because the menu reads some
// of them as it starts.
void resetStatics() {
  QZ_Menu::directClick = true;
  QZ_Menu::isFromNextscene = true;  // most tests start past the opening flight
  QZ_Menu::isNextLevelClicked = false;
  QZ_Menu::AllStarCount = QZ_Menu::UnlockStarCount = 0;
  QZ_Menu::levelsPerWorld.clear();  // every level has a track
  SelectWorld_TW::selectedWorld = 1;
  LevelsManager::levelToLoad = 0;
  BackNavController::pageNavigationStr.clear();
  BackNavController::Totalobjs.clear();
}

// A test stores its keys and sets its statics first, then calls compose(), which builds the scene
// and starts the menu. From there it drives the menu through its methods or through the finger
// helpers, which run frames themselves. The levels and worlds vectors count from 0, while the
// tiles' names and the helpers world() and lock() count from 1.
struct MenuWorld : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};
  QZ_Menu* menu = nullptr;
  Object* camera = nullptr;
  std::vector<LoadLevel*> levels;
  std::vector<selectingWorld*> worlds;
  SwipeControl* swipe = nullptr;
  eng::WorldText* total = nullptr;
  // Called in the middle of compose(), when the world tiles exist and `worlds` is filled but the
  // menu has not been created. It may therefore use `worlds`, but not `menu` or `total`. Left
  // empty, it is skipped.
  std::function<void(Object& worldRow)> dressWorlds;

  MenuWorld() { resetStatics(); }
  ~MenuWorld() override { resetStatics(); }

  Object& pose(const char* name, vec3 at) {
    Object& o = engine.create(name);
    o.setPosition(at);
    return o;
  }

  static void collider(Object& o) { o.add<eng::BoxCollider3D>().size = vec3(1.5f); }

  /// The menu world as the scene would hold it, with `before` run on the stored keys first.
  void compose() {
    // The scene is built and the menu's references are filled before endComposition(), and one
    // frame runs after it. Tests therefore begin with a menu that has already acted on the stored
    // keys and statics.
    engine.beginComposition();
    camera = &engine.create("Menu Camera");
    camera->add<eng::Camera>();
    Object& levelRing = engine.create("All_Levels");
    for (int n = 1; n <= QZ_Menu::kLevels; ++n) {
      Object& tile = levelRing.addChild("Level_" + std::to_string(n));
      for (const char* child : {"Star1", "Star2", "Star3", "Lock_N_Unlock"}) tile.addChild(child);
      levels.push_back(&tile.add<LoadLevel>());
    }
    collider(*levelRing.find("Level_3"));  // the one tile that a finger reaches, at the ring's middle
    swipe = &engine.create("Row").add<SwipeControl>();
    swipe->skipAutoSetup = true;
    Object& worldRow = engine.create("All_Worlds");
    for (int n = 1; n <= QZ_Menu::kWorlds; ++n) {
      Object& tile = worldRow.addChild("World_" + std::to_string(n));
      // The third world stands at the middle: the five tiles lie at x -4, -2, 0, 2 and 4.
      tile.setLocalPosition({(n - 3) * kTileSpacing, 0, 0});
      tile.addChild("Lock_N_Unlock");
      collider(tile);
      auto& world = tile.add<selectingWorld>();
      world.Star_text = &tile.addChild("Stars").add<eng::WorldText>();
      worlds.push_back(&world);
    }
    if (dressWorlds) dressWorlds(worldRow);
    total = &engine.create("Total").add<eng::WorldText>();
    engine.create("WorldPage").add<WolrdSelection>();
    engine.create("LevelPage").add<LevelSelection>();

    menu = &engine.create("MenuWorld").add<QZ_Menu>();
    menu->Camera = camera;
    menu->All_Levels = &levelRing;
    menu->All_Worlds = &worldRow;
    menu->TotalStarCount = total;
    for (auto [field, name] : std::initializer_list<std::pair<eng::Ref<Object>*, const char*>>{
             {&menu->Levels_water, "Levels_water"},
             {&menu->Pipe_Water, "Pipe_Water"},
             {&menu->Menu_Set, "Menu_Set"},
             {&menu->Upgrade_Stage, "Upgrade_Stage"},
             {&menu->Menu_Bike, "Menu_Bike"},
             {&menu->Anim_bike, "Anim_bike"},
             {&menu->PlayBtn, "PlayBtn"}})
      *field = &engine.create(name);
    // Every pose looks along +z at its own part of the world; the levels' and the worlds' at the
    // tiles.
    menu->World_posi = &pose("World_posi", {0, 0, -10});
    // This pose has the same position as World_posi, so a camera position alone cannot tell the
    // levels' view from the worlds'. The other poses each have a place of their own, which lets a
    // test name the one the camera reached.
    menu->LsCamPosi = &pose("LsCamPosi", {0, 0, -10});
    menu->MenuPosi = &pose("MenuPosi", {0, 20, -10});
    menu->UPCamPosi = &pose("UPCamPosi", {0, 40, -10});
    menu->Bike_Cam_pos2 = &pose("Bike_Cam_pos2", {50, 0, 0});
    menu->Bike_Cam_pos3 = &pose("Bike_Cam_pos3", {60, 0, 0});
    menu->Title_Cam_pos = &pose("Title_Cam_pos", {70, 0, 0});
    engine.endComposition();
    engine.frame();
  }

  void seconds(float s) {
    // Sixty frames count as a second. The added half rounds to the nearest frame, since a product
    // such as 3.1f * 60 may fall just short of 186 and would otherwise lose a frame.
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) engine.frame();
  }

  /// A finger down at a point (px, y from the bottom).
  void pressAt(eng::vec2 at) {
    // Points here count y from the bottom and the input counts it from the top, so a y of 700 is
    // sent as 20.
    engine.input().fingerDown(kFinger, {at.x, kScreenHeight - at.y});
    engine.frame();
  }
  void press(Object& o) {
    eng::vec2 at;
    // A failed ASSERT leaves this helper but not the test that called it: no finger goes down, and
    // the steps after it still run.
    ASSERT_TRUE(eng::PointerRouter::screenPointOf(engine, o, at)) << o.name();
    pressAt(at);
  }
  void moveBy(float dx) {
    // The position is read with y from the bottom and sent with y from the top, so the finger
    // keeps its height and moves sideways by dx px.
    const eng::vec2 at = engine.input().pointerPosition();
    engine.input().fingerMove(kFinger, {at.x + dx, kScreenHeight - at.y});
    engine.frame();
  }
  void release() {
    engine.input().fingerUp(kFinger);
    engine.frame();
  }
  void tap(Object& o) {
    press(o);
    release();
  }

  Object& world(int n) { return worlds[static_cast<size_t>(n - 1)]->object(); }
  Object& lock(int level) { return *levels[static_cast<size_t>(level - 1)]->object().find("Lock_N_Unlock"); }
};

TEST_F(MenuWorld, ANewPlayerGetsPaddedStarsOneLevelEachAndFacesTheFirstWorldAndLevel) {
  compose();
  for (int w = 0; w < QZ_Menu::kWorlds; ++w) {
    EXPECT_EQ(PlayerPrefManager::getStrVal(StoreManager::LevelStarsData[static_cast<size_t>(w)], ""),
              "000000000000000");
    // The fallback given to the read is 0 and the expected value is 1, so a key that was never
    // written fails here. The empty fallback does the same for the star strings above.
    EXPECT_EQ(PlayerPrefManager::getIntVal(StoreManager::LevelsData[static_cast<size_t>(w)], 0), 1);
  }
  // The row is turned away from the first world beforehand, so the 0 expected below has to come
  // from ShowWorlds().
  swipe->currentValue = 3;
  menu->ShowWorlds();
  EXPECT_EQ(total->text, "0 / 225");
  EXPECT_EQ(swipe->currentValue, 0);
  EXPECT_EQ(worlds[0]->Star_text->text, "0/45");
  menu->ShowLevels();
  EXPECT_LT(degreesApart(menu->All_Levels->rotation(), eng::euler(menu->LevelPosi[0])), kSameTurn);
}

TEST_F(MenuWorld, TheCountReadsFifteenCharactersAndKeepsALongerString) {
  // This string has sixteen characters. The first fifteen give 3 + 3 + 3 + 2 + 1 = 12, and
  // counting the last one too would give 14.
  PlayerPrefManager::setStrVal(StoreManager::LevelStarsData[0], "3332100000000002");
  PlayerPrefManager::setStrVal(StoreManager::LevelStarsData[1], "3x");  // padded, the x counts nothing
  compose();
  menu->CheckstarFun();
  EXPECT_EQ(menu->TotalaStarCount[0], 12);
  EXPECT_EQ(menu->TotalaStarCount[1], 3);
  EXPECT_EQ(PlayerPrefManager::getStrVal(StoreManager::LevelStarsData[0], ""), "3332100000000002");
  EXPECT_EQ(PlayerPrefManager::getStrVal(StoreManager::LevelStarsData[1], ""), "3x0000000000000");
}

TEST_F(MenuWorld, TheStarsOpenWorldsUpAndDownAndBelowThirtyStoreNothing) {
  struct Case {
    int stars, saved, before, after;
  };
  // Each row gives the stars earned, the saved game's stars, the stored number of open worlds and
  // that number after ShowWorlds(). The count can fall as well as rise: 50 stars bring 5 down to
  // 3. Forty earned stars open two worlds, yet 20 earned with 40 saved open three, so the saved
  // stars are not simply taken in place of the earned ones. The highest possible total is 225,
  // which makes 226 the first value out of range.
  const Case cases[] = {
      {100, 0, 1, 5}, {99, 0, 1, 4},   {50, 0, 5, 3},       {49, 0, 1, 2},
      {29, 0, 3, 3},   // the key stays as it was
      {20, 40, 1, 3},  // a saved game's stars count when they are more than those earned
      {40, 20, 1, 2}, {40, 226, 1, 2}, {40, INT_MAX, 1, 2}, {40, -5, 1, 2},  // no saved game holds those
  };
  compose();
  for (const Case& c : cases) {
    storeStars(c.stars);
    // Both keys are written anew for each row, because ShowWorlds() may have changed the open
    // worlds in the row before.
    PlayerPrefManager::setIntVal(StoreManager::SavedGameCoins, c.saved);
    PlayerPrefManager::setIntVal(PlayerPrefManager::levels_Wa_Unlocked, c.before);
    menu->ShowWorlds();
    EXPECT_EQ(PlayerPrefManager::getIntVal(PlayerPrefManager::levels_Wa_Unlocked, 0), c.after) << c.stars;
    // The stored number counts open worlds from 1 and the row's position counts from 0, so five
    // open worlds face position 4.
    EXPECT_EQ(swipe->currentValue, c.after - 1) << c.stars;
  }
}

TEST_F(MenuWorld, AThirdWorldShortOfFiftyStarsSaysWhatOpensIt) {
  compose();
  // The two counts stand on either side of the limit: 49 still shows the hint on two lines, and 50
  // shows the world's own count on one.
  for (auto [stars, text] : {std::pair{49, "Unlock with\n50 Stars"}, std::pair{50, "0/45"}}) {
    storeStars(stars);
    menu->ShowWorlds();
    engine.frame();
    EXPECT_EQ(worlds[2]->Star_text->text, text) << stars;
    EXPECT_EQ(worlds[2]->Star_text->lines() == 2, stars < 50) << stars;
  }
  EXPECT_FLOAT_EQ(worlds[2]->Star_text->characterSize, 1) << "a count is shown at the size composed";
  // Going back to 49 after 50 checks that the tile can change both ways, with the smaller count
  // bringing back the hint's character size. Those 49 stars are 45 in the first world and 4 in the
  // second, as the texts below show.
  storeStars(49);
  menu->ShowWorlds();
  EXPECT_FLOAT_EQ(worlds[2]->Star_text->characterSize, selectingWorld::kUnlockCharacterSize);
  EXPECT_EQ(worlds[0]->Star_text->text, "45/45");
  EXPECT_EQ(worlds[1]->Star_text->text, "4/45");
  EXPECT_TRUE(world(3).find("Lock_N_Unlock")->activeSelf());
  EXPECT_FALSE(world(2).find("Lock_N_Unlock")->activeSelf());
}

TEST_F(MenuWorld, ALockedWorldSaysWhatOpensItOnTwoLinesInEveryLanguage) {
  std::ifstream file(std::string(SCREE_ASSETS) + "/lang/MultiLanguage.txt", std::ios::binary);
  std::ostringstream table;
  table << file.rdbuf();
  // The languages get a composition of their own, closed before compose() opens the next, so the
  // two do not nest.
  engine.beginComposition();
  auto& languages = engine.create("Languages").add<languageSetup>();
  languages.tableText = table.str();
  engine.endComposition();
  compose();
  storeStars(49);
  // The fixed number keeps the loop below from passing with nothing to check if the list came out
  // empty.
  ASSERT_EQ(languages.languagesList.size(), 10u);
  for (const std::string& language : languages.languagesList) {
    languages.setLanguage(language);
    menu->ShowWorlds();
    engine.frame();
    const eng::WorldText& shown = *worlds[2]->Star_text;
    EXPECT_EQ(shown.lines(), 2) << language;
    EXPECT_NE(shown.text.find("50"), std::string::npos) << language;
    EXPECT_EQ(shown.text.find('_'), std::string::npos) << language;
  }
  languages.setLanguage("english");  // its texts are static: the next test finds them as usual
}

TEST_F(MenuWorld, LevelTilesLockPastTheWorldsKeyButNeverTheFirst) {
  compose();
  for (int key : {4, 0}) {
    PlayerPrefManager::setIntVal(StoreManager::LevelsData[0], key);
    menu->ShowLevels();
    // With a key of 4, tiles 5 to 15 are locked. With a key of 0 the first level still counts as
    // open, so tiles 2 to 15 are.
    const int open = std::max(key, 1);
    for (int n = 1; n <= QZ_Menu::kLevels; ++n) {
      EXPECT_EQ(levels[static_cast<size_t>(n - 1)]->isLocked, n > open) << key << " " << n;
      // A locked tile's lock is turned half round z and an open one's half round y. These two
      // poses are themselves 180 degrees apart, so the small tolerance cannot take one for the
      // other.
      const vec3 pose = n > open ? vec3(0, 0, 180) : vec3(0, 180, 0);
      EXPECT_LT(degreesApart(lock(n).local().rotation, eng::euler(pose)), kSameTurn) << key << " " << n;
    }
  }
}

TEST_F(MenuWorld, AfterNextOnlyTheNewestLevelsLockTurnsOpenAfterASecond) {
  PlayerPrefManager::setIntVal(StoreManager::LevelsData[0], 4);
  QZ_Menu::isNextLevelClicked = true;
  compose();  // a return from a level's "Next" opens the level carousel
  EXPECT_TRUE(menu->isLevelSelection);
  // The flag is used up by the first showing, which is why the second half of this test has to set
  // it again.
  EXPECT_FALSE(QZ_Menu::isNextLevelClicked);
  // The newest open level is the one whose number equals the stored key, here 4. Its lock alone
  // has a tween waiting.
  for (int n = 1; n <= QZ_Menu::kLevels; ++n) EXPECT_EQ(eng::tween::count(lock(n)), n == 4 ? 1 : 0) << n;
  seconds(0.9f);
  EXPECT_LT(degreesApart(lock(4).local().rotation, eng::euler(0, 0, 180)), kSameTurn)
      << "closed while it waits";
  // This brings the time to 2.2 seconds, enough for the wait of a second and the turn after it.
  seconds(1.3f);
  EXPECT_LT(degreesApart(lock(4).local().rotation, eng::euler(0, 180, 0)), 0.5f) << "and open after it";

  // With the last level already reached, the flag starts no turn on any lock. The check also needs
  // the fourth lock's earlier tween to be gone.
  PlayerPrefManager::setIntVal(StoreManager::LevelsData[0], 15);
  QZ_Menu::isNextLevelClicked = true;
  menu->ShowLevels();
  for (int n = 1; n <= QZ_Menu::kLevels; ++n) EXPECT_EQ(eng::tween::count(lock(n)), 0) << n;
}

TEST_F(MenuWorld, ATilesStarsFollowItsCharacterOfTheWorldsString) {
  struct Case {
    char mark;
    int shown;
  };
  const Case cases[] = {{'0', 0}, {'1', 1}, {'2', 2}, {'3', 3}, {'7', 0}};
  compose();
  // World 2 has the string at index 1, and the mark is put in as its third character, so the tile
  // to look at is levels[2], Level_3. A mark above 3, such as '7', shows no star at all.
  SelectWorld_TW::selectedWorld = 2;
  for (const Case& c : cases) {
    PlayerPrefManager::setStrVal(StoreManager::LevelStarsData[1],
                                 std::string("00") + c.mark + "000000000000");
    menu->ShowLevels();
    LoadLevel& tile = *levels[2];
    EXPECT_EQ(tile.StarCount, c.shown) << c.mark;
    for (int s = 1; s <= 3; ++s)
      EXPECT_EQ(tile.object().find("Star" + std::to_string(s))->activeSelf(), s <= c.shown) << c.mark << s;
  }
}

TEST_F(MenuWorld, StoredNumbersOutOfRangeAreReadWithinIt) {
  compose();
  struct Case {
    int level, worlds;
    int front, facing;  // the level in front, the world the row faces
  };
  // No stars are stored here, and a count below thirty leaves the number of open worlds as it is,
  // so the odd values reach the row unchanged. A level of 40 is read as 15 and -2 as 1; nine
  // worlds are read as five, position 4, and none as one, position 0.
  const Case cases[] = {{40, 9, 15, 4}, {-2, 0, 1, 0}, {15, 5, 15, 4}};
  for (const Case& c : cases) {
    PlayerPrefManager::setIntVal(StoreManager::LevelsData[0], c.level);
    PlayerPrefManager::setIntVal(PlayerPrefManager::levels_Wa_Unlocked, c.worlds);
    menu->ShowWorlds();
    EXPECT_EQ(swipe->currentValue, c.facing) << c.worlds;
    menu->ShowLevels();
    EXPECT_EQ(menu->UnlockLevelNo, c.front) << c.level;
    EXPECT_LT(degreesApart(menu->All_Levels->rotation(),
                           eng::euler(menu->LevelPosi[static_cast<size_t>(c.front - 1)])),
              kSameTurn)
        << c.level;
  }
}

TEST_F(MenuWorld, AWorldRowFirstShownByTheCarouselFacesTheNewestOpenWorld) {
  PlayerPrefManager::setIntVal(PlayerPrefManager::levels_Wa_Unlocked, 2);
  // The lambda captures by reference and runs inside compose(), so `swipe` and `worlds` are
  // already set when it reads them.
  dressWorlds = [&](Object& worldRow) {
    auto& layout = worldRow.add<Example3DObjectCharacter>();
    layout.swipeCtrl = swipe;
    for (selectingWorld* w : worlds) layout.obj.push_back(&w->object());
    worldRow.setActive(false);  // composed hidden: the row starts when the carousel shows it
  };
  compose();
  menu->ShowWorlds();
  // The smoothed value follows currentValue over time, so it gets three seconds to settle on 1,
  // the second world's position.
  seconds(3);
  EXPECT_EQ(swipe->currentValue, 1);
  EXPECT_NEAR(swipe->smoothValue.x, 1, 1e-3f);
}

// With no stars stored, ShowWorlds() leaves the five open worlds alone, so none is locked. No
// layout is added to the row, so the tiles keep their composed places in front of the camera.
struct TileTaps : MenuWorld {
  TileTaps() {
    PlayerPrefManager::setIntVal(PlayerPrefManager::levels_Wa_Unlocked, 5);
    compose();
    menu->ShowWorlds();
  }
};

TEST_F(TileTaps, APressAndReleaseInPlaceChoosesTheWorldAMomentLater) {
  tap(world(2));
  EXPECT_TRUE(QZ_Menu::directClick);
  EXPECT_EQ(SelectWorld_TW::selectedWorld, 1) << "not before the tap's wait";
  // The extra 0.05 seconds are three frames past the wait, so the choice does not hang on the
  // exact frame in which it ends.
  seconds(CarouselTile::kTapWait + 0.05f);
  EXPECT_EQ(SelectWorld_TW::selectedWorld, 2);
  EXPECT_TRUE(menu->isLevelSelection);
  EXPECT_TRUE(menu->All_Levels->activeSelf());
  EXPECT_FALSE(menu->All_Worlds->activeSelf());
}

TEST_F(TileTaps, ADragThatTurnsTheCarouselChoosesNothing) {
  press(world(2));
  // Five moves of 10 px turn the carousel far enough to clear directClick, and the release that
  // follows must not count as a tap, even after a full second.
  for (int i = 0; i < 5; ++i) moveBy(10);  // 0.35 degrees a frame
  EXPECT_FALSE(QZ_Menu::directClick);
  release();
  seconds(1);
  EXPECT_EQ(SelectWorld_TW::selectedWorld, 1);
  EXPECT_TRUE(menu->isWorldSelection);
}

TEST_F(TileTaps, APressThatStopsACoastingCarouselIsATap) {
  // A y of 700 from the bottom is 20 px below the top edge, so this drag starts without pressing a
  // tile.
  pressAt({640, 700});  // over no tile
  for (int i = 0; i < 5; ++i) moveBy(-10);
  release();
  EXPECT_GT(std::abs(menu->offset), QZ_Menu::kDragTurn) << "the carousel coasts";
  EXPECT_FALSE(QZ_Menu::directClick);
  // The drag left directClick false. The new press has to stop the carousel and also make the
  // click count again, or world 4 would not be chosen.
  tap(world(4));
  EXPECT_FLOAT_EQ(menu->offset, 0) << "the press stopped it";
  seconds(CarouselTile::kTapWait + 0.05f);
  EXPECT_EQ(SelectWorld_TW::selectedWorld, 4);
}

TEST_F(TileTaps, ALockedWorldTakesNoTap) {
  PlayerPrefManager::setIntVal(PlayerPrefManager::levels_Wa_Unlocked, 2);
  // The fixture has shown the row with five open worlds, so the tiles are checked again after the
  // key changes to 2. World 3 is then the first locked one.
  menu->CheckWorld();
  tap(world(3));
  seconds(1);
  EXPECT_EQ(SelectWorld_TW::selectedWorld, 1);
}

TEST_F(TileTaps, ATappedLevelChoosesItAndOpensTheUpgradeStage) {
  // Five open levels make Level_3 tappable, and it is also the one level tile with a collider. The
  // key is set before the world is tapped because the tiles take their locks when the ring is
  // shown.
  PlayerPrefManager::setIntVal(StoreManager::LevelsData[0], 5);
  tap(world(1));
  seconds(2);  // the camera's approach to the ring
  tap(levels[2]->object());
  seconds(CarouselTile::kTapWait + 0.05f);
  // The chosen level is kept counting from 0, so Level_3 is stored as 2.
  EXPECT_EQ(LevelsManager::levelToLoad, 2);
  EXPECT_TRUE(menu->Upgrade_Stage->activeSelf());
  EXPECT_FALSE(menu->All_Levels->activeSelf());
  EXPECT_FALSE(LevelSelection::obj->object().activeSelf());
  EXPECT_EQ(camera->position(), menu->UPCamPosi->position());
  EXPECT_FLOAT_EQ(camera->get<eng::Camera>()->fieldOfView, QZ_Menu::kUpgradeFieldOfView);
}

TEST_F(MenuWorld, OpeningTheWorldsDuringTheFlightStopsItAndItsLastStep) {
  QZ_Menu::isFromNextscene = false;
  compose();
  EXPECT_TRUE(QZ_Menu::isFromNextscene);
  seconds(6);  // past the cut to the title: the glide down to the menu and its last step wait
  EXPECT_GT(eng::tween::count(*camera), 0);
  menu->ShowWorlds();
  EXPECT_EQ(eng::tween::count(*camera), 0);
  // The flight would have ended about ten seconds after it began. Waiting until twelve shows that
  // no step of it is left to move the camera or bring the menu back.
  seconds(6);
  EXPECT_EQ(camera->position(), menu->World_posi->position());
  EXPECT_TRUE(menu->All_Worlds->activeSelf());
  EXPECT_FALSE(menu->Menu_Set->activeSelf());
}

TEST_F(MenuWorld, TheFlightEndsInTheMenusPose) {
  QZ_Menu::isFromNextscene = false;
  compose();
  // The checks fall at 3.1, 5.1 and 10.2 seconds, each just after a step of the flight: the cut to
  // the third bike pose, the swap of the bikes, and the arrival at the menu.
  seconds(3.1f);
  EXPECT_EQ(camera->position(), menu->Bike_Cam_pos3->position());
  EXPECT_TRUE(menu->Anim_bike->activeSelf());
  seconds(2);
  EXPECT_FALSE(menu->Anim_bike->activeSelf());
  EXPECT_TRUE(menu->Menu_Bike->activeSelf());
  EXPECT_FALSE(menu->Pipe_Water->activeSelf());
  seconds(5.1f);
  EXPECT_EQ(camera->position(), menu->MenuPosi->position());
  EXPECT_EQ(eng::tween::count(*camera), 0);
}

struct ButtonClicks : MenuWorld {
  static constexpr int kRate = 48000;  // Hz
  eng::AudioSource* click = nullptr;

  // The base fixture's constructor does not compose, so the sound manager can be set up first and
  // is there when the menu starts.
  ButtonClicks() {
    SoundManager::ismutemusic = false;
    engine.beginComposition();
    Object& sounds = engine.create("SoundManager");
    auto& manager = sounds.add<SoundManager>();
    manager.PlayMusicDefault = false;
    click = &sounds.addChild("Button").add<eng::AudioSource>();
    // One second of sound outlasts the two frames of a tap, so a click that was started is still
    // playing when it is checked.
    click->clip = eng::AudioClip::fromSamples(std::vector<float>(kRate, 0.1f), 1, kRate, "click");
    manager.Btnsound = &click->object();
    engine.endComposition();
    compose();
  }
};

TEST_F(ButtonClicks, EveryButtonClicksButTheWayBackFromTheWorlds) {
  const std::pair<const char*, bool> buttons[] = {
      {"playBtn", true}, {"Ride", true}, {"Next_Bike", true}, {"Prev_Bike", true}, {"Wrld_Back", false}};
  for (auto [name, clicks] : buttons) {
    // At z -5 the button stands between the camera at -10 and the tiles at 0, so the press meets
    // it first.
    Object& button = pose(name, {0, 0, -5});  // before the world tiles
    collider(button);
    button.add<OnMouseDowns>();
    // An earlier button may have moved the camera, so each pass puts it back where this button can
    // be seen and pressed.
    menu->MoveCam(*menu->World_posi);
    QZ_Menu::directClick = false;
    // The click of the button before may still be sounding, and would be taken for one from this
    // button. The last row expects silence and depends on this.
    click->stop();
    tap(button);
    EXPECT_EQ(click->isPlaying(), clicks) << name;
    EXPECT_TRUE(QZ_Menu::directClick) << name;
    // The next button is placed at the same spot, so this one must be out of the way.
    button.setActive(false);
  }
}

TEST_F(ButtonClicks, PlayOpensTheWorldsAndTheWayBackReturnsToTheMenu) {
  // The order matters: the second button leaves the worlds that the first one opened.
  for (auto [name, worldsShown] : {std::pair{"playBtn", true}, std::pair{"Wrld_Back", false}}) {
    Object& button = pose(name, {0, 0, -5});
    collider(button);
    button.add<OnMouseDowns>();
    menu->MoveCam(*menu->World_posi);
    tap(button);
    EXPECT_EQ(menu->All_Worlds->activeSelf(), worldsShown) << name;
    EXPECT_EQ(menu->Menu_Set->activeSelf(), !worldsShown) << name;
    // The carousel's page comes and goes with it: its banner must not stay over the menu.
    EXPECT_EQ(WolrdSelection::obj->object().activeSelf(), worldsShown) << name;
    button.setActive(false);
  }
}

}  // namespace
