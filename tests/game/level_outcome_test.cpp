// A level's outcome: fails, the resume offer, the finish, its stars, coins and unlocks, and skips.
#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "engine/store/preferences.h"
#include "engine/ui/widget.h"
#include "game/level/game_controller.h"
#include "game/level/level_complete_page.h"
#include "game/level/level_fail_page.h"
#include "game/level/levels_manager.h"
#include "game/level/skip_level_page.h"
#include "game/menus/back_nav_controller.h"
#include "game/menus/daily_challenge.h"
#include "game/menus/level_selection.h"
#include "game/menus/select_world.h"
#include "game/progress/store_manager.h"

namespace {

/// A level scene with its hub and its pages, every static as a fresh run has it.
struct LevelFixture : ::testing::Test {
  // The engine is a member, so each test gets a fresh one and the pointers below point into it
  // without owning anything.
  eng::Engine engine{{.faultsAreFatal = true}};
  GameController* hub = nullptr;
  LevelComplte_Tarnwick* complete = nullptr;
  Levelfail* fail = nullptr;
  SkipLevel_TW* skip = nullptr;
  eng::Object* offer = nullptr;

  // Statics outlive a fixture, so the ones these tests read are set here before the scene is
  // built. Fails lower the entries of levelscores, so they are copied back from fixedscores;
  // without that, a test's result would depend on which tests ran before it.
  LevelFixture() {
    GameController::savepoint = GameController::kNoSavepoint;
    GameController::levelscores = GameController::fixedscores;
    GameController::isLevelCompleted = false;
    LevelComplte_Tarnwick::StarCount = 3;
    LevelSelection_Tarnwick::SelectedLevel = 0;
    LevelsManager::levelToLoad = 0;
    SelectWorld_TW::selectedWorld = 1;
    DailyChallangePage_TW::isDailyChalLevelPlaying = false;
    StoreManager::totalCoins = 5000;
    BackNavController::pageNavigationStr.clear();
    BackNavController::Totalobjs.clear();
    for (const char* scene : {"MainMenu", "InGameNew"}) engine.registerScene(scene, [](eng::Engine&) {});

    eng::Object& canvas = engine.create("Pages");
    canvas.add<eng::ui::Canvas>();
    hub = &engine.create("GameController").add<GameController>();
    complete = &page<LevelComplte_Tarnwick>(canvas, "LevelCompletePage");
    fail = &page<Levelfail>(canvas, "LevelFailPage");
    fail->levelFail_TWRef = &fail->object().add<LevelFail_Tarnwick>();
    skip = &page<SkipLevel_TW>(canvas, "SkipPage");
    skip->gameControllerRef = hub;
    skip->levelCompRef = complete;
    skip->_levelFailRef = fail;
    offer = &canvas.addChild("ResumeOffer");
    offer->setActive(false);
    // The hub reaches its pages through these pointers, so they are set before the first frame
    // runs.
    hub->levelFailRef = fail;
    hub->lvlCompleteScriptRef = complete;
    hub->WatchVideoPopup = offer;
    engine.frame();
  }
  // Adds the component while the new object is still active and then switches the object off. The
  // pages thus start closed, and a test can tell from activeSelf() whether the game opened one.
  template <class P>
  P& page(eng::Object& canvas, const char* name) {
    eng::Object& o = canvas.addChild(name);
    auto& p = o.add<P>();
    o.setActive(false);
    return p;
  }
  // Runs whole frames, counting sixty to the second: 2 gives 120. Adding 0.5 rounds to the nearest
  // frame, so a product that lands just under a whole number loses none.
  void seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) engine.frame();
  }
  eng::Preferences& prefs() { return engine.prefs(); }
  // Reports the finish and then runs two seconds of frames, so what the completion does over later
  // frames is done before a test looks.
  void finish() {
    GameController::NotifyLevelComplete({100, 2, 0});
    seconds(2);
  }
};

TEST_F(LevelFixture, FinalFailsLowerTheLevelsScoreToHalfAndTheStarsToOne) {
  // The score of level index 0 falls by 100 a fail and stops at 500, so the fifth and sixth
  // entries are equal. The stars start at 3 and stop at 1 from the second fail on.
  const int expectedScores[] = {900, 800, 700, 600, 500, 500};
  const int expectedStars[] = {2, 1, 1, 1, 1, 1};
  for (int i = 0; i < 6; ++i) {
    hub->WantedLevelFail();
    EXPECT_EQ(GameController::levelscores[0], expectedScores[i]) << "after fail " << i + 1;
    EXPECT_EQ(LevelComplte_Tarnwick::StarCount, expectedStars[i]) << "after fail " << i + 1;
  }
  // SelectedLevel picks the entry that a fail lowers. The floor belongs to the level: 750 here
  // against 500 above, and ten fails do not go below it.
  LevelSelection_Tarnwick::SelectedLevel = 1;
  for (int i = 0; i < 10; ++i) hub->WantedLevelFail();
  EXPECT_EQ(GameController::levelscores[1], 750);
}

TEST_F(LevelFixture, ACrashBehindASavePointOffersTheResumeAndDecliningClearsIt) {
  GameController::NotifyLevelFail();
  engine.frame();
  EXPECT_TRUE(fail->object().activeSelf());
  EXPECT_FALSE(offer->activeSelf());
  EXPECT_EQ(hub->Gamestatus, "Levelfail");

  // Closed by hand, so that the check after the second crash shows that the page was not opened
  // again.
  fail->object().setActive(false);
  GameController::savepoint = {40, 3, 0};
  GameController::NotifyLevelFail();
  EXPECT_TRUE(offer->activeSelf());
  EXPECT_FALSE(fail->object().activeSelf());
  // Declining the offer goes through the same call as a final fail: it closes the offer, opens the
  // fail page and drops the save point.
  hub->WantedLevelFail();
  EXPECT_FALSE(offer->activeSelf());
  EXPECT_TRUE(fail->object().activeSelf());
  EXPECT_EQ(GameController::savepoint, GameController::kNoSavepoint);
}

TEST_F(LevelFixture, AWreckThatSlidesThroughTheFinishAfterTheFailCompletesNothing) {
  GameController::NotifyLevelFail();
  finish();
  EXPECT_FALSE(complete->object().activeSelf());
  EXPECT_FALSE(GameController::isLevelCompleted);
  // A missing key shows that no balance was written at all, not even an unchanged one.
  EXPECT_FALSE(prefs().hasKey("totalCoins_TW"));
}

TEST_F(LevelFixture, AFinishPaysStoresTheStarsUnlocksTheNextLevelAndLatches) {
  prefs().setString("LevelStarsData1", "000000000000000");
  prefs().setInt("QzLevelData1", 1);
  finish();
  EXPECT_TRUE(complete->object().activeSelf());
  EXPECT_EQ(hub->Gamestatus, "Levelcomplete");
  // The 5000 coins set by the fixture plus 1000 for this finish.
  EXPECT_EQ(prefs().getInt("totalCoins_TW"), 6000);
  EXPECT_EQ(prefs().getString("LevelStarsData1"), "300000000000000");
  EXPECT_EQ(prefs().getInt("QzLevelData1"), 2);
  EXPECT_EQ(prefs().getInt("totalScore_TW"), 1000);
  // A second contact changes nothing.
  GameController::NotifyLevelComplete({100, 2, 0});
  // As long a wait as after the first contact, so a second payment that came late would show too.
  seconds(2);
  EXPECT_EQ(prefs().getInt("totalCoins_TW"), 6000);
  EXPECT_EQ(prefs().getInt("totalScore_TW"), 1000);
}

// The kept digit is the larger of the stored and the new count. Read as a number, '9' would beat
// three stars and stay for good; counted as none, it gives way to '3'.
TEST_F(LevelFixture, TheStarDigitKeepsTheBestResult) {
  struct Case {
    char stored;
    int stars;
    char kept;
  };
  const Case cases[] = {{'0', 3, '3'},
                        {'2', 3, '3'},
                        {'0', 2, '2'},
                        {'1', 2, '2'},
                        {'3', 2, '3'},
                        {'0', 1, '1'},
                        {'2', 1, '2'},
                        // what is no count of stars counts none, and the finish writes over it
                        {'9', 3, '3'},
                        {'x', 1, '1'},
                        {'-', 2, '2'}};
  for (const Case& c : cases) {
    prefs().setString("LevelStarsData1", std::string(1, c.stored) + "00000000000000");
    LevelComplte_Tarnwick::StarCount = c.stars;
    complete->ShowStarsData();
    EXPECT_EQ(prefs().getString("LevelStarsData1")[0], c.kept) << c.stored << " with " << c.stars << " stars";
  }
}

TEST_F(LevelFixture, TheHighestOpenLevelRisesOnlyFromTheNewestAndNeverPastFifteen) {
  // The level is an index from 0, while open and after count from 1. Index 4 is the fifth level,
  // the newest of 5 open, so 6 follows; index 2 is the third and leaves 5 alone. Index 14 is the
  // fifteenth and has no successor.
  struct Case {
    int level, open, after;
  };
  const Case cases[] = {{14, 15, 15}, {13, 14, 15}, {2, 5, 5}, {4, 5, 6}};
  for (const Case& c : cases) {
    LevelsManager::levelToLoad = c.level;
    prefs().setInt("QzLevelData1", c.open);
    // Each case opens a page of its own, so nothing that an earlier page has already done can
    // affect it.
    eng::Object& fresh = complete->object().parent()->addChild("Again");
    auto& again = fresh.add<LevelComplte_Tarnwick>();
    fresh.setActive(false);
    again.Open();
    engine.frame();
    EXPECT_EQ(prefs().getInt("QzLevelData1"), c.after)
        << "level " << c.level + 1 << " with " << c.open << " open";
  }
}

// Here SelectedLevel is compared with the counter directly: 4 against 4 is a first clear, which
// pays 2000 and raises the counter to 5. On the repeat, 4 no longer matches 5, so nothing is paid.
TEST_F(LevelFixture, TheOldCounterPaysAFirstClearOnceAndNotInTheDailyChallenge) {
  prefs().setInt("levelsUnlocked_TW", 4);
  LevelSelection_Tarnwick::SelectedLevel = 4;
  hub->UnlockNextLevel();
  EXPECT_EQ(prefs().getInt("totalCoins_TW"), 7000);
  EXPECT_EQ(prefs().getInt("levelsUnlocked_TW"), 5);
  hub->UnlockNextLevel();
  EXPECT_EQ(prefs().getInt("totalCoins_TW"), 7000);

  prefs().setInt("levelsUnlocked_TW", 15);
  LevelSelection_Tarnwick::SelectedLevel = 15;
  hub->UnlockNextLevel();
  EXPECT_EQ(prefs().getInt("levelsUnlocked_TW"), 15);

  SelectWorld_TW::selectedWorld = 2;
  prefs().setInt("levelsUnlocked_WB", 3);
  LevelSelection_Tarnwick::SelectedLevel = 3;
  // Level 3 against a counter of 3 would match as in the first call, but the daily challenge
  // leaves the counter alone. The coin check at the end also covers the clear of level 15, which
  // paid nothing.
  DailyChallangePage_TW::isDailyChalLevelPlaying = true;
  hub->UnlockNextLevel();
  EXPECT_EQ(prefs().getInt("levelsUnlocked_WB"), 3);
  EXPECT_EQ(prefs().getInt("totalCoins_TW"), 7000);
}

TEST_F(LevelFixture, ASkipCostsTenThousandAndOpensTheNextLevelOnlyWhereThereIsOne) {
  prefs().setInt("QzLevelData1", 1);
  // One coin short of the price: neither the balance nor the open level may change.
  prefs().setInt("totalCoins_TW", 9999);
  skip->SkipLevel();
  EXPECT_EQ(prefs().getInt("totalCoins_TW"), 9999);
  EXPECT_EQ(prefs().getInt("QzLevelData1"), 1);

  // Exactly the price is enough and leaves zero.
  prefs().setInt("totalCoins_TW", 10000);
  skip->SkipLevel();
  EXPECT_EQ(prefs().getInt("totalCoins_TW"), 0);
  EXPECT_EQ(prefs().getInt("QzLevelData1"), 2);
  EXPECT_EQ(prefs().getString("LevelStarsData1", "none"), "none");  // no stars for a skip

  // An older level: a skip would open nothing, so it is not offered and costs nothing.
  prefs().setInt("totalCoins_TW", 20000);
  // The level to load is still index 0, the first, while two are now open, so the refusal comes
  // from the level and not from the balance of 20000.
  EXPECT_FALSE(SkipLevel_TW::worthSkipping());
  skip->SkipLevel();
  EXPECT_EQ(prefs().getInt("totalCoins_TW"), 20000);
}

}  // namespace

namespace {

TEST(LevelBuild, TheReportedLevelNumberCountsFifteenAWorldAndNoneOutsideTheFive) {
  struct Case {
    int world, index, absolute;
  };
  // Fifteen for each world before this one, plus the index, plus one: world 2 with index 4 gives
  // 15 + 4 + 1 = 20, and the last level of world 5 gives 75. Worlds 0 and 6 lie just outside the
  // range and give 0, which no real level has.
  const Case cases[] = {{1, 0, 1}, {2, 4, 20}, {5, 14, 75}, {0, 3, 0}, {6, 0, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(LevelsManager::absoluteLevel(c.world, c.index), c.absolute) << c.world << "-" << c.index;
}

}  // namespace
