// Pieces started by a touch: the truck's load, wait, drive and stop; the staggered fill; a lift
// that moves another; the glides that follow a target or stop after their time; the tilts back.
#include "game/track/contact_movers.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "game/names/object_names.h"

namespace {

using eng::vec3;

// Starts movers by calling their contact callbacks directly, then compares positions and rotations
// at chosen moments. The derived structs make those callbacks callable, and the fixture supplies
// placed objects and a frame-stepped clock. A mover mostly acts on other objects it is pointed at,
// so a test wires those pointers first, sends the contact, and then reads the moved object rather
// than the trigger. Many waits sit just before and just after a delay, which pins the delay from
// both sides.
struct OpenTruck : truckCarrier {
  using truckCarrier::onTriggerEnter2D;
};
struct OpenFill : TrackFill {
  using TrackFill::onTriggerEnter2D;
};
struct OpenFill3 : TrackFill3 {
  using TrackFill3::onTriggerEnter2D;
};
struct OpenLift : Color_Lift {
  using Color_Lift::onTriggerEnter2D;
};
struct OpenGlide : AngleRotateTrigger {
  using AngleRotateTrigger::onContactEnter3D;
};
struct OpenCircle : circleComponent1 {
  using circleComponent1::onContactEnter3D;
};
struct OpenTilt : Rotatetrack {
  using Rotatetrack::onContactEnter3D;
  using Rotatetrack::onContactExit3D;
};

/// The angle between two rotations, in radians.
float apart(eng::quat a, eng::quat b) { return glm::angle(glm::inverse(a) * b); }

struct ContactMoversTest : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};

  eng::Object& at(const std::string& name, vec3 p) {
    eng::Object& o = engine.create(name);
    o.setPosition(p, eng::Move::Jump);
    return o;
  }
  void seconds(float s) {
    // Rounds to whole frames: 0.15 s gives 9 and 0.45 s would give 27. The checks close to a
    // deadline depend on this count.
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) engine.frame();
  }
};

TEST_F(ContactMoversTest, TheTruckLoadsOnTheFrontWheelWaitsDrivesAndStopsPastItsTarget) {
  auto& truck = at("Truck", {0, 0, 0}).add<OpenTruck>();
  truck.MoveObj = &at("Bed", {0, 0, 0});
  truck.backGate = &at("BackGate", {-2, 0, 0});
  truck.frontGate = &at("FrontGate", {2, 0, 0});
  truck.targetObj = &at("Target", {3, 0, 0});
  // Sets how far the gates travel: the back gate ends at y = 1 and the front gate at y = -1.
  truck.posToIncrease = 1;
  eng::Object& bike = engine.create("Bike");
  eng::Object& body = engine.create("Body");
  // The wheels sit two levels below the bike, so the check on the bike's parent shows that the
  // whole rider is loaded and not just the wheel that touched.
  body.setParent(&bike);
  eng::Object& rear = engine.create(std::string(names::kRearWheel));
  rear.setParent(&body);
  eng::Object& front = engine.create(std::string(names::kFrontWheel));
  front.setParent(&body);
  engine.frame();

  truck.onTriggerEnter2D({.other = &rear});
  EXPECT_FALSE(truck.collidedOnce) << "the rear wheel loads nothing";
  truck.onTriggerEnter2D({.other = &front});
  EXPECT_EQ(bike.parent(), truck.MoveObj.get()) << "the bike rides on the bed";

  // 120 + 59 = 179 frames, one short of the 180 that the two-second wait and the 60 frames after
  // it take.
  seconds(2 + 59 / 60.0f);
  EXPECT_EQ(truck.MoveObj->position().x, 0) << "no drive before 2 s and 60 frames";
  EXPECT_NEAR(truck.backGate->position().y, 1, 1e-3);
  seconds(1);
  EXPECT_GT(truck.MoveObj->position().x, 3) << "0.1 a frame until it passes the target";
  // The stop comes on the first step past 3, so the resting place is recorded and compared with
  // itself instead of with an exact number.
  const float stopped = truck.MoveObj->position().x;
  EXPECT_TRUE(truck.frontGateOpen);
  seconds(1);
  EXPECT_EQ(truck.MoveObj->position().x, stopped);
  // A second after the stop the gate is still one unit down, so the lowering isn't repeated frame
  // after frame.
  EXPECT_NEAR(truck.frontGate->position().y, -1, 1e-3) << "lowered once";
}

TEST_F(ContactMoversTest, FillsSlideOnTheirAxisAndTheThirdOneByOne) {
  auto& fill = at("Fill", {0, 0, 0}).add<OpenFill>();
  fill.objectToMove = &at("Piece", {0, 0, 0});
  // The goal differs on all three axes, so a piece that used the wrong coordinate would end at a
  // recognisably wrong place.
  fill.refObject = &at("Goal", {5, 7, 9});
  fill.axisToMove = "w";
  fill.onTriggerEnter2D({});
  seconds(2);
  EXPECT_EQ(fill.objectToMove->position(), vec3(0)) << "an axis that isn't x, y or z does nothing";
  fill.axisToMove = "y";
  // The earlier touch, with its unusable axis, must not use up the trigger: the same fill has to
  // answer this one.
  fill.onTriggerEnter2D({});
  seconds(2);
  EXPECT_NEAR(fill.objectToMove->position().y, 7, 1e-3);
  EXPECT_EQ(fill.objectToMove->position().x, 0);

  auto& three = at("Fill3", {0, 0, 0}).add<OpenFill3>();
  three.axisToMove = "x";
  three.timeTravel = 0.1f;
  for (int i = 0; i < 3; ++i) {
    // Slabs and goals are pushed in step, since the two lists are paired by index.
    three.objectToMove.push_back(&at("Slab", {0, static_cast<float>(i), 0}));
    three.refObject.push_back(&at("SlabGoal", {4, 0, 0}));
  }
  three.onTriggerEnter2D({});
  // Nine frames cover the first slab's 0.1 s of travel, while the others are still short of their
  // goals.
  seconds(0.15f);
  EXPECT_NEAR(three.objectToMove[0]->position().x, 4, 1e-3);
  EXPECT_LT(three.objectToMove[1]->position().x, 4);
  EXPECT_EQ(three.objectToMove[2]->position().x, 0) << "the third starts at 0.4 s";
  seconds(0.5f);
  // At 0.65 s the third slab has had its start at 0.4 s and its 0.1 s of travel.
  EXPECT_NEAR(three.objectToMove[2]->position().x, 4, 1e-3);
}

TEST_F(ContactMoversTest, ALiftThatNamesAnotherMovesOnlyTheOther) {
  auto& near = at("NearLift", {0, 0, 0}).add<OpenLift>();
  auto& far = at("FarLift", {10, 0, 0}).add<OpenLift>();
  near.ReffObj = &far.object();
  // Both lifts get the same axis, distance and time, so `ReffObj` is the one setting that can
  // explain why they behave differently.
  far.Posi = near.Posi = "y";
  far.EndVal = near.EndVal = 3;
  far.time = near.time = 0.5f;
  near.onTriggerEnter2D({.other = &engine.create("Stone")});
  seconds(1);
  EXPECT_EQ(far.object().position().y, 0) << "only a wheel moves a lift";
  near.onTriggerEnter2D({.other = &engine.create(std::string(names::kRearWheel))});
  seconds(1);
  EXPECT_EQ(near.object().position().y, 0);
  EXPECT_NEAR(far.object().position().y, 3, 1e-3);
}

TEST_F(ContactMoversTest, AGlideFollowsItsTargetForGoodAndACircleGlideEndsAfterItsTime) {
  auto& glide = at("Trigger", {0, 0, 0}).add<OpenGlide>();
  glide.objectToMove = &at("Panel", {0, 0, 0});
  glide.targetObj = &at("Aim", {4, 0, 0});
  // This is no length in seconds: the panel is within 0.01 of its aim after 2.4 s, of which 0.5 s
  // was delay.
  glide.duration = 5;
  glide.delay = 0.5f;
  glide.onContactEnter3D({});
  seconds(0.4f);
  EXPECT_EQ(glide.objectToMove->position().x, 0);
  seconds(2);
  EXPECT_NEAR(glide.objectToMove->position().x, 4, 1e-2);
  // The aim moves after the panel has arrived and no new contact is sent, so reaching 8 shows that
  // the glide is still running.
  glide.targetObj->setPosition({8, 0, 0});
  seconds(2);
  EXPECT_NEAR(glide.objectToMove->position().x, 8, 1e-2) << "it keeps following";

  eng::Object& holder = at("Holder", {0, 0, 0});
  eng::Object& aimParent = at("AimParent", {10, 0, 0});
  eng::Object& aim = at("CircleAim", {10, 0, 0});
  aim.setParent(&aimParent);
  auto& circle = engine.create("Circle").add<OpenCircle>();
  // The glide carries the circle's parent, so the holder is the object whose position is read
  // below.
  circle.object().setParent(&holder);
  circle.targetObj = &aim;
  circle.delay = 1;
  circle.duration = 0.05f;  // slow, so that the glide's end shows
  circle.onContactEnter3D({});
  seconds(0.9f);
  EXPECT_FALSE(circle.canRotate);
  seconds(1.1f);
  circle.onContactEnter3D({});  // at 2 s: it does not lengthen the glide
  EXPECT_TRUE(circle.canRotate);
  // The clock reaches 5.1 s. The glide began at 1 s, after the delay, and so runs four seconds;
  // had the touch at 2 s started it afresh, it would still be running now.
  seconds(3.1f);
  EXPECT_FALSE(circle.canRotate) << "over at 5 s";
  const float stopped = holder.position().x;
  EXPECT_GT(stopped, 0);
  seconds(0.5f);
  EXPECT_EQ(holder.position().x, stopped);
}

TEST_F(ContactMoversTest, TiltedChildrenGoBackToTheLastChildsStartTenSecondsAfterTheWheelLeft) {
  eng::Object& group = engine.create("Segments");
  // The children start at different angles on purpose. The first began at 0 and is expected at 20
  // degrees, which tells a return to the last child's start from a return to its own.
  for (float degrees : {0.0f, 20.0f}) {
    eng::Object& child = engine.create("Segment");
    child.setParent(&group);
    child.setRotation(glm::angleAxis(glm::radians(degrees), vec3(0, 0, 1)), eng::Move::Jump);
  }
  auto& tilt = engine.create("Tilt").add<OpenTilt>();
  tilt.parent = &group;
  tilt.axisname = "z";
  tilt.rotationvalue = -30;
  tilt.tweentime = 0.5f;
  engine.frame();
  eng::Object& wheel = engine.create("Wheel");
  wheel.tag = std::string(names::kTagRearwheel);
  tilt.onContactEnter3D({.other = &wheel});
  seconds(1);
  tilt.onContactExit3D({.other = &wheel});
  seconds(9.9f);
  // 0.1 radians is about 5.7 degrees, enough to show that the first child hasn't begun to settle
  // at 9.9 s.
  EXPECT_GT(apart(group.children()[0]->rotation(), glm::angleAxis(glm::radians(20.0f), vec3(0, 0, 1))), 0.1f);
  seconds(0.2f);
  // This is 10.1 s after the wheel left, too soon for a 0.5 s tween begun at ten seconds to have
  // finished, so the children must take their angle at once.
  for (const auto& child : group.children())
    EXPECT_LT(apart(child->rotation(), glm::angleAxis(glm::radians(20.0f), vec3(0, 0, 1))), 1e-3f);
}

}  // namespace
