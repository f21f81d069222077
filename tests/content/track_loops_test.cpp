// A loop of a track, ridden by the campaign bike at full throttle from a standing start.
#include <algorithm>
#include <cmath>

#include "content/looks/world_look.h"
#include "content/track/track_builder.h"
#include "content/track/track_layout.h"
#include "tests/game/ride_fixture.h"

namespace {

struct TrackLoops : ridetest::RideWorld {};

TEST_F(TrackLoops, ALoopIsRiddenRoundOnBothWheelsWithTheMotorDrivingAllTheWay) {
  ground();
  content::TrackLayout layout;
  constexpr float kAt = 40, kRadius = 4;
  layout.loops.push_back({{kAt, 0}, kRadius});
  content::buildTrack(engine.create("Track"), layout, content::worldLook(5));
  RBike& b = bike();
  press("ForwardInput", 1);

  // Up the loop's face, over its top and down again, each wheel finds ground under it every step:
  // a wheel that lost it would leave the bike coasting, undriven, round the loop.
  float highest = 0;
  int stepsOnTheFace = 0, stepsOffTheGround = 0;
  for (int i = 0; i < 6 * 60 && b.body->position().x < kAt + 20; ++i) {
    step();
    const float y = b.body->position().y;
    highest = std::max(highest, y);
    if (y > 1) {
      ++stepsOnTheFace;
      if (!b.frontTouches() || !b.backTouches()) ++stepsOffTheGround;
    }
  }
  EXPECT_GT(highest, 1.5f * kRadius) << "the bike did not go over the top";
  EXPECT_GT(b.body->position().x, kAt + 20) << "the bike did not come out of the loop";
  EXPECT_GT(stepsOnTheFace, 20);
  EXPECT_EQ(stepsOffTheGround, 0);
  EXPECT_LT(std::abs(std::remainder(b.body->rotation(), 360.0f)), 20) << "it came out upright";
}

}  // namespace
