// The daily challenge's timer: open at first, closed for a day once started, open again when its
// time has passed, with the time left written as the page shows it.
#include "game/menus/daily_challenge.h"

#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "engine/store/preferences.h"
#include "engine/time/wall_clock.h"
#include "engine/ui/label.h"
#include "game/menus/level_selection.h"
#include "game/menus/menu_tarnwick.h"
#include "game/menus/select_world.h"
#include "game/progress/player_pref_manager.h"

namespace {

struct DailyChallenge : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};
  Daily_New* timer = nullptr;
  eng::ui::Text* text = nullptr;
  DailyChallenge() {
    DailyChallengeTimer::DailyChallangeActive = true;
    eng::Object& page = engine.create("Page");
    page.setActive(false);
    text = &page.add<eng::ui::Text>();
    timer = &page.add<Daily_New>();
    timer->timeTxt = text;
  }
  void at(const char* when) { engine.clock().set(*eng::WallClock::parse(when), nullptr); }
  /// The page shown, as the menu does: its timer checks as it is enabled.
  void show() {
    timer->object().setActive(false);
    timer->object().setActive(true);
  }
  std::string stored() { return engine.prefs().getString(Daily_New::kKey); }
};

TEST_F(DailyChallenge, OpenAtFirstThenClosedForADayOnceStartedThenOpenAgainWithTheNextDayStored) {
  at("2026-03-01T10:00:00");
  show();
  EXPECT_TRUE(DailyChallengeTimer::DailyChallangeActive) << "a new player's first challenge";
  timer->ValidateDailyTime();  // the challenge is started
  EXPECT_EQ(stored(), "2026-03-02T10:00:00");
  at("2026-03-01T10:00:02");
  show();
  EXPECT_FALSE(DailyChallengeTimer::DailyChallangeActive);
  EXPECT_EQ(text->text, "23:59:58");
  at("2026-03-03T11:00:00");  // 25 hours after the stored opening time
  show();
  EXPECT_TRUE(DailyChallengeTimer::DailyChallangeActive);
  EXPECT_EQ(stored(), "2026-03-04T11:00:00") << "a day after that validation";
  timer->ValidateDailyTime();  // started at once: closed again
  EXPECT_FALSE(DailyChallengeTimer::DailyChallangeActive);
}

TEST_F(DailyChallenge, TheTimeLeftIsWrittenWithoutLeadingZerosAndHalfAnHourStillCounts) {
  at("2026-03-01T10:00:00");
  PlayerPrefManager::setDateVal(Daily_New::kKey, *eng::WallClock::parse("2026-03-01T15:07:03"));
  show();
  EXPECT_EQ(text->text, "5:7:3");
  at("2026-03-01T14:37:03");
  show();
  EXPECT_FALSE(DailyChallengeTimer::DailyChallangeActive) << "30 minutes left";
  EXPECT_EQ(text->text, "0:30:0");
}

TEST_F(DailyChallenge, AnUnreadableOpeningTimeCountsAsNone) {
  at("2026-03-01T10:00:00");
  engine.prefs().setString(Daily_New::kKey, "next Tuesday");
  DailyChallengeTimer::DailyChallangeActive = false;
  show();
  EXPECT_TRUE(DailyChallengeTimer::DailyChallangeActive);
  timer->ValidateDailyTime();
  EXPECT_EQ(stored(), "2026-03-02T10:00:00");
}

/// The page with its timer on it, as the menu composes it, over a menu page.
struct ChallengePage : DailyChallenge {
  DailyChallangePage_TW* page = nullptr;
  Menu_Tarnwick* menu = nullptr;
  ChallengePage() {
    engine.beginComposition();
    menu = &engine.create("Menu").add<Menu_Tarnwick>();
    eng::Object& o = timer->object();
    page = &o.add<DailyChallangePage_TW>();
    page->dailyTimerRef = timer;
    page->YesPop = &o.addChild("YesPop");
    page->NoPop = &o.addChild("NoPop");
    page->levelTxt = &o.addChild("Level").add<eng::ui::Text>();
    engine.endComposition();
    DailyChallangePage_TW::isDailyChalLevelPlaying = false;
  }
  void seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) engine.frame();
  }
  /// The pop-up that shows once the page has decided.
  const char* popUp() {
    seconds(DailyChallangePage_TW::kCheckDelay + 0.05f);
    if (page->YesPop->activeSelf() == page->NoPop->activeSelf()) return "both or neither";
    return page->YesPop->activeSelf() ? "yes" : "no";
  }
};

TEST_F(ChallengePage, ThePickIsAmongTheWorldsLevelsFromTheFifthToTheOneBeforeItsLast) {
  struct Case {
    int levels;
    int lowest, highest;
  };
  // A world too short for that range offers any of its levels.
  const Case cases[] = {{15, 5, 13}, {7, 5, 5}, {6, 1, 6}, {3, 1, 3}, {1, 1, 1}};
  at("2026-03-01T10:00:00");
  for (const Case& c : cases) {
    page->levelsInWorld = c.levels;
    int lowest = 99, highest = 0;
    for (int i = 0; i < 200; ++i) {
      page->Open();
      EXPECT_EQ(LevelSelection_Tarnwick::SelectedLevel, page->dailyChalLevel);
      lowest = std::min(lowest, page->dailyChalLevel);
      highest = std::max(highest, page->dailyChalLevel);
    }
    EXPECT_EQ(lowest, c.lowest) << c.levels << " levels";
    EXPECT_EQ(highest, c.highest) << c.levels << " levels";
  }
}

TEST_F(ChallengePage, StartedOnceItShowsTheTimeLeftAndStartsNothingUntilItOpensAgain) {
  at("2026-03-01T10:00:00");
  SelectWorld_TW::selectedWorld = 3;
  page->Open();
  EXPECT_FALSE(menu->isMenuOpen()) << "the menu page makes way";
  EXPECT_EQ(SelectWorld_TW::selectedWorld, 1);
  EXPECT_STREQ(popUp(), "yes");
  page->OpenUpgrade();
  EXPECT_TRUE(DailyChallangePage_TW::isDailyChalLevelPlaying);
  EXPECT_EQ(stored(), "2026-03-02T10:00:00");
  page->OpenMenu();
  EXPECT_TRUE(menu->isMenuOpen());
  EXPECT_FALSE(page->object().activeSelf());

  DailyChallangePage_TW::isDailyChalLevelPlaying = false;
  at("2026-03-01T10:00:02");
  page->Open();
  EXPECT_STREQ(popUp(), "no");
  EXPECT_EQ(text->text, "23:59:58");
  page->OpenUpgrade();  // the Enter key while it is closed
  EXPECT_FALSE(DailyChallangePage_TW::isDailyChalLevelPlaying);
  EXPECT_EQ(stored(), "2026-03-02T10:00:00");

  page->Close();
  at("2026-03-02T10:00:01");
  page->Open();
  EXPECT_STREQ(popUp(), "yes");
}

}  // namespace
