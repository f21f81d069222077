// The daily challenge's timer: open at first, closed for a day once started, open again when its
// time has passed, with the time left written as the page shows it.
#include "game/progress/daily_challenge.h"

#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "engine/store/preferences.h"
#include "engine/time/wall_clock.h"
#include "engine/ui/label.h"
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

}  // namespace
