// The free-running track pieces: swings on the game clock, per-frame spinners and tween loopers,
// each checked by where its object stands after game time passes, and frozen by a paused clock.
#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "game/track/idle_pieces.h"
#include "game/track/material_movers.h"
#include "game/track/relay_triggers.h"
#include "game/track/sine_movers.h"
#include "game/track/spinners.h"
#include "game/track/tween_loopers.h"

namespace {

using eng::vec3;

// Checks track pieces that move without the player by letting a set amount of game time pass and
// reading where their objects stand. The fixture steps one engine by frames, by seconds or up to a
// clock reading, and share repeats the sine movers' formula so that tests can work out the
// expected pose. Sine movers depend on the clock alone, spinners add a little in each frame, and
// tween loopers chain moves and delays. Several tests set the time scale to zero and run on, to
// show that a stopped clock stops the pieces too.
struct FreeMovers : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame();
  }
  // Rounds to the nearest frame at 60 a second, so 0.7 s is 42 frames.
  void seconds(float s) { frames(static_cast<int>(std::lround(s * 60))); }
  /// Runs until the game clock reads `at` seconds (to the nearest frame).
  void until(double at) {
    while (engine.time().time() < at - 1e-6) engine.frame();
  }
  double now() { return engine.time().time(); }

  /// The share of the swing that the sine formula gives at the game clock's present reading.
  double share(float speed, float factor) {
    // The sine is widened by the factor, shifted to run from 0 to 1 and then clamped. With a
    // factor of 1 it just touches both ends; with 2, a sine of 0.8 gives 1.3 and is held at 1, so
    // the mover rests at its ends.
    const double t = (std::sin(now() * speed) * factor + 1) * 0.5;
    return std::clamp(t, 0.0, 1.0);
  }
};

// Reads the local rotation as an angle about the axis, which must have unit length. The angle is
// folded into -180 to 180, so 270 reads as -90, and a quaternion and its negative, 360 degrees
// apart, read the same.
float degreesAbout(const eng::Object& o, vec3 axis) {
  const eng::quat q = o.local().rotation;
  const float degrees = glm::degrees(2 * std::atan2(glm::dot(vec3(q.x, q.y, q.z), axis), q.w));
  return std::remainder(degrees, 360.0f);
}

TEST_F(FreeMovers, APendulumFollowsTheGameClockAndSwingsInStepWithOneBuiltLater) {
  eng::Object& first = engine.create("Pendulum");
  auto& pend = first.add<Pend>();
  pend.Angles = {0, 0, 2};                  // any length: only the direction counts
  first.setRotation(eng::euler(0, 0, 70));  // its own rotation plays no part
  seconds(0.7f);
  // From `angle` at the sine's low end to -`angle` at its high end.
  const double expected = pend.angle * (1 - 2 * share(pend.speed, pend.factor));
  // The blend of two rotations runs not quite evenly in angle: under a degree over this swing.
  EXPECT_NEAR(degreesAbout(first, {0, 0, 1}), expected, 1);

  // Built 0.7 s after the first and yet in step with it, because the pose comes from the clock and
  // not from the time since the pendulum's start.
  eng::Object& second = engine.create("Later");
  second.add<Pend>().Angles = {0, 0, 1};
  for (int i = 0; i < 50; ++i) {
    frames(3);
    EXPECT_NEAR(degreesAbout(first, {0, 0, 1}), degreesAbout(second, {0, 0, 1}), 1e-3);
  }
}

TEST_F(FreeMovers, AGatedPendulumHoldsUntilTheGateOpensThenJumpsToTheClocksPose) {
  // The gate flag is static and shared by all gated pendulums, so the test shuts it at its start
  // and again at its end.
  pendulumTrigger::canMovePend = false;
  eng::Object& gate = engine.create("Gate");
  eng::Object& gated = engine.create("Gated");
  auto& pend = gated.add<Pend>();
  pend.Angles = {0, 0, 1};
  pend.pendTrigger = &gate;
  eng::Object& free = engine.create("Free");
  free.add<Pend>().Angles = {0, 0, 1};
  // A pose set by hand: if it is still 10 degrees a second later, the gated pendulum wrote nothing
  // in that time.
  gated.setRotation(eng::euler(0, 0, 10));
  seconds(1);
  EXPECT_NEAR(degreesAbout(gated, {0, 0, 1}), 10, 1e-3);
  EXPECT_GT(std::abs(degreesAbout(free, {0, 0, 1}) - 10), 1);  // an ungated one ignores the gate
  pendulumTrigger::canMovePend = true;
  frames(1);
  EXPECT_NEAR(degreesAbout(gated, {0, 0, 1}), degreesAbout(free, {0, 0, 1}), 1e-3);
  pendulumTrigger::canMovePend = false;
}

TEST_F(FreeMovers, APendulumWithoutAnAxisStaysUpright) {
  eng::Object& o = engine.create("Pendulum");
  o.add<Pend>();
  seconds(1);
  const eng::quat q = o.rotation();
  // Normalising an axis of no length would give NaN, which would then spread through the rotation;
  // the pendulum must give the plain upright pose instead.
  EXPECT_FALSE(std::isnan(q.w));
  EXPECT_NEAR(q.w, 1, 1e-6);
}

// With a factor of 2 the platform rests wherever the sine is beyond one half either way. That is
// from 30 to 150 and from 210 to 330 degrees, 240 of 360, hence two thirds of the cycle.
TEST_F(FreeMovers, APlatformSlidesBetweenItsEndsAndAFactorOfTwoRestsAThirdOfEachCycle) {
  struct Case {
    float factor;
    double restShare;  // of a cycle spent at one end or the other
  };
  for (const Case c : {Case{1, 0.0}, Case{2, 2.0 / 3}}) {
    // An engine of its own starts the clock at zero, so the loop below covers exactly one period
    // from its beginning.
    eng::Engine fresh{{.faultsAreFatal = true}};
    eng::Object& o = fresh.create("Platform");
    o.setPosition({10, 2, 0});
    auto& move = o.add<pingPongMove>();
    move.startPos = {-3, 0, 0};
    move.endPos = {3, 1, 0};
    move.factor = c.factor;
    const double period = 2 * 3.14159265 / move.speed;
    int atEnd = 0, count = 0;
    float lowest = 99, highest = -99;
    for (; fresh.time().time() < period; ++count) {
      fresh.frame();
      const vec3 p = o.position();
      // The ends are offsets from where the platform was placed: x runs from 10 - 3 = 7 to 10 + 3
      // = 13, so this is the share of the way between them.
      const double t = (p.x - 7) / 6;
      EXPECT_NEAR(p.y, 2 + t, 1e-4);  // on the straight line between the ends
      lowest = std::min(lowest, p.x);
      highest = std::max(highest, p.x);
      // With a factor of 1 a few frames near the turning points may count as well; the tolerance
      // of 0.02 on the share allows for them.
      if (t < 1e-5 || t > 1 - 1e-5) ++atEnd;
    }
    EXPECT_NEAR(lowest, 7, 0.01) << c.factor;
    EXPECT_NEAR(highest, 13, 0.01) << c.factor;
    EXPECT_NEAR(static_cast<double>(atEnd) / count, c.restShare, 0.02) << c.factor;
  }
}

// Both movers have an end set and would travel toward it but for the flag.
TEST_F(FreeMovers, TriggerControlledPiecesStandStill) {
  eng::Object& platform = engine.create("Platform");
  auto& move = platform.add<pingPongMove>();
  move.endPos = {5, 0, 0};
  move.isTriggerControled = true;
  eng::Object& tilt = engine.create("Tilt");
  auto& rot = tilt.add<pingpongrot>();
  rot.endPos = {0, 0, 30};
  rot.isTriggerControled = true;
  seconds(2);
  EXPECT_EQ(platform.position(), vec3(0));
  EXPECT_NEAR(tilt.rotation().w, 1, 1e-6);
}

TEST_F(FreeMovers, ATiltTurnsBetweenItsEulerEndsFromItsFirstFrameAngles) {
  eng::Object& o = engine.create("Tilt");
  o.setRotation(eng::euler(0, 0, 20));
  auto& rot = o.add<pingpongrot>();
  rot.startPos = {0, 0, -10};
  rot.endPos = {0, 0, 30};
  seconds(0.4f);
  // The ends are added to the 20 degrees it had at first: 20 - 10 = 10 and 20 + 30 = 50, a range
  // of 40. Half way it would stand at 30.
  EXPECT_NEAR(degreesAbout(o, {0, 0, 1}), 10 + 40 * share(rot.speed, rot.factor), 0.05);
}

TEST_F(FreeMovers, AllSineMoversStandWhileTheClockIsStopped) {
  eng::Object& pendulum = engine.create("Pendulum");
  pendulum.add<Pend>().Angles = {0, 0, 1};
  eng::Object& platform = engine.create("Platform");
  platform.add<pingPongMove>().endPos = {4, 0, 0};
  seconds(0.3f);
  const eng::quat held = pendulum.rotation();
  const vec3 at = platform.position();
  // Frames go on running with a time scale of zero; only the clock stands. A mover that counted
  // frames would show itself here, which is why the poses are compared exactly.
  engine.time().setTimeScale(0);
  seconds(1);
  EXPECT_EQ(pendulum.rotation(), held);
  EXPECT_EQ(platform.position(), at);
}

TEST_F(FreeMovers, SpinnersTurnAndSlideByTheirRates) {
  eng::Object& wheel = engine.create("Wheel");
  wheel.add<objectRotation>().Z_axsis = 2;  // degrees a frame
  eng::Object& fan = engine.create("Fan");
  fan.add<Rotate>()._myAxis = Rotate::z;
  eng::Object& backFan = engine.create("BackFan");
  backFan.add<Rotate>()._myAxis = Rotate::b;
  eng::Object& tyre = engine.create("Tyre");
  tyre.add<RotateTyre>().backward = true;
  eng::Object& train = engine.create("Train");
  train.setRotation(eng::euler(0, 0, 90));  // its own x points up the world's y
  train.add<MovingTrain>().val = {0.1f, 0, 0};
  frames(30);
  // Two degrees in each of 30 frames. The tyre below turns one degree a frame, and the train
  // covers 30 steps of 0.1 along its own x, which points up, hence a y of 3.
  EXPECT_NEAR(degreesAbout(wheel, {0, 0, 1}), 60, 1e-2);
  EXPECT_NEAR(degreesAbout(fan, {0, 0, 1}), 50, 1e-2);  // 100 degrees a second for half a second
  EXPECT_NEAR(degreesAbout(backFan, {0, 0, 1}), -50, 1e-2);
  EXPECT_NEAR(degreesAbout(tyre, {0, 0, 1}), -30, 1e-2);
  EXPECT_NEAR(train.position().y, 3, 1e-3);
  EXPECT_NEAR(train.position().x, 0, 1e-3);

  // The wheel, tyre and train move by a fixed amount a frame and not by elapsed time, so they need
  // to heed the stopped clock separately.
  engine.time().setTimeScale(0);
  const vec3 trainAt = train.position();
  const eng::quat wheelAt = wheel.rotation(), fanAt = fan.rotation(), tyreAt = tyre.rotation();
  frames(30);
  EXPECT_EQ(train.position(), trainAt);
  EXPECT_EQ(wheel.rotation(), wheelAt);
  EXPECT_EQ(fan.rotation(), fanAt);
  EXPECT_EQ(tyre.rotation(), tyreAt);
}

TEST_F(FreeMovers, ASpinnerTurningForTenMinutesKeepsARotationOfUnitLength) {
  eng::Object& wheel = engine.create("Wheel");
  wheel.add<objectRotation>().Z_axsis = 7;  // degrees a frame
  eng::Object& fan = engine.create("Fan");
  fan.add<Rotate>().speed = 420;  // degrees a second
  // Ten minutes are 36,000 frames. Rounding errors from that many small turns could slowly change
  // a quaternion's length and so distort the object, hence the check that both stay at 1.
  frames(10 * 60 * 60);
  EXPECT_NEAR(glm::length(wheel.rotation()), 1, 1e-5);
  EXPECT_NEAR(glm::length(fan.rotation()), 1, 1e-5);
}

TEST_F(FreeMovers, ATyreWithNeitherDirectionStands) {
  eng::Object& tyre = engine.create("Tyre");
  tyre.add<RotateTyre>();
  frames(10);
  EXPECT_NEAR(tyre.rotation().w, 1, 1e-6);
}

// The move is in the parent's space: the bob rises to a local y of 2 while its world x stays at
// the parent's 5. One way takes a second, so it is up at 1 s, down at 2 s and up again at 3 s.
TEST_F(FreeMovers, APingBobsToItsLocalValueAndBackAndAnUnknownAxisMovesNothing) {
  eng::Object& parent = engine.create("Parent");
  parent.setPosition({5, 0, 0});
  eng::Object& bob = parent.addChild("Bob");
  bob.add<Ping>().Value = 2;
  eng::Object& still = engine.create("Still");
  still.add<Ping>().Axisname = "";
  until(1);
  EXPECT_NEAR(bob.local().position.y, 2, 1e-3);
  EXPECT_NEAR(bob.position().x, 5, 1e-4);
  until(2);
  EXPECT_NEAR(bob.local().position.y, 0, 1e-3);
  until(3);
  EXPECT_NEAR(bob.local().position.y, 2, 1e-3);
  EXPECT_EQ(still.position(), vec3(0));
}

TEST_F(FreeMovers, ARotateobjSpinsWholeTurnsOrSwingsBetweenPlusAndMinusItsValue) {
  eng::Object& spinner = engine.create("Spinner");
  auto& spin = spinner.add<Rotateobj>();
  spin.Isrotate = true;
  // With Isrotate set, the value counts whole turns: one turn in 2 s gives 90 degrees at 0.5 s and
  // 180 at 1 s. Without it, the value is the angle of the swing.
  spin.Value = 1;
  spin.Timetofinish = 2;
  eng::Object& swinger = engine.create("Swinger");
  auto& swing = swinger.add<Rotateobj>();
  swing.Value = 30;
  swing.Timetofinish = 1;
  until(0.5);
  EXPECT_NEAR(degreesAbout(spinner, {0, 0, 1}), 90, 0.5);
  until(1);
  // At half a turn the folded angle may read as 180 or -180, so its size is compared.
  EXPECT_NEAR(std::abs(degreesAbout(spinner, {0, 0, 1})), 180, 0.5);
  EXPECT_NEAR(degreesAbout(swinger, {0, 0, 1}), 30, 0.5);
  until(1.25);  // the ping-pong return has begun: a quarter of the way back
  EXPECT_NEAR(degreesAbout(swinger, {0, 0, 1}), 22.5, 0.5);
  // The swing to -30 starts from there at 1.25 s and takes its second.
  until(2.25);
  EXPECT_NEAR(degreesAbout(swinger, {0, 0, 1}), -30, 1);  // a tween begins on the frame after
  double lowest = 0;
  // Over the following seconds the swing must come close to -30 again and yet never pass 30.5
  // either way, so the overlapping tweens do not add up to a wider swing.
  for (; now() < 6;) {
    frames(1);
    lowest = std::min<double>(lowest, degreesAbout(swinger, {0, 0, 1}));
    EXPECT_LE(std::abs(degreesAbout(swinger, {0, 0, 1})), 30.5);
  }
  EXPECT_LT(lowest, -29.5);
}

TEST_F(FreeMovers, ALiftingBlockWaitsMovesAndHoldsOnTheTimesOfItsSettings) {
  eng::Object& block = engine.create("Block");
  auto& lift = block.add<movingObjects>();
  lift.yValue1 = 4;
  lift.yValue2 = 1;
  lift.startDelay = 1;
  // This acts as the length of a leg in seconds, not as a rate: the rise from 0 to 4 and the
  // descent from 4 to 1 both take 2 s.
  lift.speed = 2;
  lift.stopDelay = 0.5f;
  struct Mark {
    double at;
    float y;
  };
  // Up from 2 s to 4 s; the next leg asked for at 4.5 s waits 1 s, and comes down from 5.5 s to
  // 7.5 s; the third leg, asked for at 8 s, rises from 9 s.
  const Mark marks[] = {{2, 0}, {3, 2}, {4, 4}, {5.5, 4}, {6.5, 2.5}, {7.5, 1}, {9, 1}, {10, 2.5}};
  for (const Mark m : marks) {
    until(m.at);
    // On the first leg the block moves 2 units a second, about 0.033 a frame, so the tolerance
    // allows a lag of nearly two frames.
    EXPECT_NEAR(block.local().position.y, m.y, 0.06) << "at " << m.at;
  }
}

// The mover goes by its value, from 3 to 1, and is back at 2 s. The turner waits 0.5 s first, so
// it is half way at 1 s with 30 degrees, at its full 60 at 1.5 s, and back at 0 at 2.5 s.
TEST_F(FreeMovers, AnAnimObjectTurnsToOrMovesByItsValueAndBack) {
  eng::Object& turner = engine.create("Turner");
  auto& turn = turner.add<AnimObject>();
  turn.direction = AnimObject::z;
  turn.Value = 60;
  turn._time = 1;
  turn._delay = 0.5f;
  eng::Object& mover = engine.create("Mover");
  mover.setPosition({0, 3, 0});
  auto& move = mover.add<AnimObject>();
  move._animationType = AnimObject::movement;
  move.direction = AnimObject::y;
  move.Value = -2;
  move._time = 1;
  move._easeType = AnimObject::easeInOutSine;
  until(0.5);
  // The string is derived from the direction once the piece runs; the test never sets it.
  EXPECT_EQ(turn.DirStr, "z");
  EXPECT_NEAR(degreesAbout(turner, {0, 0, 1}), 0, 1e-3);
  EXPECT_NEAR(mover.position().y, 2, 1e-3);  // half way, eased in and out
  until(1);
  EXPECT_NEAR(mover.position().y, 1, 1e-3);
  EXPECT_NEAR(degreesAbout(turner, {0, 0, 1}), 30, 0.5);
  until(2);
  EXPECT_NEAR(mover.position().y, 3, 1e-3);
  until(2.5);
  EXPECT_NEAR(degreesAbout(turner, {0, 0, 1}), 0, 0.5);
}

TEST_F(FreeMovers, ARopeJarSwingsBetweenEightyEitherWayForEver) {
  eng::Object& jar = engine.create("Jar");
  auto& rope = jar.add<RopeJarAnimScript>();
  rope.axis = "z";
  rope.time = 0.5f;
  // A swing takes 0.5 s and the first goes to -80, so the readings at 0.5, 1, 1.5 s and so on
  // alternate in sign.
  const double ends[] = {-80, 80, -80, 80, -80};
  for (int i = 0; i < 5; ++i) {
    until(0.5 * (i + 1));
    EXPECT_NEAR(degreesAbout(jar, {0, 0, 1}), ends[i], 1) << "swing " << i;
  }
}

TEST_F(FreeMovers, ARopeWeightRestsOnceAtItsStartThenTravelsBetweenItsEnds) {
  eng::Object& weight = engine.create("Weight");
  weight.setPosition({0, 5, 0});
  auto& rope = weight.add<RopeJarAnimScript>();
  rope.ismoveto = true;
  rope.moveaxis = "y";
  rope.movefrom = 2;
  rope.moveto = 8;
  rope.movetime = 1;
  struct Mark {
    double at;
    float y;
  };
  // The first second brings the weight from where it was placed, at 5, to 2, and it waits there
  // until 2 s. After that it turns round without a rest: 8 at 3 s, 2 at 4 s, half way at 5 by 4.5
  // s, and 8 again at 5 s.
  const Mark marks[] = {{1, 2}, {1.5, 2}, {2, 2}, {3, 8}, {4, 2}, {4.5, 5}, {5, 8}, {6, 2}};
  for (const Mark m : marks) {
    until(m.at);
    EXPECT_NEAR(weight.position().y, m.y, 0.02) << "at " << m.at;
  }
}

TEST_F(FreeMovers, TheRamPunchesOutBetweenOpenDoorsAndWithdrawsAsTheyShut) {
  eng::Object& frame = engine.create("Punch");
  eng::Object& left = frame.addChild("Door1");
  eng::Object& right = frame.addChild("Door2");
  eng::Object& ram = frame.addChild("Ram");
  auto& punch = frame.add<punchobj>();
  punch.Door1 = &left;
  punch.Door2 = &right;
  punch.punchobjnew = &ram;
  punch.Timetofinish = 1;
  // With a time of 1 the doors are open and the ram is out at 0.5 s, and both are back at 1.5 s. A
  // whole round thus takes 2 s, which is why the ram is out again at 2.5 s.
  until(0.5);
  EXPECT_NEAR(degreesAbout(left, {0, 1, 0}), 115, 0.5);
  EXPECT_NEAR(degreesAbout(right, {0, 1, 0}), -115, 0.5);
  EXPECT_NEAR(ram.local().position.z, -3, 1e-3);
  until(1.5);
  EXPECT_NEAR(degreesAbout(left, {0, 1, 0}), 0, 0.5);
  EXPECT_NEAR(degreesAbout(right, {0, 1, 0}), 0, 0.5);
  EXPECT_NEAR(ram.local().position.z, 0.5, 1e-3);
  until(2.5);
  EXPECT_NEAR(ram.local().position.z, -3, 1e-3);
}

TEST_F(FreeMovers, AQuickPunchCutsTheDoorsShortOfTheirEnds) {
  eng::Object& frame = engine.create("Punch");
  eng::Object& left = frame.addChild("Door1");
  auto& punch = frame.add<punchobj>();
  punch.Door1 = &left;  // no second door and no ram: what is missing is left out
  punch.Timetofinish = 0.2f;
  until(0.25);  // where the opening would have come to rest at 115, the shutting is well on
  EXPECT_LT(degreesAbout(left, {0, 1, 0}), 60);
  // The two start beyond the opposite extremes, so that readings from the loop replace them.
  double widest = 0, narrowest = 180;
  while (now() < 2) {
    frames(1);
    widest = std::max<double>(widest, degreesAbout(left, {0, 1, 0}));
    narrowest = std::min<double>(narrowest, degreesAbout(left, {0, 1, 0}));
  }
  EXPECT_GT(widest, 100);  // it keeps flapping open and shut
  EXPECT_LT(narrowest, 15);
}

TEST_F(FreeMovers, TweenLoopersAndTheirDelayedCallsStandWhileTheClockIsStopped) {
  eng::Object& bob = engine.create("Bob");
  bob.add<Ping>().Value = 2;
  eng::Object& block = engine.create("Block");
  auto& lift = block.add<movingObjects>();
  lift.yValue1 = 4;
  lift.startDelay = 1;
  lift.speed = 1;
  until(0.5);
  const vec3 bobAt = bob.position();
  engine.time().setTimeScale(0);
  // 120 frames are two seconds of real time, longer than the lift still had to wait. A delay
  // measured in real time would have run out and moved the block.
  frames(120);
  EXPECT_EQ(bob.position(), bobAt);
  EXPECT_EQ(block.position(), vec3(0));
  engine.time().setTimeScale(1);
  until(2.5);  // 2 s of game time to the start of the lift's move, then half of it
  EXPECT_NEAR(block.position().y, 2, 0.1);
}

// The end marker gives the direction, not the length: it stands at x 10, while the samples run on
// to 74.5. Points are kept where there is ground below, and both edges count, so 20 units at half
// a unit make 41 points.
TEST_F(FreeMovers, TheGroundSamplerFindsTheGroundUnderItsLine) {
  eng::Object& ground = engine.create("Ground");
  ground.setPosition({20, -1, 0});
  ground.add<eng::BoxCollider3D>().size = {20, 2, 4};  // from x 10 to 30, top at y 0
  eng::Object& from = engine.create("Start");
  from.setPosition({0, 5, 0});
  eng::Object& to = engine.create("End");
  to.setPosition({10, 5, 0});
  auto& sampler = engine.create("Sampler").add<PolyGenerator>();
  sampler.start = &from;
  sampler.end = &to;
  frames(2);
  // 150 samples half a unit apart span x 0 to 74.5; x 10 to 30 is over the ground.
  ASSERT_EQ(sampler.points.size(), 41u);
  EXPECT_NEAR(sampler.points.front().x, 10, 1e-3);
  EXPECT_NEAR(sampler.points.front().y, 0, 1e-3);
  EXPECT_NEAR(sampler.points.back().x, 30, 1e-3);

  // With both markers in one place there is no direction, and normalising the zero difference
  // would give NaN points.
  from.setPosition({15, 5, 0});  // ends in one spot: every sample falls there, none astray
  to.setPosition({15, 5, 0});
  frames(1);
  // Exactly 150 and not 191: the list is made anew in each pass, not added to the 41 points from
  // before.
  ASSERT_EQ(sampler.points.size(), 150u);
  EXPECT_NEAR(sampler.points.back().x, 15, 1e-3);
  EXPECT_NEAR(sampler.points.back().y, 0, 1e-3);
}

// One second at rates of 0.5 and -1 moves the texture by just those amounts. The mover has to
// scroll a copy held by its renderer, since writing to the shared material would move the texture
// on the other object too.
TEST_F(FreeMovers, AMaterialMoverScrollsItsOwnCopyByGameTimeWhileItsRendererIsOn) {
  auto shared = std::make_shared<eng::Material>();
  eng::Object& belt = engine.create("Belt");
  auto& renderer = belt.add<eng::MeshRenderer>(nullptr, shared);
  auto& mover = belt.add<MaterialMover>();
  mover.uvAnimationRate = {0.5f, -1};
  eng::Object& other = engine.create("Other");
  other.add<eng::MeshRenderer>(nullptr, shared);
  frames(60);
  EXPECT_NEAR(renderer.material().textureOffset.x, 0.5f, 1e-4);
  EXPECT_NEAR(renderer.material().textureOffset.y, -1, 1e-4);
  EXPECT_EQ(shared->textureOffset, eng::vec2(0));  // the shared material and its other users keep still

  engine.time().setTimeScale(0);
  frames(30);
  EXPECT_NEAR(mover.uvOffset.x, 0.5f, 1e-4);
  engine.time().setTimeScale(1);
  renderer.setEnabled(false);  // hidden, it keeps counting but shows nothing new
  frames(60);
  // The counter reaches 1 after its second second of game time, while the material keeps the 0.5
  // it had when the renderer was switched off.
  EXPECT_NEAR(mover.uvOffset.x, 1, 1e-4);
  EXPECT_NEAR(renderer.material().textureOffset.x, 0.5f, 1e-4);
}

TEST_F(FreeMovers, AMaterialMoverWithAnotherMaterialOrTextureScrollsNothing) {
  struct Case {
    int materialIndex;
    const char* textureName;
  };
  // The first two cases miss the renderer's first material, one index past it and one before it.
  // The third has index 0 but names another texture.
  for (const Case c : {Case{1, "_MainTex"}, Case{-1, "_MainTex"}, Case{0, "_BumpMap"}}) {
    eng::Object& o = engine.create("Belt");
    auto& renderer = o.add<eng::MeshRenderer>();
    auto& mover = o.add<MaterialMover>();
    mover.materialIndex = c.materialIndex;
    mover.textureName = c.textureName;
    frames(30);
    EXPECT_EQ(renderer.drawnMaterial().textureOffset, eng::vec2(0)) << c.materialIndex << c.textureName;
  }
}

TEST_F(FreeMovers, SetRenderQueueOrdersTheSharedMaterialForEveryUser) {
  struct Case {
    std::vector<int> queues;
    int expected;
  };
  // The first entry of the list sets the order, even though queue holds 2600. With an empty list
  // the material keeps the 0 it started with, so queue is not used as a fallback.
  for (const Case& c : {Case{{3100, 3200}, 3100}, Case{{}, 0}}) {
    auto shared = std::make_shared<eng::Material>();
    eng::Object& o = engine.create("Glass");
    o.add<eng::MeshRenderer>(nullptr, shared);
    auto& setter = o.add<SetRenderQueue>();
    setter.queue = 2600;
    setter.queues = c.queues;
    eng::Object& other = engine.create("OtherGlass");
    auto& otherRenderer = other.add<eng::MeshRenderer>(nullptr, shared);
    frames(1);
    EXPECT_EQ(otherRenderer.sharedMaterial()->renderQueue, c.expected);
  }
  // An object without a renderer must get through a frame without a fault, which this engine
  // treats as fatal.
  engine.create("Bare").add<SetRenderQueue>().queues = {3000};  // no renderer: nothing to change
  frames(1);
}

// A leg of no length is over as soon as it begins and at once asks for the next, so such a loop
// could go on from frame to frame without any game time passing. The stopped clock must hold it
// all the same.
TEST_F(FreeMovers, LoopersWhoseTimesAreLeftAtZeroStandWhileTheClockIsStopped) {
  eng::Object& block = engine.create("Block");
  auto& lift = block.add<movingObjects>();
  lift.yValue1 = 3;
  lift.yValue2 = 1;
  eng::Object& frame = engine.create("Punch");
  eng::Object& ram = frame.addChild("Ram");
  auto& punch = frame.add<punchobj>();
  punch.punchobjnew = &ram;
  punch.Timetofinish = 0;
  frames(5);
  engine.time().setTimeScale(0);
  // One frame passes before the positions are noted, so that a move already under way when the
  // clock stopped can settle first.
  frames(1);
  const float blockAt = block.position().y, ramAt = ram.local().position.z;
  for (int i = 0; i < 4; ++i) {
    frames(1);
    EXPECT_EQ(block.position().y, blockAt);
    EXPECT_EQ(ram.local().position.z, ramAt);
  }
}

}  // namespace
