// The daily timers: a claim at once, then one a full day after the last, eight in all, the amounts
// in the order of their table, and nothing paid twice.
#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "engine/store/preferences.h"
#include "engine/time/wall_clock.h"
#include "game/progress/daily_bonus_timer.h"

namespace {

// Sets the engine's wall clock to chosen moments and checks what the daily timers pay, how many
// claims they count and which time they store. The timers are called through static functions and
// keep their state in the engine's preferences, so a test can also plant a stored state by writing
// the keys itself. With a new engine for each test, no claim carries over from one to the next.
struct DailyBonus : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};
  // The parse result is dereferenced unchecked, so `when` has to be a readable time. Unreadable
  // ones are tested through the preferences instead.
  void at(const char* when) { engine.clock().set(*eng::WallClock::parse(when), nullptr); }
};

TEST_F(DailyBonus, TheFirstClaimIsDueAtOnceAndTheNextAFullDayAfterTheLast) {
  at("2026-03-01T09:30:00");
  // Checking reports the amount due without claiming it, which is why the claim below still pays
  // 500.
  EXPECT_EQ(DailyBonusTimer::CheckDailyCoins(), 500);
  EXPECT_EQ(RCCoins::CheckDailyCoins(), 1000);
  EXPECT_EQ(DailyBonusTimer::AddDailyCoins(), 500);
  EXPECT_EQ(DailyBonusTimer::GetCurrentDay(), 1);
  EXPECT_EQ(DailyBonusTimer::AddDailyCoins(), 0) << "a second claim in the same second";
  EXPECT_EQ(DailyBonusTimer::GetCurrentDay(), 1) << "and the count stays";
  at("2026-03-02T09:29:00");
  EXPECT_EQ(DailyBonusTimer::CheckDailyCoins(), 0) << "23 h 59 min later";
  at("2026-03-02T09:30:00");
  EXPECT_EQ(DailyBonusTimer::AddDailyCoins(), 500);
  EXPECT_EQ(DailyBonusTimer::GetCurrentDay(), 2);
  EXPECT_EQ(RCCoins::GetCurrentDay(), 0) << "each timer keeps its own keys";
}

TEST_F(DailyBonus, TheEightDayPagePaysItsTableInOrderWhateverTheAbsenceAndThenNothing) {
  // Neighbouring times are at least 24 hours apart, so all nine visits are due by the clock. The
  // zero on the ninth therefore comes from the end of the table and not from a claim made too
  // early.
  const char* days[] = {"2026-03-01T08:00:00", "2026-03-02T08:00:00", "2026-03-10T08:00:00",  // a week away
                        "2026-03-11T09:00:00", "2026-03-12T09:00:00", "2026-03-13T09:00:00",
                        "2026-03-14T09:00:00", "2026-03-15T09:00:00", "2026-03-16T09:00:00"};
  int paid = 0;
  std::vector<int> amounts;
  for (const char* day : days) {
    at(day);
    amounts.push_back(RCCoins::AddDailyCoins());
    paid += amounts.back();
  }
  EXPECT_EQ(amounts, (std::vector<int>{1000, 2000, 2500, 3000, 3500, 4000, 4500, 5000, 0}));
  EXPECT_EQ(paid, 25500);
  EXPECT_EQ(RCCoins::GetCurrentDay(), 8);
}

TEST_F(DailyBonus, AClockSetBackPaysNothingUntilADayPastTheStoredClaim) {
  at("2026-03-05T12:00:00");
  ASSERT_EQ(DailyBonusTimer::AddDailyCoins(), 500);
  at("2026-03-01T12:00:00");
  // The time since the last claim is negative here and counts as less than a day.
  EXPECT_EQ(DailyBonusTimer::AddDailyCoins(), 0);
  // Exactly 24 hours after the claim of 5 March, the first moment at which the next one is due.
  at("2026-03-06T12:00:00");
  EXPECT_EQ(DailyBonusTimer::AddDailyCoins(), 500);
}

TEST_F(DailyBonus, AnUnreadableStoredTimeMakesTheNextAmountDueButNeverLowersTheCount) {
  at("2026-03-01T12:00:00");
  // Three stored claims point at the fourth entry of 1000, 2000, 2500, 3000.
  engine.prefs().setInt("BikeDay", 3);
  engine.prefs().setString("RCcoins", "Sunday, the first of March");
  // An unreadable time gives zero elapsed, yet the next claim still pays. Zero alone must
  // therefore not be taken for "claimed just now".
  EXPECT_EQ(RCCoins::GetFromLastTimer(), DailyClaims::Duration::zero());
  EXPECT_EQ(RCCoins::AddDailyCoins(), 3000) << "the fourth amount, not the first";
  EXPECT_EQ(RCCoins::GetCurrentDay(), 4);
  // The paid claim has replaced the unreadable text with the current time, so the one-day rule
  // applies again.
  EXPECT_EQ(RCCoins::AddDailyCoins(), 0) << "and the time now stored counts";
}

TEST_F(DailyBonus, EachStoredStateGivesItsClaimAndCount) {
  // Must differ from the counts used in the table, which include -3.
  constexpr int kAbsent = -99;
  constexpr const char* kLast = "2026-03-10T12:00:00";
  struct Case {
    const char* what;
    int count;         // stored claims, or kAbsent
    const char* last;  // stored last claim, or none
    const char* now;
    int paid;
    int countAfter;
  };
  // The stored count picks the amount: with 2 claims and a week's absence the third entry, 2500,
  // is paid and the count becomes 3. A count of 12 pays nothing and stays 12, while -3 is treated
  // as none, pays 1000 and becomes 1.
  const Case cases[] = {
      {"a new player", kAbsent, nullptr, kLast, 1000, 1},
      {"the same second", 1, kLast, kLast, 0, 1},
      {"a day less a minute", 1, kLast, "2026-03-11T11:59:00", 0, 1},
      {"a full day", 1, kLast, "2026-03-11T12:00:00", 2000, 2},
      {"a week away", 2, kLast, "2026-03-17T12:00:00", 2500, 3},
      {"a clock set back", 2, kLast, "2026-03-09T12:00:00", 0, 2},
      {"an unreadable time", 3, "Tuesday", kLast, 3000, 4},
      {"an unreadable time and no count", kAbsent, "12/03/2026 noon", kLast, 1000, 1},
      {"all eight claimed", 8, kLast, "2026-03-20T12:00:00", 0, 8},
      {"a count beyond the table", 12, kLast, "2026-03-20T12:00:00", 0, 12},
      {"a count below zero", -3, kLast, "2026-03-20T12:00:00", 1000, 1},
  };
  for (const Case& c : cases) {
    // Both keys are cleared first, because a row without a count or a time would otherwise inherit
    // what the row before it left.
    engine.prefs().deleteKey("BikeDay");
    engine.prefs().deleteKey("RCcoins");
    if (c.count != kAbsent) engine.prefs().setInt("BikeDay", c.count);
    if (c.last) engine.prefs().setString("RCcoins", c.last);
    at(c.now);
    // The check has to precede the claim, which changes the stored state; the two must agree on
    // the amount.
    EXPECT_EQ(RCCoins::CheckDailyCoins(), c.paid) << c.what;
    EXPECT_EQ(RCCoins::AddDailyCoins(), c.paid) << c.what;
    EXPECT_EQ(RCCoins::GetCurrentDay(), c.countAfter) << c.what;
    // A claim stores its time; no claim leaves the stored one as it was.
    const char* stored = c.paid > 0 ? c.now : c.last;
    if (stored) {
      EXPECT_EQ(engine.prefs().getString("RCcoins"), stored) << c.what;
    }
  }
}

TEST(RCCoinsLevelCoins, PayEachLevelsFirstCompletionOnceInOrder) {
  eng::Engine engine{{.faultsAreFatal = true}};
  EXPECT_EQ(RCCoins::AddLevelCoins(1), 1000);
  EXPECT_EQ(RCCoins::AddLevelCoins(1), 0);
  EXPECT_EQ(RCCoins::AddLevelCoins(2), 1500);
  // Going from level 2 to level 7 skips four levels, and the payment is still just one step up,
  // from 1500 to 2000.
  EXPECT_EQ(RCCoins::AddLevelCoins(7), 2000);
  // Level 5 has never been paid, but the best so far is 7, and a level must beat that to pay.
  EXPECT_EQ(RCCoins::AddLevelCoins(5), 0) << "below the best so far";
  EXPECT_EQ(RCCoins::AddLevelCoins(11), 2500);
}

}  // namespace
