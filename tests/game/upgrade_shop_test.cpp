// The upgrade shop: what each locked item costs and how it is unlocked, that nothing is charged
// that is not on show or already owned, and that what is chosen is what the level gets.
#include "game/progress/upgrade_shop.h"

#include <climits>

#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "engine/store/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/level/bike_upgrade.h"
#include "game/progress/bike_preview.h"
#include "game/progress/player_pref_manager.h"
#include "game/progress/store_manager.h"

namespace {

// Puts one shop in a bare scene with its preview, texts, item buttons and arrows, and no page
// around it. Tests write coins, video counts or lock arrays to the preferences, choose an item
// with show() and call isItemLocked(), which both answers and starts the unlock: coins are charged
// at once if they suffice, while a video or share is tied to the category it was asked in. The
// outcome is then brought about by hand, through BuyItemYes() or a WatchVideoSuccess call, or by
// running frames for a share. Results are read back from the stored arrays.
struct Shop : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};
  UpgradeController_TW* shop = nullptr;
  BikeUpgrade_Menu* preview = nullptr;
  eng::ui::Text* price = nullptr;
  eng::ui::Text* word = nullptr;

  Shop() {
    engine.beginComposition();
    preview = &engine.create("Preview").add<BikeUpgrade_Menu>();
    eng::Object& page = engine.create("Shop");
    shop = &page.add<UpgradeController_TW>();
    shop->bikeUpgradeRef = preview;
    price = &engine.create("Price").add<eng::ui::Text>();
    word = &engine.create("Word").add<eng::ui::Text>();
    shop->itemPriceTxt = price;
    shop->Buy_text = word;
    for (int i = 0; i < UpgradeController_TW::kItems; ++i)
      shop->typeButtons.emplace_back(&engine.create("Item").add<eng::ui::Button>());
    shop->nxtBtn = &engine.create("Next");
    shop->PrevBtn = &engine.create("Prev");
    engine.endComposition();
    engine.frame();
  }
  void coins(int n) { engine.prefs().setInt(PlayerPrefManager::totalCoinsHave, n); }
  void show(const char* category, int item) {
    shop->SelectCategory(category);
    shop->chooseItem(item);
  }
  // Entry n - 1 belongs to item n, and 0 means owned. The array is first stored at an unlock, so
  // tests check hasKey where nothing should have been unlocked.
  std::vector<int> stored(const std::string& key) { return PlayerPrefManager::getIntArray(key); }
  void seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) engine.frame();
  }
};

TEST_F(Shop, ANewPlayerOwnsTheFirstItemOfEachAndSeesTheWayToUnlockTheRest) {
  // The fallback is 0, so reading 1 shows that the shop itself stored the value.
  EXPECT_EQ(PlayerPrefManager::getIntVal(StoreManager::LatestBikeShow, 0), 1);
  EXPECT_FALSE(PlayerPrefManager::hasKey(PlayerPrefManager::bikesUnlocked))
      << "nothing stored before an unlock";
  // The way to unlock depends on the item number: 2 is shared, 3 and 9 take videos, 4 and 10 take
  // coins.
  struct Case {
    int item;
    const char* word;
    const char* price;
  } cases[] = {{1, "", ""},         {2, "Share", "Share to Unlock"},   {3, "Watch", "Watch10 to unlock"},
               {4, "Buy", "20000"}, {9, "Watch", "Watch25 to unlock"}, {10, "Buy", "1500000"}};
  for (const Case& c : cases) {
    show("Bike", c.item);
    EXPECT_EQ(word->text, c.word) << c.item;
    EXPECT_EQ(price->text, c.price) << c.item;
  }
}

TEST_F(Shop, ExactlyThePriceBuysOneCoinShortDoesNotAndWhatIsOwnedIsNeverChargedAgain) {
  show("Bike", 4);
  coins(19999);
  EXPECT_TRUE(shop->isItemLocked());
  EXPECT_EQ(StoreManager::GetCoins(), 19999) << "one coin short";
  shop->BuyItemYes();
  EXPECT_EQ(StoreManager::GetCoins(), 19999) << "refused without the coins";
  coins(20000);
  // Still true although this very call buys the bike: the answer tells how the item stood when
  // asked. Only the next call returns false.
  EXPECT_TRUE(shop->isItemLocked());
  EXPECT_EQ(StoreManager::GetCoins(), 0);
  EXPECT_EQ(stored(PlayerPrefManager::bikesUnlocked)[3], 0);
  EXPECT_FALSE(shop->isItemLocked()) << "owned now";
  // A fresh balance, since a second charge could not be seen on an empty one.
  coins(50000);
  shop->BuyItemYes();
  EXPECT_EQ(StoreManager::GetCoins(), 50000) << "never charged for what is owned";
}

TEST_F(Shop, ChangingCategoryShowsThatCategorysPriceAndRideChargesOnlyThat) {
  show("Bike", 4);
  EXPECT_EQ(price->text, "20000");
  // Only the category changes; the item number stays 4. The price on show is therefore helmet 4's,
  // and the charge below is 1000 - 250 = 750.
  shop->SelectCategory("Helmet");
  EXPECT_EQ(price->text, "250") << "the helmet's price is on show at once";
  coins(1000);
  EXPECT_TRUE(shop->isItemLocked());
  EXPECT_EQ(StoreManager::GetCoins(), 750);
  EXPECT_EQ(stored(PlayerPrefManager::helmetsUnlocked)[3], 0);
  EXPECT_FALSE(PlayerPrefManager::hasKey(PlayerPrefManager::bikesUnlocked));
}

TEST_F(Shop, AVideoUnlocksTheItemItWasAskedForWhateverIsShownWhenItEnds) {
  // One short of the ten that item 3 needs, so the next video is the one that unlocks.
  PlayerPrefManager::setIntVal(StoreManager::thirdBike, 9);
  show("Bike", 3);
  EXPECT_TRUE(shop->isItemLocked());  // asks for the tenth video
  shop->SelectCategory("Helmet");     // and looks at helmets while it plays
  shop->WatchVideoSuccessForThirdBike();
  EXPECT_EQ(stored(PlayerPrefManager::bikesUnlocked)[2], 0) << "bike 3 is what was asked for";
  EXPECT_FALSE(PlayerPrefManager::hasKey(PlayerPrefManager::helmetsUnlocked));
  show("Helmet", 3);
  // The count already stands at 10, so 10 - 10 = 0 are left, yet the helmet stays locked until one
  // more video ends while it is the item asked for.
  EXPECT_EQ(price->text, "Watch0 to unlock") << "the count is shared by every category";
  EXPECT_TRUE(shop->isItemLocked());
  shop->WatchVideoSuccessForThirdBike();
  EXPECT_EQ(stored(PlayerPrefManager::helmetsUnlocked)[2], 0);
}

TEST_F(Shop, AVideoShortOfTheCountKeepsTheItemLockedAndTheNinthNeedsTwentyFive) {
  // 23 becomes 24 with the first video, leaving 25 - 24 = 1, and the second reaches 25 and
  // unlocks.
  PlayerPrefManager::setIntVal(StoreManager::ninthBike, 23);
  show("Bike", 9);
  EXPECT_TRUE(shop->isItemLocked());
  shop->WatchVideoSuccessForNinthBike();
  EXPECT_EQ(PlayerPrefManager::getIntVal(StoreManager::ninthBike, 0), 24);
  EXPECT_FALSE(PlayerPrefManager::hasKey(PlayerPrefManager::bikesUnlocked)) << "the 24th opens nothing";
  EXPECT_EQ(price->text, "Watch1 to unlock") << "the page counts down at once";
  EXPECT_EQ(PlayerPrefManager::getIntVal(StoreManager::thirdBike, 0), 0) << "each item keeps its own count";
  shop->WatchVideoSuccessForNinthBike();
  EXPECT_EQ(stored(PlayerPrefManager::bikesUnlocked)[8], 0);
  // An unlock also records the item's number as the latest one to show.
  EXPECT_EQ(PlayerPrefManager::getIntVal(StoreManager::LatestBikeShow, 0), 9);
}

TEST_F(Shop, AStoredVideoCountBelowNoneCountsNoneAndTheHighestGoesNoHigher) {
  // The loop variable hides the fixture's stored() inside the loop. INT_MIN is included because 10
  // - INT_MIN does not fit in an int, so the count has to be raised to 0 before the subtraction.
  for (const int stored : {INT_MIN, -3}) {
    PlayerPrefManager::setIntVal(StoreManager::thirdBike, stored);
    show("Bike", 3);
    EXPECT_EQ(price->text, "Watch10 to unlock") << stored;
  }
  shop->WatchVideoSuccessForThirdBike();
  // The value before was -3, so the video was added to 0 and not to the stored number.
  EXPECT_EQ(PlayerPrefManager::getIntVal(StoreManager::thirdBike, 0), 1);
  // One more would overflow, so the count stays where it is, and being above ten it still unlocks
  // bike 3.
  PlayerPrefManager::setIntVal(StoreManager::thirdBike, INT_MAX);
  shop->WatchVideoSuccessForThirdBike();
  EXPECT_EQ(PlayerPrefManager::getIntVal(StoreManager::thirdBike, 0), INT_MAX);
  EXPECT_EQ(stored(PlayerPrefManager::bikesUnlocked)[2], 0);
}

TEST_F(Shop, AShareUnlocksItsItemTwoSecondsLaterInTheCategoryAsked) {
  show("Jersey", 2);
  EXPECT_TRUE(shop->isItemLocked());
  shop->SelectCategory("Pants");
  // 114 frames and then 12 more put the checks at 1.9 and 2.1 seconds, on either side of the
  // delay.
  seconds(1.9f);
  EXPECT_FALSE(PlayerPrefManager::hasKey(PlayerPrefManager::shirtsUnlocked));
  seconds(0.2f);
  EXPECT_EQ(stored(PlayerPrefManager::shirtsUnlocked)[1], 0);
  EXPECT_FALSE(PlayerPrefManager::hasKey(PlayerPrefManager::pantsUnlocked));
}

TEST_F(Shop, AChosenJerseyIsTheOnePreviewedAndWorn) {
  // The first five are owned, so jersey 5 is the last that can be worn.
  PlayerPrefManager::setIntArrayVal(PlayerPrefManager::shirtsUnlocked, {0, 0, 0, 0, 0, 1, 1, 1, 1, 1});
  show("Jersey", 5);
  EXPECT_EQ(preview->current_jacketMenu, 5);
  EXPECT_EQ(BikeUpgrade::current_jacket, 5);
  show("Pack", 1);
  EXPECT_EQ(BikeUpgrade::current_bike, 1);
  EXPECT_EQ(BikeUpgrade::current_pant, 1);
}

TEST_F(Shop, AShortStoredLockArrayIsFilledUpAsLocked) {
  PlayerPrefManager::setIntArrayVal(PlayerPrefManager::bikesUnlocked, {0, 0, 0});
  show("Bike", 3);
  EXPECT_EQ(price->text, "") << "bike 3 owned";
  // Item 6 would be entry 5 of an array that holds three. The gap must read as locked, or a short
  // array would give bikes away.
  show("Bike", 6);
  EXPECT_EQ(price->text, "50000") << "past the stored entries: locked";
}

TEST_F(Shop, TheArrowsStepOnceAtATimeAndHideAtTheEnds) {
  // Starts one before the last item, so a second step that was not ignored would run past the end.
  shop->currentItem = 9;
  shop->NextItem();
  shop->NextItem();  // during the step: ignored
  seconds(2.2f);
  EXPECT_EQ(shop->currentItem, 10);
  EXPECT_EQ(shop->currentItemSelectedIndex, 10);
  EXPECT_FALSE(shop->nxtBtn->activeSelf());
  EXPECT_TRUE(shop->PrevBtn->activeSelf());
}

TEST_F(Shop, TheArrowsStepOnFromAnItemPickedInTheRow) {
  // Picking in the row has to move the arrows' own position too, or PrevItem would step from the
  // item shown before.
  shop->pickItem(10);
  EXPECT_FALSE(shop->nxtBtn->activeSelf());
  shop->PrevItem();
  seconds(2.2f);
  EXPECT_EQ(shop->currentItemSelectedIndex, 9) << "the one before the picked item, not item 1's neighbour";
}

TEST_F(Shop, AfterAnOutfitIsBoughtThePageReopensOnAnOwnedBikeNotOnTheOutfitsNumber) {
  // This fixture does not reset the static choices, so the test sets the one it compares with.
  BikeUpgrade::current_bike = 1;  // the bike the ride has
  coins(100000);
  show("Helmet", 7);
  shop->BuyItemYes();
  // The latest number is shared by all categories: this 7 is a helmet. Taken for a bike, it would
  // open the page on a locked bike 7, and Ride would try to buy it.
  ASSERT_EQ(PlayerPrefManager::getIntVal(StoreManager::LatestBikeShow, 0), 7);
  shop->SelectCategory("Bike");
  shop->object().setActive(false);
  shop->object().setActive(true);  // the page opens again
  EXPECT_EQ(shop->currentItemSelectedIndex, BikeUpgrade::current_bike);
  EXPECT_FALSE(shop->isItemLocked()) << "Ride rides";
  EXPECT_EQ(StoreManager::GetCoins(), 100000 - 350) << "and buys no bike";
}

}  // namespace
