// Every shop bike's model on the campaign bike: it loads, its wheels ride on the wheel bodies and
// the bike settles on flat ground with both wheels down.
#include <cmath>
#include <string>

#include "content/bike/campaign_bike.h"
#include "tests/game/ride_fixture.h"

namespace {

using ridetest::RideWorld;

constexpr int kBikeModels = 10;
constexpr float kSettleSeconds = 2;
constexpr float kDropHeight = 0.3f;         // m above the ground the bike is let go from
constexpr float kWheelRadius = 0.4f;        // m, the shared wheels' radius
constexpr float kContactTolerance = 0.02f;  // m a wheel's centre may sit off radius above ground
constexpr float kNodeTolerance = 0.001f;    // m between a wheel body and the wheel you see

std::string modelPath(int n) {
  return "models/bike_" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".glb";
}

struct BikeModel : RideWorld, ::testing::WithParamInterface<int> {};

TEST_P(BikeModel, StandsOnFlatGroundWithBothWheelsDownAndItsWheelsOnTheWheelBodies) {
  ground();
  const std::string path = modelPath(GetParam());
  engine.registerTemplate(
      "ShopBike", [&path](eng::Object& set) { content::composeCampaignBike(set, {.model = path.c_str()}); });
  eng::Object& holder = engine.create("BikeParent");
  eng::Object& set = engine.instantiate("ShopBike", &holder);
  set.setPosition({0, kWheelRadius + kDropHeight, 0}, eng::Move::Jump);
  seconds(kSettleSeconds);

  RBike& b = *RBike::obj.get();
  for (eng::Rigidbody2D* wheel : {b.frontwheel.get(), b.backwheel.get()}) {
    EXPECT_NEAR(wheel->position().y, kWheelRadius, kContactTolerance) << path << " wheel off the ground";
    eng::Object* shown = wheel->object().find(wheel == b.frontwheel.get() ? "FrontWheel" : "BackWheel");
    ASSERT_NE(shown, nullptr) << path;
    EXPECT_NEAR(shown->position().x, wheel->position().x, kNodeTolerance) << path;
    EXPECT_NEAR(shown->position().y, wheel->position().y, kNodeTolerance) << path;
  }
  EXPECT_LT(std::abs(std::remainder(b.body->rotation(), 360.0f)), 2) << path << " does not stand level";
  for (const char* mount : {"Grip.L", "Grip.R", "Peg.L", "Peg.R", "Seat"})
    EXPECT_NE(set.findInSubtree(mount), nullptr) << path << " has no " << mount;
}

INSTANTIATE_TEST_SUITE_P(EveryShopBike, BikeModel, ::testing::Range(1, kBikeModels + 1));

}  // namespace
