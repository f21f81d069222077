// What the shop hands over is what is ridden: the level builds the chosen bike in the chosen kit,
// and the garage shows the bike and kit on show, its stage's buttons pressable.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "content/game_content.h"
#include "content/menu/garage_stage.h"
#include "engine/frame/engine.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/resources.h"
#include "game/level/bike_upgrade.h"
#include "game/level/levels_manager.h"
#include "game/menus/select_world.h"
#include "game/progress/bike_preview.h"
#include "game/ride/campaign_bike.h"
#include "game/ride/rider_outfit.h"

namespace {

// Numbers are padded to two digits, so "jersey" with 4 gives textures/jersey_04.png and with 10
// gives textures/jersey_10.png. The tests compare pointers, so they rely on asking for the same
// path again giving the same texture object.
std::shared_ptr<eng::Texture> outfit(const char* piece, int n) {
  return eng::resources().texture(fmt::format("textures/{}_{:02d}.png", piece, n));
}

// A missing part or one without a mesh renderer gives null, so the comparison with a loaded
// texture fails as an expectation instead of crashing the test.
const eng::Texture* worn(const eng::Ref<eng::Object>& part) {
  const auto* r = part ? part->get<eng::MeshRenderer>() : nullptr;
  return r ? r->drawnMaterial().texture.get() : nullptr;
}

struct Chosen : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};
  Chosen() { content::registerGame(engine); }
  // The choices are static and outlive the engine, so they go back to 1 here or the next test
  // would start on this one's bike and kit.
  ~Chosen() override {
    BikeUpgrade::current_bike = BikeUpgrade::current_jacket = BikeUpgrade::current_helmet =
        BikeUpgrade::current_pant = 1;
  }
};

TEST_F(Chosen, TheLevelIsRiddenOnTheChosenBikeInTheChosenKit) {
  struct Case {
    // The first case uses four different numbers, so a piece taken from another piece's choice
    // shows up. The last reaches the two-digit names.
    int bike, jersey, helmet, pants;
  } cases[] = {{7, 4, 9, 2}, {1, 1, 1, 1}, {10, 10, 3, 6}};
  for (const Case& c : cases) {
    // All four choices are set before the scene loads, because the bike and its kit are built from
    // them during the load.
    BikeUpgrade::current_bike = c.bike;
    BikeUpgrade::current_jacket = c.jersey;
    BikeUpgrade::current_helmet = c.helmet;
    BikeUpgrade::current_pant = c.pants;
    SelectWorld_TW::selectedWorld = 1;
    LevelsManager::levelToLoad = 0;
    engine.loadScene("InGameNew");
    engine.frame();
    ASSERT_NE(engine.find(fmt::format("CampaignBike{}(Clone)", c.bike)), nullptr) << c.bike;
    // Read afresh for each case, since each load builds another bike.
    const RBike* rider = RBike::obj.get();
    ASSERT_NE(rider, nullptr);
    EXPECT_EQ(worn(rider->ragdoll_jacket), outfit("jersey", c.jersey).get()) << c.bike;
    EXPECT_EQ(worn(rider->ragdoll_helmet), outfit("helmet", c.helmet).get()) << c.bike;
    EXPECT_EQ(worn(rider->ragdoll_pant), outfit("pants", c.pants).get()) << c.bike;
  }
}

TEST_F(Chosen, TheGarageShowsTheBikeAndKitOnShowAndItsButtonsCanBePressed) {
  engine.beginComposition();
  const content::GarageStage stage = content::composeGarageStage(engine.create("Upgrade_Stage"));
  engine.endComposition();
  engine.frame();
  BikeUpgrade_Menu& preview = *stage.preview;
  // The four numbers differ, so mixed-up pieces would be noticed. They are set before UpdateBike,
  // which puts them on show.
  preview.current_bikeMenu = 5;
  preview.current_jacketMenu = 8;
  preview.current_helmetMenu = 2;
  preview.current_pantMenu = 10;
  preview.UpdateBike();
  // Exactly one of the ten may be found: for n = 5 the expected value is true, for the other nine
  // it is false.
  for (int n = 1; n <= 10; ++n)
    EXPECT_EQ(engine.find(fmt::format("ShowBike{}", n)) != nullptr, n == 5) << "only bike 5 shows, not " << n;
  const auto* outfit3d = preview.Bike->get<RBike_Upgrade>();
  ASSERT_NE(outfit3d, nullptr);
  EXPECT_EQ(worn(outfit3d->anim_jacket), outfit("jersey", 8).get());
  EXPECT_EQ(worn(outfit3d->anim_helmet), outfit("helmet", 2).get());
  EXPECT_EQ(worn(outfit3d->anim_pant), outfit("pants", 10).get());
  // A press needs a 3D collider to land on. Its presence is what is checked here; no press is
  // sent.
  for (const auto& button : {stage.ride, stage.nextBike, stage.prevBike}) {
    ASSERT_TRUE(button);
    EXPECT_NE(button->get<eng::Collider3D>(), nullptr) << button->name();
  }
  EXPECT_EQ(stage.ride->name(), "Ride");
  EXPECT_EQ(stage.nextBike->name(), "Next_Bike");
  EXPECT_EQ(stage.prevBike->name(), "Prev_Bike");
}

}  // namespace
