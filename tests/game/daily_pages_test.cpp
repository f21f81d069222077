// The two daily coin pages: their calendars, one payment a claim however often it is tapped, the
// claimed animation, and a page that opens whole again after it.
#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/store/preferences.h"
#include "engine/time/wall_clock.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/menus/daily_bonus_pages.h"
#include "game/menus/menu_tarnwick.h"
#include "game/progress/player_pref_manager.h"
#include "game/progress/store_manager.h"
#include "tests/game/log_capture.h"

namespace {

// Builds the two daily coin pages in code, opens them against a chosen clock and stored claims,
// and checks the tiles, the coin balance and the moment the page closes. The fixture's builders
// wire the tiles, texts and buttons and leave the page inactive. A test therefore sets the clock
// and the preferences first, then shows the page and runs a frame before it looks at it. Coins and
// claims live in stores outside the page, so they persist when it closes and reopens.
constexpr int kDays = 8;
// The marked day is found by exact comparison with this colour, so no other calendar state may use
// it.
const eng::vec4 kNext{1, 0.8f, 0.1f, 1};

struct DailyPages : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};
  gametest::LogCapture log;
  std::shared_ptr<eng::Texture> lock =
      std::make_shared<eng::Texture>(eng::Image::solid({1, 1}, {0, 0, 0, 1}));
  // The two textures are compared by pointer, so their pixels don't matter as long as they are
  // separate objects.
  std::shared_ptr<eng::Texture> coin =
      std::make_shared<eng::Texture>(eng::Image::solid({2, 1}, {1, 1, 0, 1}));

  void at(const char* when) { engine.clock().set(*eng::WallClock::parse(when), nullptr); }
  void seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) engine.frame();
  }
  static CalendarColours colours() { return {.next = kNext}; }

  // `d` counts from zero, while the object names and the failure messages count days from one.
  dailyBonusObj_TW& day(eng::Object& parent, int d) {
    eng::Object& o = parent.addChild("Day" + std::to_string(d + 1));
    auto& tile = o.add<dailyBonusObj_TW>();
    tile.thisImg = &o.add<eng::ui::Image>();
    tile.tick = &o.addChild("Tick").add<eng::ui::Image>();
    tile.icon = &o.addChild("Icon").add<eng::ui::Image>();
    tile.dayText = &o.addChild("Day").add<eng::ui::Text>();
    return tile;
  }
  DailyBonus& bonusPage() {
    engine.beginComposition();
    eng::Object& o = engine.create("DailyBonusPage");
    auto& page = o.add<DailyBonus>();
    page.colours = colours();
    page.Lock = lock;
    page.Unlcok = coin;
    for (int d = 0; d < kDays; ++d) page.GiftBox.emplace_back(&day(o, d));
    page.RewardMoneyText = &o.addChild("Won").add<eng::ui::Text>();
    page.BonusDiplayAmount = &o.addChild("Amount");
    page.ClaimButton = &o.addChild("ClaimBtn").add<eng::ui::Button>().object();
    // The page is left inactive as composition ends, so the test chooses when it is first shown.
    o.setActive(false);
    engine.endComposition();
    return page;
  }
  DailyBonus_TW& rewardsPage() {
    engine.beginComposition();
    eng::Object& o = engine.create("DailyRewardsPage");
    auto& page = o.add<DailyBonus_TW>();
    page.colours = colours();
    for (int d = 0; d < kDays; ++d) page.objects.emplace_back(&day(o, d));
    page.ClaimButton = &o.addChild("ClaimBtn").add<eng::ui::Button>().object();
    page.NothingDue = &o.addChild("NothingDue");
    page.NothingDue->add<eng::ui::Text>();
    o.setActive(false);
    engine.endComposition();
    return page;
  }
  // Counts matches in the whole log so far, not just since the last call. The words match as a
  // prefix too: "Added 500" would also be found in "Added 5000".
  int toasts(const std::string& words) const {
    const std::string all = log.text();
    int n = 0;
    for (size_t at = all.find(words); at != std::string::npos; at = all.find(words, at + 1)) ++n;
    return n;
  }
};

TEST_F(DailyPages, TheCalendarTicksTheClaimedDaysAndMarksTheNextOnlyWhileItIsDue) {
  struct Case {
    const char* what;
    int claims;
    const char* last;  // the last claim, or none
    int next;          // the marked day, or -1
  };
  // With three claims, days 1 to 3 are ticked and index 3, the fourth day, may be marked. The mark
  // depends on the last claim being a day old: two days ago gives 3, an hour ago gives -1, which
  // equals no index.
  const Case cases[] = {
      {"a new player", 0, nullptr, 0},
      {"three claimed, the last two days ago", 3, "2026-03-08T10:00:00", 3},
      {"three claimed, the last an hour ago", 3, "2026-03-10T09:00:00", -1},
      {"all eight claimed", 8, "2026-03-01T10:00:00", -1},
  };
  at("2026-03-10T10:00:00");
  // One page serves all the cases, so opening it has to redraw each tile, including taking off
  // ticks and marks left by the case before.
  DailyBonus_TW& page = rewardsPage();
  for (const Case& c : cases) {
    engine.prefs().setInt("BikeDay", c.claims);
    engine.prefs().deleteKey("RCcoins");
    if (c.last) engine.prefs().setString("RCcoins", c.last);
    page.Open();
    engine.frame();
    for (int d = 0; d < kDays; ++d) {
      const dailyBonusObj_TW& tile = *page.objects[static_cast<size_t>(d)];
      EXPECT_EQ(tile.tick->object().activeSelf(), d < c.claims) << c.what << ", day " << d + 1;
      EXPECT_EQ(tile.thisImg->colour == kNext, d == c.next) << c.what << ", day " << d + 1;
    }
    // The button and the notice exclude each other: one shows exactly when the other doesn't.
    EXPECT_EQ(page.ClaimButton->activeSelf(), c.next >= 0) << c.what;
    EXPECT_EQ(page.NothingDue->activeSelf(), c.next < 0) << c.what;
    page.Close();
  }
}

TEST_F(DailyPages, TheDailyBonusLocksTheDaysAheadAndPaysOnceHoweverOftenItIsTapped) {
  at("2026-03-10T10:00:00");
  // The day flags that this page reads are stored first, in the state of a first run.
  PlayerPrefManager::setIntArrayVal(StoreManager::DailyBonusData, Menu_Tarnwick::firstRunDays());
  engine.prefs().setInt("DayKey", 2);
  // The last claim is 25 hours old, so the third day, index 2, is due.
  engine.prefs().setString("DailyCoins", "2026-03-09T09:00:00");
  DailyBonus& page = bonusPage();
  page.object().setActive(true);
  engine.frame();
  EXPECT_EQ(DailyBonus::CurrentDay, 2);
  EXPECT_EQ(page.GiftBox[2]->icon->texture, coin) << "the day to claim is reached";
  EXPECT_EQ(page.GiftBox[3]->icon->texture, lock);
  EXPECT_EQ(page.GiftBox[0]->icon->texture, coin) << "the first day's flag is clear";

  const int start = StoreManager::GetCoins();
  page.ClaimTheBonus();
  // The second tap comes before any frame has run, so it can't rely on the closing animation to
  // stop it. The balance, the count and the toast must all show a single claim.
  page.ClaimTheBonus();
  EXPECT_EQ(StoreManager::GetCoins(), start + 500);
  EXPECT_EQ(engine.prefs().getInt("DayKey"), 3);
  EXPECT_EQ(toasts("toast: Successfully Added 500"), 1);
  EXPECT_TRUE(page.GiftBox[2]->tick->object().activeSelf());
  // 144 frames, then 12 more: the page is still up at 2.4 s and gone by 2.6 s. A longer closing
  // animation would break the second check.
  seconds(2.4f);
  EXPECT_TRUE(page.object().activeSelf()) << "the reward shows before the page goes";
  EXPECT_FLOAT_EQ(page.RewardMoneyText->object().local().scale.x, 1);
  seconds(0.2f);
  EXPECT_FALSE(page.object().activeSelf());

  // Shown again, it stands whole, and a claim in the same second pays nothing and toasts nothing.
  page.object().setActive(true);
  engine.frame();
  // Closing leaves the page's parts scaled, so showing it again has to restore them to 1.
  EXPECT_FLOAT_EQ(page.object().local().scale.x, 1);
  EXPECT_FLOAT_EQ(page.GiftBox[0]->object().local().scale.x, 1);
  EXPECT_FLOAT_EQ(page.ClaimButton->local().scale.x, 1);
  // The reward text is the exception: it starts at zero and reaches full size after a claim that
  // pays.
  EXPECT_FLOAT_EQ(page.RewardMoneyText->object().local().scale.x, 0);
  page.ClaimTheBonus();
  EXPECT_EQ(StoreManager::GetCoins(), start + 500);
  EXPECT_EQ(engine.prefs().getInt("DayKey"), 3);
  EXPECT_EQ(toasts("toast: Successfully Added 0"), 0);
  // No frame has run since the tap, so a claim that pays nothing closes this page at once, without
  // the animation.
  EXPECT_FALSE(page.object().activeSelf());
}

TEST_F(DailyPages, TheEightDayClaimTicksItsDayAndClosesHalfASecondLater) {
  at("2026-03-10T10:00:00");
  DailyBonus_TW& page = rewardsPage();
  page.Open();
  engine.frame();
  const int start = StoreManager::GetCoins();
  page.ClaimBonus();
  page.ClaimBonus();
  // No claim is stored yet, so the first entry of the table is paid, and the second tap adds
  // nothing.
  EXPECT_EQ(StoreManager::GetCoins(), start + 1000);
  EXPECT_TRUE(page.objects[0]->tick->object().activeSelf());
  seconds(0.45f);
  EXPECT_TRUE(page.object().activeSelf());
  // 27 frames and then 6 put the checks at 0.45 s and 0.55 s, on either side of the half second.
  seconds(0.1f);
  EXPECT_FALSE(page.object().activeSelf());
  page.Open();
  engine.frame();
  page.ClaimBonus();  // the Enter key, with nothing due
  EXPECT_EQ(StoreManager::GetCoins(), start + 1000);
  // Unlike the other page, this one stays open when a claim finds nothing due.
  EXPECT_TRUE(page.object().activeSelf()) << "nothing claimed, nothing closes";
}

}  // namespace
