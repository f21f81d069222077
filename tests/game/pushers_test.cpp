// The pads that throw the 3D bike: the spring pad's push within its reach and its one rise, and the
// jump pad's pushes, each touch on its own three-second timer.
#include "game/track/pushers.h"

#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "engine/physics3d/physics3d.h"

namespace {

using eng::vec3;

// The using lines make the contact handlers public, so a test can report a touch by calling them
// and needs no real collision.
struct OpenSpring : springPush {
  using springPush::onContactEnter3D;
  using springPush::onTriggerEnter3D;
};
struct OpenJump : Bikejump {
  using Bikejump::onContactEnter3D;
};

struct PushersTest : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};
  // Without gravity a body moves only when something pushes it, so any speed that a test measures
  // comes from the pad.
  PushersTest() { engine.physics3d().setGravity(vec3(0)); }

  // Makes something that can be pushed. at() makes a bare object with no body, which is enough for
  // a pad or for the thing that touches it.
  eng::Object& body(const char* name, vec3 at) {
    eng::Object& o = engine.create(name);
    o.setPosition(at, eng::Move::Jump);
    o.add<eng::Rigidbody3D>();
    o.add<eng::SphereCollider3D>();
    return o;
  }
  eng::Object& at(const char* name, vec3 p) {
    eng::Object& o = engine.create(name);
    o.setPosition(p, eng::Move::Jump);
    return o;
  }
  float speedOf(const eng::Object& o) { return glm::length(o.get<eng::Rigidbody3D>()->velocity()); }
  void seconds(float s) {
    // Sixty frames make a second, and the added half rounds to the nearest frame: 1.05 s becomes
    // 63 frames.
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) engine.frame();
  }
};

TEST_F(PushersTest, TheSpringPadPushesTheBikeWithinReachAndRisesOnlyOnce) {
  eng::Object& bike = body("Bike", {0, 1, 0});
  auto& pad = at("Pad", {0, 0, 0}).add<OpenSpring>();
  pad.bikeBody = &bike;
  pad.force = 400;
  pad.totalTime = 0.5f;
  engine.frame();

  // The stone is 31 units below the bike, so there is no push. The pad still takes the touch as
  // the start of its rise.
  pad.onContactEnter3D({.other = &at("FarStone", {0, -30, 0})});
  engine.frame();
  EXPECT_EQ(speedOf(bike), 0) << "beyond 20 units nothing is pushed";
  EXPECT_FALSE(pad.colOnce) << "yet any touch raises the pad";

  // Three units below the bike and so within reach. The push points from the toucher to the bike,
  // which is upwards.
  pad.onContactEnter3D({.other = &at("Stone", {0, -2, 0})});
  engine.frame();
  EXPECT_GT(bike.get<eng::Rigidbody3D>()->velocity().y, 0) << "thrown away from the toucher";
  seconds(2);
  // The pad has been touched twice by now. A rise for each touch would have carried it to twice
  // kRise.
  EXPECT_NEAR(pad.object().position().y, springPush::kRise, 1e-3) << "one rise of ten units";

  const float before = speedOf(bike);
  pad.onTriggerEnter3D({.other = &at("Near", bike.position() - vec3(0, 1, 0))});
  engine.frame();
  EXPECT_GT(speedOf(bike), before) << "a trigger entry within 5 units pushes too";
}

TEST_F(PushersTest, EachJumpPadTouchRunsItsOwnThreeSecondTimer) {
  auto& pad = at("JumpPad", {0, 0, 0}).add<OpenJump>();
  eng::Object& first = body("First", {0, 1, 0});
  eng::Object& third = body("Third", {5, 1, 0});
  engine.frame();
  // Touches at 0 s, 2 s and 3.5 s: the first timer cuts the push at 3 s, the second at 5 s.
  pad.onContactEnter3D({.other = &first});
  seconds(2);
  pad.onContactEnter3D({.other = &first});
  // Brings the clock to 3.05 s. The second touch is just over a second old, yet the push ends,
  // because the first touch's timer is still running.
  seconds(1.05f);
  EXPECT_FALSE(pad.isjump) << "cut by the first timer at 3 s";
  seconds(0.45f);
  pad.onContactEnter3D({.other = &third});
  engine.frame();
  EXPECT_TRUE(pad.isjump);
  // The third touch's own timer would run to 6.5 s, so the end at 5 s comes from the second touch.
  seconds(1.5f);
  EXPECT_FALSE(pad.isjump) << "cut again by the second timer at 5 s";
  EXPECT_GT(third.get<eng::Rigidbody3D>()->velocity().y, 0) << "the latest toucher was pushed";

  // The timers count game time.
  pad.onContactEnter3D({.other = &first});
  // Five seconds of frames pass with game time standing still. The three-second timer must not run
  // out, so the push stays on.
  engine.time().setTimeScale(0);
  seconds(5);
  EXPECT_TRUE(pad.isjump);
}

}  // namespace
