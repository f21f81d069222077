// Carriers and lifts: the mover's waypoints, reached before each step; its rider under the
// mover's parent; the gear's turn a frame; the lift's return 10 s of game time after each leaving.
#include "game/track/carriers.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "engine/physics3d/physics3d.h"
#include "game/names/object_names.h"

namespace {

using eng::vec3;

// The contacts as the physics would hand them over.
struct OpenLoopmove : Loopmove {
  using Loopmove::onContactExit3D;
  using Loopmove::onContactStay3D;
};
struct OpenDisablelift : Disablelift {
  using Disablelift::onContactExit3D;
};
struct OpenGear : gearrotate {
  using gearrotate::onContactExit3D;
};

struct CarriersTest : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};

  eng::Object& point(vec3 at) {
    eng::Object& o = engine.create("Waypoint");
    o.setPosition(at);
    return o;
  }
  // Each waypoint is an object of its own, and the path is filled in before any frame runs. At the
  // default speed of 6 the mover covers 0.1 units a frame.
  OpenLoopmove& mover(std::vector<vec3> path, bool loop, float speed = 6) {
    eng::Object& o = engine.create("Lift");
    auto& m = o.add<OpenLoopmove>();
    for (vec3 p : path) m.waypoints.push_back(&point(p));
    m.loop = loop;
    m.speed = speed;
    return m;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame();
  }
  // Only the other object is filled in; the rest of the contact keeps its defaults.
  eng::Contact3D touchedBy(eng::Object& other) { return {.other = &other}; }
};

TEST_F(CarriersTest, TheMoverRunsItsWaypointsAtItsSpeedAndStopsAfterTheLastUnlessItLoops) {
  auto& straight = mover({{30, 0, 0}}, false);
  frames(60);
  // Sixty steps of 0.1 make 6 units, and the tolerance allows for one step more or less.
  EXPECT_NEAR(straight.object().position().x, 6, 0.11) << "6 units a second";

  auto& m = mover({{3, 0, 0}, {3, 3, 0}}, false);
  // In 25 frames the mover could go 2.5 units. It comes within a unit of x = 3 after about 2,
  // which leaves a few steps that already climb.
  frames(25);
  // Within a unit of the first waypoint it already heads for the second.
  EXPECT_GT(m.object().position().y, 0.0f);
  frames(120);
  EXPECT_FALSE(m.enabled()) << "a run that doesn't loop switches off";
  EXPECT_EQ(m.targetwaypoint, 0);
  // In the frame that wrapped it still took a step towards the first waypoint.
  EXPECT_LT(m.object().position().y, 3.0f);
  const vec3 rested = m.object().position();
  frames(30);
  // Exact equality is right here, because a mover that is switched off takes no step at all.
  EXPECT_EQ(m.object().position(), rested);

  auto& looping = mover({{2, 0, 0}}, true);
  // Time for 12 units on a path of 2: the target keeps wrapping to the same waypoint, and the
  // mover must settle on it without running past.
  frames(120);
  EXPECT_TRUE(looping.enabled());
  EXPECT_NEAR(glm::distance(looping.object().position(), vec3(2, 0, 0)), 0, 1e-4)
      << "it rests on one waypoint";
}

TEST_F(CarriersTest, AWaypointExactlyItsRadiusAwayCountsAsReached) {
  // At speed 0 the distance stays exactly 1, so this tests the edge itself: the radius is
  // inclusive.
  auto& m = mover({{1, 0, 0}, {5, 0, 0}}, false, 0);
  engine.frame();
  EXPECT_EQ(m.targetwaypoint, 1);
}

TEST_F(CarriersTest, ARiderOnTheMoverGoesUnderItsParentAndStandsAloneWhenHeLeaves) {
  eng::Object& track = engine.create("Track");
  auto& m = mover({{3, 0, 0}}, false);
  // The mover needs a parent of its own, since the rider is put under that parent, beside the
  // mover and not beneath it.
  m.object().setParent(&track);
  eng::Object& rider = engine.create("Bike");
  rider.tag = std::string(names::kTagPlayer);
  eng::Object& stone = engine.create("Stone");

  m.onContactStay3D(touchedBy(stone));
  EXPECT_EQ(stone.parent(), nullptr) << "only the player rides";
  m.onContactStay3D(touchedBy(rider));
  EXPECT_EQ(rider.parent(), &track);
  m.onContactExit3D(touchedBy(rider));
  EXPECT_EQ(rider.parent(), nullptr);

  auto& gear = engine.create("Gear").add<OpenGear>();
  // The rider is put under the gear by hand, because only the leaving is tested here.
  rider.setParent(&gear.object());
  gear.onContactExit3D(touchedBy(rider));
  EXPECT_EQ(rider.parent(), nullptr);
}

TEST_F(CarriersTest, AGearTurnsItsSpeedInDegreesEachFrameAndHoldsWhilePaused) {
  auto& gear = engine.create("Gear").add<gearrotate>();
  gear.dirZ = true;
  // The speed is per frame, not per second: 30 frames of 3 degrees make the 90 expected below.
  gear.speed = 3;
  frames(30);
  EXPECT_NEAR(glm::degrees(glm::angle(gear.object().rotation())), 90, 0.01);
  engine.time().setTimeScale(0);
  frames(30);
  engine.time().setTimeScale(1);
  EXPECT_NEAR(glm::degrees(glm::angle(gear.object().rotation())), 90, 0.01) << "paused, it holds";
}

TEST_F(CarriersTest, TheLiftReturnsTenSecondsOfGameTimeAfterEachLeavingAndWaitsWhilePaused) {
  eng::Object& lift = engine.create("Lift");
  lift.setPosition({0, 2, 0});
  eng::Object& sensor = engine.create("Sensor");
  // The component sits on the sensor, but it is the sensor's parent, the lift, that is sent back.
  sensor.setParent(&lift);
  auto& back = sensor.add<OpenDisablelift>();
  eng::Object& bike = engine.create("Motorcycle");
  bike.setLayer(layers::kMotorcycle);
  // This frame runs while the lift is still at y = 2, the place it is expected to return to; it is
  // moved up only afterwards.
  engine.frame();

  const vec3 up{0, 9, 0};
  lift.setPosition(up);
  back.onContactExit3D(touchedBy(bike));
  frames(3 * 60);
  // A second leaving 3 s after the first neither cancels nor restarts the first return; each runs
  // its own 10 s.
  back.onContactExit3D(touchedBy(bike));
  engine.time().setTimeScale(0);
  frames(20 * 60);
  EXPECT_EQ(lift.position(), up) << "the clock stood still";
  engine.time().setTimeScale(1);
  // The first leaving is now 3 + 7 = 10 s of game time old, with two frames to spare; the 20 s of
  // pause add nothing.
  frames(7 * 60 + 2);
  EXPECT_EQ(lift.position(), vec3(0, 2, 0));

  lift.setPosition(up);  // the second return, 3 s later, comes all the same
  // These 3 s bring the second leaving to its own 10 s, so the lift comes down again from where it
  // was just put.
  frames(3 * 60);
  EXPECT_EQ(lift.position(), vec3(0, 2, 0));
}

}  // namespace
