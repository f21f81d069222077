// The upgrade page: "Ride" leaves for the level once and only with the shown item owned, the
// camera goes to the part of the rider the category is about, the daily challenge skips the
// shop, and the page registers with the open-page list once however often it opens.
#include "game/menus/upgrade_page.h"

#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/store/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/level/bike_upgrade.h"
#include "game/level/levels_manager.h"
#include "game/menus/back_nav_controller.h"
#include "game/menus/level_selection.h"
#include "game/names/object_names.h"
#include "game/names/scene_names.h"
#include "game/progress/bike_preview.h"
#include "game/progress/player_pref_manager.h"
#include "game/progress/shop_tiles.h"
#include "game/progress/store_manager.h"
#include "game/progress/upgrade_shop.h"

namespace {

// Builds a small scene around one shop and its upgrade page and opens the page before each test
// body runs. Tests pick an item through show(), which drives the shop, then call the page, which
// works on that shop through upgradeCtrScriptRef, and run frames with seconds() before reading the
// outcome. A registered level scene counts its loads, so a ride is judged by levelLoads. The
// chosen items, the navigation string and the open-page list are static and so outlive a test,
// which is why the constructor resets them first.
struct Page : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};
  UpgradeController_TW* shop = nullptr;
  UpgradePage_Tarnwick* page = nullptr;
  BikeUpgrade_Menu* preview = nullptr;
  eng::Object* camera = nullptr;
  eng::Object* ride = nullptr;
  eng::Object* stage = nullptr;  // shown while the page is open
  eng::Object* title = nullptr;  // shown while it is closed
  int levelLoads = 0;

  Page() {
    // Item 1 is what a new player owns in each category. Without this reset, a bike chosen by an
    // earlier test would still be worn here.
    BikeUpgrade::current_bike = BikeUpgrade::current_jacket = BikeUpgrade::current_helmet =
        BikeUpgrade::current_pant = 1;
    BackNavController::pageNavigationStr.clear();
    BackNavController::Totalobjs.clear();
    // The scene's own "Level" object lets a test tell that the level was really built, not just
    // asked for.
    engine.registerScene(std::string(names::kSceneLevel), [this](eng::Engine& e) {
      ++levelLoads;
      e.create("Level");
    });
    engine.beginComposition();
    camera = &engine.create("Main Camera");
    camera->tag = std::string(names::kTagMainCamera);
    camera->add<eng::Camera>();
    preview = &engine.create("Preview").add<BikeUpgrade_Menu>();
    // Shop and page share one object, so closing the page deactivates the shop with it.
    eng::Object& o = engine.create("UpgradePage");
    shop = &o.add<UpgradeController_TW>();
    page = &o.add<UpgradePage_Tarnwick>();
    shop->bikeUpgradeRef = preview;
    page->upgradeCtrScriptRef = shop;
    for (int i = 0; i < UpgradeController_TW::kItems; ++i)
      shop->typeButtons.emplace_back(&o.addChild("Item").add<eng::ui::Button>());
    auto station = [&](const char* name, eng::vec3 at) {
      eng::Object& s = engine.create(name);
      s.setPosition(at, eng::Move::Jump);
      return &s;
    };
    // Bike and Pack both use this station, which takes in the whole rider. trouserCamPos below is
    // the Jersey station, while pantCamPos serves Pants.
    page->upgradeCamPos = station("Whole", {0, 1.3f, -3});
    page->trouserCamPos = station("Jersey", {0.5f, 1.5f, -2});
    page->pantCamPos = station("Pants", {0.5f, 1, -2});
    page->helmetPos = station("Helmet", {0.5f, 1.9f, -1.5f});
    page->Loading = &engine.create("Loading");
    // Hidden at first, so finding it active later shows that the ride turned it on.
    page->Loading->setActive(false);
    stage = &engine.create("StageButtons");
    title = &engine.create("Title");
    page->set1 = title;
    page->set2 = stage;
    ride = &engine.create("Ride");
    // An accepted ride disables this collider and a refused one leaves it enabled; the tests read
    // it for both.
    ride->add<eng::BoxCollider3D>();
    engine.endComposition();
    engine.frame();
    page->Open();
    engine.frame();
  }
  // Counts sixty frames to the second. Adding 0.5 before the cast rounds to the nearest frame
  // instead of cutting off, so 0.55 gives 33 frames.
  void seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) engine.frame();
  }
  // The category comes first because chooseItem applies to the category in effect. Items are
  // numbered from 1.
  void show(const char* category, int item) {
    shop->SelectCategory(category);
    shop->chooseItem(item);
  }
};

TEST_F(Page, OpensOverTheStageAndRegistersOnceHoweverOftenItOpens) {
  EXPECT_TRUE(page->object().activeSelf());
  EXPECT_TRUE(stage->activeSelf());
  EXPECT_FALSE(title->activeSelf());
  // The constructor has already opened the page, so this is the second opening. Registering twice
  // would double the string and give the list two entries.
  page->Open();
  EXPECT_EQ(BackNavController::pageNavigationStr, "_UpgradePage");
  EXPECT_EQ(BackNavController::Totalobjs.size(), 1u);
  page->OpenLvlSelection();
  EXPECT_FALSE(page->object().activeSelf());
  EXPECT_FALSE(stage->activeSelf());
  EXPECT_TRUE(title->activeSelf());
  EXPECT_EQ(BackNavController::pageNavigationStr, "") << "back leaves the list";
}

TEST_F(Page, RideTwiceOnAnOwnedBikeLoadsTheLevelOnce) {
  show("Bike", 1);
  page->GotoLevel(*ride);
  // No frame runs between the two calls, so the second arrives before the first has had time to
  // finish loading.
  page->GotoLevel(*ride);
  EXPECT_TRUE(page->Loading->activeSelf());
  EXPECT_FALSE(ride->get<eng::BoxCollider3D>()->enabled()) << "the stage's button answers no more";
  // Long enough for a wrongly queued second load to show up in the count as well.
  seconds(1);
  EXPECT_EQ(levelLoads, 1);
  EXPECT_NE(engine.find("Level"), nullptr);
}

TEST_F(Page, RideOnABikeAboveTheBalanceLeavesThePageOpenAndTheBikeLocked) {
  // Bike 4 costs 20000, so this balance cannot pay for it and must come through untouched.
  engine.prefs().setInt(PlayerPrefManager::totalCoinsHave, 4999);
  show("Bike", 4);
  page->GotoLevel(*ride);
  seconds(1);
  EXPECT_EQ(levelLoads, 0);
  EXPECT_TRUE(page->object().activeSelf());
  EXPECT_TRUE(ride->get<eng::BoxCollider3D>()->enabled());
  EXPECT_EQ(StoreManager::GetCoins(), 4999);
  // True means the item is still waiting to be bought with coins; it does not mean that it has
  // been bought.
  EXPECT_TRUE(shop->isBoughtWithCoins()) << "still locked";
  EXPECT_EQ(ShopTiles::stateOf(*shop, 4).kind, ShopTiles::State::Coins);
}

TEST_F(Page, ThePagesRideAsksBeforeSpendingCoinsAndRidesWhatIsOwned) {
  eng::Object& alert = engine.create("BuyAlert");
  alert.setActive(false);
  shop->BuyAlert = &alert;
  engine.prefs().setInt(PlayerPrefManager::totalCoinsHave, 20000);
  show("Bike", 4);
  // On a locked coin item RidePressed only raises the alert. The charge comes with BuyItemYes,
  // 20000 - 20000 = 0, and the same button then rides because the bike is owned.
  page->RidePressed(*ride);
  EXPECT_TRUE(alert.activeSelf());
  EXPECT_EQ(StoreManager::GetCoins(), 20000) << "nothing spent before the answer";
  shop->BuyItemYes();
  EXPECT_FALSE(alert.activeSelf());
  EXPECT_EQ(StoreManager::GetCoins(), 0);
  page->RidePressed(*ride);
  seconds(1);
  EXPECT_EQ(levelLoads, 1);
  EXPECT_EQ(BikeUpgrade::current_bike, 4) << "the bike just bought is ridden";
}

// Each case starts where the last one left the camera. Pack and Bike share a station, so Helmet
// stands between them: with no distance to cover, the halfway check could not pass.
TEST_F(Page, EachCategoryTakesTheCameraToItsStationInOneSecond) {
  struct Case {
    const char* category;
    eng::Object* station;
  } cases[] = {{"Helmet", page->helmetPos.get()}, {"Jersey", page->trouserCamPos.get()},
               {"Pants", page->pantCamPos.get()}, {"Pack", page->upgradeCamPos.get()},
               {"Helmet", page->helmetPos.get()}, {"Bike", page->upgradeCamPos.get()}};
  for (const Case& c : cases) {
    // Taken before the category changes, as the start of the move that the halfway distance is
    // compared with.
    const float away = glm::distance(camera->position(), c.station->position());
    shop->SelectCategory(c.category);
    seconds(0.5f);
    const float halfway = glm::distance(camera->position(), c.station->position());
    EXPECT_LT(halfway, away) << c.category;
    // Tells a glide from a jump, which would already be at the station.
    EXPECT_GT(halfway, 1e-4f) << c.category << ": still on its way";
    // 30 and 33 frames make 63, three more than a second, so the arrival check does not hang on
    // the very last frame.
    seconds(0.55f);
    EXPECT_LT(glm::distance(camera->position(), c.station->position()), 1e-3f) << c.category;
  }
}

TEST_F(Page, TheDailyChallengeReachesItsLevelWithNoLockTest) {
  show("Bike", 10);  // locked, and far beyond the balance
  // Selected levels count from 1 and levelToLoad from 0, so 7 is expected as 6.
  LevelSelection_Tarnwick::SelectedLevel = 7;
  page->GotoLvlFromWC();
  seconds(1);
  EXPECT_EQ(levelLoads, 1);
  EXPECT_EQ(LevelsManager::levelToLoad, 6);
}

TEST_F(Page, WhatIsChosenInEachPieceIsPreviewedAndHandedToTheRide) {
  // 0 marks an item as owned. With everything unlocked, no choice below is held back by a lock.
  for (const auto& key : {PlayerPrefManager::shirtsUnlocked, PlayerPrefManager::helmetsUnlocked,
                          PlayerPrefManager::pantsUnlocked, PlayerPrefManager::bikesUnlocked})
    PlayerPrefManager::setIntArrayVal(key, std::vector<int>(UpgradeController_TW::kItems, 0));
  // previewed points to a member of the preview, handed to the static value the level reads. The
  // four item numbers differ, so a choice written to the wrong piece would be noticed.
  struct Case {
    const char* category;
    int item;
    int BikeUpgrade_Menu::*previewed;
    int* handed;
  } cases[] = {{"Jersey", 6, &BikeUpgrade_Menu::current_jacketMenu, &BikeUpgrade::current_jacket},
               {"Pants", 8, &BikeUpgrade_Menu::current_pantMenu, &BikeUpgrade::current_pant},
               {"Helmet", 5, &BikeUpgrade_Menu::current_helmetMenu, &BikeUpgrade::current_helmet},
               {"Bike", 7, &BikeUpgrade_Menu::current_bikeMenu, &BikeUpgrade::current_bike}};
  for (const Case& c : cases) {
    show(c.category, c.item);
    EXPECT_EQ(preview->*c.previewed, c.item) << c.category;
    EXPECT_EQ(*c.handed, c.item) << c.category;
    EXPECT_EQ(ShopTiles::stateOf(*shop, c.item).kind, ShopTiles::State::Worn) << c.category;
  }
  // Read after three more categories were chosen; the loop checks each piece only right after its
  // own choice.
  EXPECT_EQ(BikeUpgrade::current_jacket, 6) << "a later category keeps the earlier choices";
}

// Covers no separator, one and two. The shop's own price text stays ungrouped, as in "20000".
TEST(ShopTilesText, PricesAreGroupedInThousands) {
  struct Case {
    int coins;
    const char* shown;
  } cases[] = {{0, "0"}, {650, "650"}, {5000, "5,000"}, {125000, "125,000"}, {1500000, "1,500,000"}};
  for (const Case& c : cases) EXPECT_EQ(ShopTiles::grouped(c.coins), c.shown);
}

TEST_F(Page, TheRowTellsEachItemsWayToUnlock) {
  // 20 of the 25 videos are counted, so item 9 has 5 left. The count holds for helmets too,
  // although its key is named after a bike.
  PlayerPrefManager::setIntVal(StoreManager::ninthBike, 20);
  show("Helmet", 1);
  using S = ShopTiles::State;
  // count is the videos still to watch or the price in coins, depending on kind, and 0 for a worn
  // or shared item.
  struct Case {
    int item;
    S::Kind kind;
    int count;
  } cases[] = {{1, S::Worn, 0}, {2, S::Share, 0}, {3, S::Videos, 10}, {4, S::Coins, 250}, {9, S::Videos, 5}};
  for (const Case& c : cases) {
    const S s = ShopTiles::stateOf(*shop, c.item);
    EXPECT_EQ(s.kind, c.kind) << c.item;
    EXPECT_EQ(s.count, c.count) << c.item;
  }
}

}  // namespace
