// Pieces that give way: the bridge section's drop and return, the drop by a passing body, the
// blocks that fall with a shove, the group blown apart, the effects at a group's parts, and the
// object kept returning to its start.
#include "game/track/collapsing.h"

#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "game/names/object_names.h"

namespace {

using eng::vec3;

// Hands made-up contacts straight to the collapsing pieces and checks what follows as the engine
// is stepped frame by frame. Derived structs re-export the contact callbacks, so a test can call
// them without arranging a real collision. The fixture owns the engine and registers one effect
// template, and the tests read back rigid bodies, positions and the number of live effect clones.
// Time passes only through engine frames, so the order of contacts and waits in a test is its
// timeline.
struct OpenBridge : Bridge {
  using Bridge::onContactExit3D;
};
struct OpenCheck : Collisioncheck {
  using Collisioncheck::onContactExit3D;
};
struct OpenCube : fallingCube {
  using fallingCube::onContactEnter2D;
};
struct OpenTrigger : fallingObjectTrigger {
  using fallingObjectTrigger::onContactEnter3D;
};
struct OpenBlast : enablerigids {
  using enablerigids::onTriggerEnter3D;
};
struct OpenCreator : Particlecreator {
  using Particlecreator::onContactEnter3D;
};

constexpr const char* kSpark = "Spark";

struct CollapsingTest : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};
  CollapsingTest() {
    engine.physics3d().setGravity({0, -14, 0});
    // The template adds nothing to its object, so a clone shows only through its name and its
    // lifetime.
    engine.registerTemplate(kSpark, [](eng::Object&) {});
  }

  // Gravity is the opposite of `kinematic`: a kinematic piece hangs where it is put until the code
  // under test releases it, while any other falls from the start.
  eng::Object& piece(const char* name, vec3 at, bool kinematic) {
    eng::Object& o = engine.create(name);
    o.setPosition(at, eng::Move::Jump);
    o.add<eng::Rigidbody3D>(eng::Rigidbody3D::Def{.kinematic = kinematic, .useGravity = !kinematic});
    o.add<eng::BoxCollider3D>();
    return o;
  }
  eng::Object& tagged(const char* name, std::string_view tag = "Untagged") {
    eng::Object& o = engine.create(name);
    o.tag = std::string(tag);
    return o;
  }
  void seconds(float s) {
    // The added half rounds to the nearest frame, since a product such as 0.9 * 60 may land just
    // under a whole number and the cast would drop a frame.
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) engine.frame();
  }
  // Looks at root objects alone, so a clone parented under another object would not be counted.
  int sparks() const {
    int n = 0;
    for (const auto& root : engine.roots()) n += root->name() == std::string(kSpark) + "(Clone)" ? 1 : 0;
    return n;
  }
};

TEST_F(CollapsingTest, TheBridgeDropsWhenTheRearWheelLeavesAndStandsAgainWhereItWas) {
  eng::Object& section = piece("Section", {0, 5, 0}, true);
  auto& bridge = section.add<OpenBridge>();
  bridge.Blast = kSpark;
  engine.frame();

  bridge.onContactExit3D({.other = &tagged("Front", names::kTagFrontwheel)});
  seconds(1);
  EXPECT_EQ(section.position(), vec3(0, 5, 0)) << "the front wheel never drops it";

  bridge.onContactExit3D({.other = &tagged("Rear", names::kTagRearwheel)});
  engine.frame();
  EXPECT_EQ(sparks(), 1);
  seconds(1);
  EXPECT_LT(section.position().y, 4.5f) << "it fell";
  seconds(0.5f);
  // 1 + 60 + 30 frames have run since the rear wheel left, about 1.52 s, which is past the blast's
  // 1.25 s.
  EXPECT_EQ(sparks(), 0) << "the blast is gone after 1.25 s";
  seconds(5);
  // Another 300 frames bring the total to about 6.52 s, just over the 6.4 s of the return. A
  // longer delay in the bridge needs a longer wait here.
  EXPECT_EQ(section.position(), vec3(0, 5, 0)) << "back 6.4 s after the wheel left";
  // A kinematic body shows that the section stands again and isn't merely passing through its
  // start.
  EXPECT_TRUE(section.get<eng::Rigidbody3D>()->isKinematic());
}

TEST_F(CollapsingTest, APassingBodyDropsABridgePieceOnlyAsItLeavesAndNeverTheOpponents) {
  eng::Object& plank = piece("Plank", {0, 5, 0}, true);
  plank.tag = std::string(names::kTagBridge);
  auto& bike = engine.create("Bike").add<OpenCheck>();
  auto& opponent = engine.create(std::string(names::kOpponentBike)).add<OpenCheck>();
  engine.frame();
  // The opponent goes first because the bike's contact releases the plank. In the other order a
  // kinematic plank could no longer show that the opponent was ignored.
  opponent.onContactExit3D({.other = &plank});
  seconds(0.5f);
  EXPECT_TRUE(plank.get<eng::Rigidbody3D>()->isKinematic());
  bike.onContactExit3D({.other = &plank});
  seconds(0.5f);
  EXPECT_FALSE(plank.get<eng::Rigidbody3D>()->isKinematic());
  EXPECT_LT(plank.position().y, 5.0f);
}

TEST_F(CollapsingTest, AWheelsTouchDropsTheBlockWithAShoveAndEachTouchShovesAgain) {
  eng::Object& block = engine.create("Block");
  block.setPosition({0, 5, 0}, eng::Move::Jump);
  // The block gets a collider but no rigid body, so finding a body on it later is the sign that it
  // was dropped.
  block.add<eng::BoxCollider3D>();
  eng::Object& sensor = engine.create("Sensor");
  // The touch arrives at the child sensor, while the body is expected on its parent.
  sensor.setParent(&block);
  auto& cube = sensor.add<OpenCube>();
  engine.frame();
  cube.onContactEnter2D({.other = &engine.create("Stone")});
  seconds(1);
  EXPECT_EQ(block.get<eng::Rigidbody3D>(), nullptr) << "only the campaign bike's wheels";

  cube.onContactEnter2D({.other = &engine.create(std::string(names::kFrontWheel))});
  seconds(0.3f);
  EXPECT_EQ(block.get<eng::Rigidbody3D>(), nullptr) << "not before 0.4 s";
  // 18 frames and then 12 put the checks at 0.3 s and 0.5 s, on either side of the 0.4 s delay.
  seconds(0.2f);
  ASSERT_NE(block.get<eng::Rigidbody3D>(), nullptr);
  // The shove is random, so just its range can be checked, both ends included.
  EXPECT_GE(cube.randomForce, -600);
  EXPECT_LE(cube.randomForce, -200);
  seconds(0.5f);
  EXPECT_LT(block.position().y, 5.0f);
}

TEST_F(CollapsingTest, AThreeDWheelDropsEveryPartOfTheGroup) {
  eng::Object& group = engine.create("Group");
  for (float x : {0.0f, 2.0f, 4.0f}) {
    eng::Object& part = engine.create("Part");
    part.setParent(&group);
    part.setPosition({x, 5, 0}, eng::Move::Jump);
    part.add<eng::BoxCollider3D>();
  }
  auto& trigger = engine.create("Trigger").add<OpenTrigger>();
  trigger.objtoFall = &group;
  engine.frame();
  trigger.onContactEnter3D({.other = &engine.create(std::string(names::kRearWheel3D))});
  seconds(1);
  for (const auto& part : group.children()) {
    EXPECT_NE(part->get<eng::Rigidbody3D>(), nullptr);
    EXPECT_LT(part->position().y, 5.0f);
  }
}

TEST_F(CollapsingTest, TheFrontWheelBlowsTheGroupApartASecondLaterWithAnEffectAtEachPart) {
  eng::Object& group = engine.create("Wall");
  for (float x : {-1.0f, 1.0f}) {
    eng::Object& part = engine.create("Brick");
    part.setParent(&group);
    part.setPosition({x, 1, 0}, eng::Move::Jump);
    // Colliders start disabled, so finding them enabled afterwards proves that the blast switched
    // them on.
    part.add<eng::BoxCollider3D>().setEnabled(false);
  }
  auto& blast = engine.create("Charge").add<OpenBlast>();
  blast.blastobj = &group;
  blast.blasteffect = kSpark;
  engine.frame();
  blast.onTriggerEnter3D({.other = &tagged("Front", names::kTagFrontwheel)});
  seconds(0.9f);
  EXPECT_EQ(sparks(), 0);
  // The checks fall at 0.9 s and 1.1 s, on either side of the one-second fuse.
  seconds(0.2f);
  EXPECT_EQ(sparks(), 2);
  for (const auto& part : group.children()) {
    EXPECT_TRUE(part->get<eng::Collider3D>()->enabled());
    // The blast is about 0.1 s old here, in which gravity takes some 1.4 off the upward speed, so
    // the throw must be stronger than that for the sign to hold.
    EXPECT_GT(part->get<eng::Rigidbody3D>()->velocity().y, 0) << "thrown almost straight up";
  }
  seconds(1);
  EXPECT_EQ(sparks(), 0);
}

TEST_F(CollapsingTest, EffectsShowAtEachChildAfterTheirDelayAndLiveTheirTime) {
  eng::Object& holder = engine.create("Holder");
  for (int i = 0; i < 3; ++i) engine.create("Spot").setParent(&holder);
  auto& creator = holder.add<OpenCreator>();
  creator.effect = kSpark;
  creator.Timet = 0.5f;
  creator.Destroytime = 2;
  engine.frame();
  // The contact names no other object, and the effects are expected all the same.
  creator.onContactEnter3D({});
  seconds(0.6f);
  EXPECT_EQ(sparks(), 3);
  // This reaches 2.6 s, past the 0.5 s delay plus the 2 s of life.
  seconds(2);
  EXPECT_EQ(sparks(), 0);
}

TEST_F(CollapsingTest, AnObjectSnapsBackAtRestASecondInAndEveryFiveSeconds) {
  eng::Object& rock = piece("Rock", {0, 10, 0}, false);
  rock.add<createcubes>();
  seconds(0.9f);
  EXPECT_LT(rock.position().y, 10.0f);
  seconds(0.2f);
  // At most 0.1 s has passed since the return, a fall of 0.5 * 14 * 0.01 = 0.07 from rest, inside
  // the tolerance. Had the rock kept its speed of about 14, it would be well over a unit lower.
  EXPECT_NEAR(rock.position().y, 10, 0.1f) << "back at 1 s";
  seconds(4.8f);
  EXPECT_LT(rock.position().y, 5.0f);
  // Nine frames move the clock from 5.9 s to 6.05 s, so the rock has fallen for just 0.05 s since
  // its second return.
  seconds(0.15f);
  EXPECT_NEAR(rock.position().y, 10, 0.1f) << "and at 6 s";
}

}  // namespace
