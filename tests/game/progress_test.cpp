// What the campaign stores: integer arrays, the wallet and its labels, and moments.
#include <climits>
#include <clocale>

#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "engine/store/base64.h"
#include "engine/store/preferences.h"
#include "engine/ui/label.h"
#include "game/progress/coins_status.h"
#include "game/progress/player_pref_manager.h"
#include "game/progress/store_manager.h"

namespace {

struct ProgressTest : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};
  eng::Preferences& prefs = engine.prefs();
  // The wallet's amount is static and keeps what the previous test left, so each test starts by
  // setting it back.
  ProgressTest() { StoreManager::totalCoins = 5000; }
};

TEST_F(ProgressTest, IntegerArraysKeepTheirBytesLengthAndSign) {
  PlayerPrefManager::setIntArrayVal("a", {1, 0});
  // One type byte comes first, then four bytes for each value with the lowest byte first: 1 | 1 0
  // 0 0 | 0 0 0 0, nine bytes for two values.
  EXPECT_EQ(*eng::base64Decode(prefs.getString("a")),
            (std::vector<unsigned char>{1, 1, 0, 0, 0, 0, 0, 0, 0}));
  PlayerPrefManager::setIntArrayVal("b", {-7, 2147483647, 3});
  // The 1 and the 10 are the fill value and length for an absent key. A stored array comes back as
  // it is, here with three values and not ten.
  EXPECT_EQ(PlayerPrefManager::getIntArrayVal("b", 1, 10), (std::vector<int>{-7, 2147483647, 3}));
  PlayerPrefManager::setIntArrayVal("empty", {});
  // An empty array still stores its type byte, a single 1, so the key exists and reads back as
  // empty.
  EXPECT_EQ(prefs.getString("empty"), "AQ==");
  EXPECT_TRUE(PlayerPrefManager::getIntArray("empty").empty());

  EXPECT_EQ(PlayerPrefManager::getIntArrayVal("bikesUnlocked_TW", 1, 10), std::vector<int>(10, 1));
  // Reading the default of ten ones must not write it to the store.
  EXPECT_FALSE(prefs.hasKey("bikesUnlocked_TW"));
}

TEST_F(ProgressTest, AnArrayThatCantBeDecodedReadsAsAbsent) {
  const std::string broken[] = {
      eng::base64Encode({1, 0, 0, 0, 0, 0}),  // six bytes: no whole value after the type
      eng::base64Encode({0, 5, 0, 0, 0}),     // another type than 32-bit integers
      "not base64 at all!",
  };
  for (const std::string& text : broken) {
    prefs.setString("k", text);
    EXPECT_EQ(PlayerPrefManager::getIntArrayVal("k", 1, 3), std::vector<int>(3, 1)) << text;
    EXPECT_TRUE(PlayerPrefManager::getIntArray("k").empty()) << text;
    EXPECT_EQ(prefs.getString("k"), text) << "a reader never repairs";
  }
  prefs.setInt("k", 12);  // a value of the wrong type reads as absent too
  EXPECT_EQ(PlayerPrefManager::getIntArrayVal("k", 0, 2), std::vector<int>(2, 0));
}

TEST_F(ProgressTest, TheWalletStartsAtFiveThousandAndNeverWraps) {
  EXPECT_EQ(StoreManager::GetCoins(), 5000);
  EXPECT_FALSE(prefs.hasKey("totalCoins_TW"));
  // Adding nothing still writes the amount, which is how the starting 5000 first reaches the
  // store.
  StoreManager::AddCoins(0, false);
  EXPECT_EQ(prefs.getInt("totalCoins_TW"), 5000);

  // Ten below the limit plus 1000 stops at INT_MAX instead of turning negative.
  prefs.setInt("totalCoins_TW", INT_MAX - 10);
  StoreManager::AddCoins(1000, false);
  EXPECT_EQ(StoreManager::GetCoins(), INT_MAX);
  prefs.setInt("totalCoins_TW", 300);  // changed behind the wallet's back
  StoreManager::DeductCoins(500);
  // 300 - 500 = -200: the stored amount is read again before the deduction, so the INT_MAX from
  // the step above plays no part. The wallet may go below zero.
  EXPECT_EQ(prefs.getInt("totalCoins_TW"), -200);
  prefs.setInt("totalCoins_TW", INT_MIN + 5);
  StoreManager::DeductCoins(100);
  EXPECT_EQ(StoreManager::GetCoins(), INT_MIN);
  prefs.setString("totalCoins_TW", "lots");  // the wrong type reads as absent
  // With no readable amount in the store the wallet answers with the last one it held, which is
  // INT_MIN here, and not with 5000.
  EXPECT_EQ(StoreManager::GetCoins(), INT_MIN);
}

TEST_F(ProgressTest, ACoinLabelFollowsTheWalletWithOneSubscription) {
  eng::Object& o = engine.create("Coins");
  auto& text = o.add<eng::ui::Text>();
  auto& label = o.add<CoinsStatus>();
  engine.frame();
  EXPECT_EQ(text.text, "5000");
  const size_t before = StoreManager::coinsUpdatedEvent.size();
  // Each round leaves and joins the event once. A label that joined without leaving would end with
  // ten extra subscriptions.
  for (int i = 0; i < 10; ++i) {
    label.setEnabled(false);
    label.setEnabled(true);
  }
  EXPECT_EQ(StoreManager::coinsUpdatedEvent.size(), before);
  StoreManager::AddCoins(250, false);
  // No frame runs between the payment and this check, so the label is updated within AddCoins()
  // itself.
  EXPECT_EQ(text.text, "5250");
  o.setActive(false);
  StoreManager::AddCoins(250, false);
  // The wallet holds 5500 by now, but an inactive label has left the event and keeps its old text.
  EXPECT_EQ(text.text, "5250");
}

TEST_F(ProgressTest, MomentsAreStoredInOneFormWhateverTheLocale) {
  // The stored form has 19 characters and ends at the seconds. A moment with a fraction wouldn't
  // come back equal.
  const auto moment = std::chrono::system_clock::from_time_t(1798000000);  // a whole second
  PlayerPrefManager::setDateVal("DailyCoins", moment);
  const std::string stored = prefs.getString("DailyCoins");
  ASSERT_EQ(stored.size(), 19u);
  EXPECT_EQ(stored[4], '-');
  EXPECT_EQ(stored[10], 'T');
  // If the system doesn't have this locale, the call changes nothing and the check holds all the
  // same.
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  EXPECT_EQ(PlayerPrefManager::getDateVal("DailyCoins"), moment);
  std::setlocale(LC_ALL, "C");
  prefs.setString("DailyCoins", "31.01.2026 12:00:00");
  // A date written in another form reads as no date, not as a wrong one.
  EXPECT_FALSE(PlayerPrefManager::getDateVal("DailyCoins"));
}

}  // namespace
