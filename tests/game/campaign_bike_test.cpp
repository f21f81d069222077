// The campaign bike: its buttons, drive, brake, lean, speed cap, start-up and booster.
#include <cmath>

#include "tests/game/ride_fixture.h"

namespace {

using ridetest::RideWorld;

struct CampaignBike : RideWorld {};

TEST_F(CampaignBike, HoldingThrottleRampsItToOneInTenStepsAndLettingGoDropsItAtOnce) {
  ground();
  RBike& b = bike();
  press("ForwardInput", 1);
  step();  // the finger lands
  for (int i = 1; i <= 12; ++i) {
    step();
    EXPECT_NEAR(b._vertical, std::min(1.0f, 0.1f * static_cast<float>(i + 1)), 1e-4) << "step " << i;
  }
  release(1);
  frames(2);
  EXPECT_EQ(b._vertical, 0);
  EXPECT_EQ(b._horizontal, 0);
}

TEST_F(CampaignBike, AFingerRestingAwayFromTheButtonsKeepsThrottleAndLean) {
  ground();
  RBike& b = bike();
  press("ForwardInput", 1);
  press("LeftLean", 2);
  seconds(0.3f);
  touchAt({640, 200}, 3);  // in the sky, on no button
  release(1);
  release(2);
  frames(3);
  EXPECT_FLOAT_EQ(b._vertical, 1);
  EXPECT_FLOAT_EQ(b._horizontal, -1);
}

TEST_F(CampaignBike, ALetGoLeanButtonStopsTurningWhileTheThrottleIsHeld) {
  ground();
  RBike& b = bike();
  press("ForwardInput", 1);
  seconds(1);
  press("LeftLean", 2);
  frames(6);  // a tap of a tenth of a second
  release(2);
  frames(2);
  EXPECT_EQ(b._horizontal, 0);
  EXPECT_FLOAT_EQ(b._vertical, 1);
  seconds(3);
  const float pitch = std::remainder(b.body->rotation(), 360.0f);
  EXPECT_LT(std::abs(pitch), 20) << "the bike kept turning on a released button";
  EXPECT_EQ(b.holded, RBike::Riding);
}

TEST_F(CampaignBike, OnFlatGroundItReachesTheSpeedCapWithinThreeSecondsWithoutFlipping) {
  ground();
  RBike& b = bike();
  press("ForwardInput", 1);
  float top = 0;
  for (int i = 0; i < 180; ++i) {
    step();
    top = std::max(top, b.body->velocity().x);
    EXPECT_LT(std::abs(std::remainder(b.body->rotation(), 360.0f)), 60);
  }
  EXPECT_GT(b.body->velocity().x, 0.95f * RBike::kSpeedCap);
  EXPECT_LE(top, RBike::kSpeedCap + 0.5f);  // capped each step; gravity adds a little within it
}

TEST_F(CampaignBike, BrakingStopsItAndItStandsStillAndUprightWithNoFingerDown) {
  ground();
  RBike& b = bike();
  press("ForwardInput", 1);
  seconds(3);
  release(1);
  press("BackwardInput", 2);
  const float from = b.body->position().x;
  seconds(1);
  release(2);
  EXPECT_LT(b.body->position().x - from, 8);
  seconds(4);
  EXPECT_LT(std::abs(b.body->velocity().x), 0.05f);
  EXPECT_LT(std::abs(std::remainder(b.body->rotation(), 360.0f)), 3);
  EXPECT_EQ(b.holded, RBike::Riding);
}

TEST_F(CampaignBike, BrakingAtSpeedHalvesItEveryStepAndTurnsTheNoseDown) {
  ground();
  RBike& b = bike();
  press("ForwardInput", 1);
  seconds(3);
  release(1);
  press("BackwardInput", 2);
  // The throttle ramps down a tenth a step; the brake bites once it is below zero.
  float before = b.body->velocity().x;
  while (b._vertical >= 0) {
    before = b.body->velocity().x;
    step();
  }
  EXPECT_GT(before, 15);
  // Each step sets the body to half its speed; the rolling wheels give a little of it back.
  EXPECT_LT(b.body->velocity().x, before * 0.6f);
  EXPECT_LT(b.body->angularVelocity(), -50);
  frames(4);
  EXPECT_LT(b.body->velocity().x, 2);
}

TEST_F(CampaignBike, TheMotorIsStrongerFromTheSixthLevelOfAWorld) {
  ground();
  struct Row {
    int level;
    int force;
  };
  for (Row row : {Row{5, RBike::kMotorForce}, Row{6, RBike::kStrongMotorForce}}) {
    LevelsManager::levelToLoad = row.level - 1;
    RBike& b = bike(static_cast<float>(row.level) * 20);
    EXPECT_EQ(b.movingforce, row.force) << "level " << row.level;
    engine.destroy(b.object().root());
    frames(1);
  }
}

TEST_F(CampaignBike, ARestartWithASavePointStandsTheBikeSetThere) {
  ground();
  GameController::savepoint = {42, 3, 0};
  bike();
  EXPECT_NEAR(bikeSet->parent() ? bikeSet->position().x : 0, 42, 1e-3);
}

TEST_F(CampaignBike, APausedBikeReadsNoButtonsAndIsNotDriven) {
  ground();
  RBike& b = bike();
  BikeUpgrade::IsGamePaused = true;
  press("ForwardInput", 1);
  seconds(1);
  EXPECT_EQ(b._vertical, 0);
  EXPECT_LT(std::abs(b.body->velocity().x), 0.05f);
}

TEST_F(CampaignBike, AfterABoosterTheThrottleAndBrakeNoLongerDriveOnTheGround) {
  ground();
  RBike& b = bike();
  b.SetBoosterForce();
  seconds(0.5f);
  EXPECT_TRUE(b.Isbooster);
  press("BackwardInput", 1);
  seconds(2);
  // The brake would have stopped it; the booster's pushes carry it to the cap instead.
  EXPECT_GT(b.body->velocity().x, 0.9f * RBike::kSpeedCap);
}

}  // namespace
