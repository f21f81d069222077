// 3D physics: resting, carrying, layers, rays, triggers, joints, forces over substeps, swept
// spheres, mesh seams and determinism, as a player would see them in the objects' poses.
#include "engine/physics3d/physics3d.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "engine/physics2d/physics2d.h"
#include "engine/scene/behaviour.h"

namespace {

using eng::Engine;
using eng::Object;
using eng::quat;
using eng::Rigidbody3D;
using eng::vec3;

// The length of one step. Expected speeds and angles are worked out from it instead of being
// written as numbers.
constexpr float kStep = eng::Time::kStep;

struct Physics3DTest : ::testing::Test {
  Engine engine{{.faultsAreFatal = true}};
  // Refers into `engine`, so it has to be declared after it.
  eng::Physics3D& physics = engine.physics3d();

  void run(int frames) {
    for (int i = 0; i < frames; ++i) engine.frame();
  }

  Object& ground(vec3 at = vec3(0), vec3 size = vec3(20, 1, 20)) {
    Object& o = engine.create("Ground");
    // Placed by a jump, so that being put there is not taken for travel with a speed.
    o.setPosition(at, eng::Move::Jump);
    o.add<eng::BoxCollider3D>().size = size;
    return o;
  }

  // Makes an object with a body and one collider of the given shape, a box unless told otherwise.
  // Callers change the collider's size afterwards, before the next frame runs. The engine owns the
  // object until it is destroyed.
  template <class Shape = eng::BoxCollider3D>
  Object& body(std::string name, vec3 at, Rigidbody3D::Def def = {}) {
    Object& o = engine.create(std::move(name));
    o.setPosition(at, eng::Move::Jump);
    o.add<Rigidbody3D>(def);
    o.add<Shape>();
    return o;
  }
};

TEST_F(Physics3DTest, ABoxFallsAndRestsOnAStaticBoxAtItsHeight) {
  physics.setGravity({0, -14, 0});
  ground();  // top at 0.5
  Object& box = body("Box", {0, 3, 0});
  const quat given = eng::euler(0, 30, 0);
  box.setRotation(given, eng::Move::Jump);
  run(120);
  // The floor's top at 0.5 plus half of a box one unit high.
  EXPECT_NEAR(box.position().y, 1.0f, 0.02f);
  EXPECT_NEAR(box.position().x, 0.0f, 1e-3f);
  EXPECT_LT(glm::length(box.get<Rigidbody3D>()->velocity()), 0.05f);
  // Resting flat, it keeps the rotation it was given, sign and all.
  const quat now = box.rotation();
  // A quaternion and its negative are the same turn, so comparing the parts also checks that the
  // sign has not flipped on the way through the physics.
  EXPECT_NEAR(now.w, given.w, 1e-3f);
  EXPECT_NEAR(now.y, given.y, 1e-3f);
}

TEST_F(Physics3DTest, RotationsAndSpinsComeBackInTheGameAxes) {
  physics.setGravity(vec3(0));
  const quat given = eng::euler(10, 20, 30);
  // No angular drag, so that the spin keeps its speed and the expected angle can be worked out
  // exactly.
  Object& still = body<eng::SphereCollider3D>("Still", {0, 0, 0}, {.angularDrag = 0});
  still.setRotation(given, eng::Move::Jump);
  Object& spun = body<eng::SphereCollider3D>("Spun", {5, 0, 0}, {.angularDrag = 0});
  spun.setRotation(given, eng::Move::Jump);
  spun.get<Rigidbody3D>()->setAngularVelocity({0, 2, 0});  // rad/s
  run(30);
  // 2 rad/s for 30 steps of 1/60 s is 1 rad. It stands on the left because the spin is about the
  // world's y axis, after the turn the object was given; on the right it would be about the
  // object's own tilted axis.
  const quat expected = glm::angleAxis(2.0f * 30 * kStep, vec3(0, 1, 0)) * given;
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(still.rotation()[i], given[i], 1e-5f) << i;
    EXPECT_NEAR(spun.rotation()[i], expected[i], 1e-4f) << i;
  }
}

TEST_F(Physics3DTest, AKinematicPlatformCarriesWhatRestsOnItAndAJumpDoesNotFlingIt) {
  physics.setGravity({0, -14, 0});
  Object& platform = engine.create("Platform");
  platform.add<Rigidbody3D>(Rigidbody3D::Def{.kinematic = true});
  platform.add<eng::BoxCollider3D>().size = {6, 0.2f, 6};
  Object& crate = body("Crate", {0, 0.36f, 0});
  crate.get<eng::BoxCollider3D>()->size = vec3(0.5f);
  run(30);
  // The platform's top is at 0.1 and half the crate is 0.25, which makes 0.35. The crate starts a
  // hundredth above that.
  ASSERT_NEAR(crate.position().y, 0.35f, 0.02f);

  constexpr float kSpeed = 2;  // m/s, as a tween moves it: a little each frame
  // The crate slips back a little while friction brings it up to speed. These 90 frames let that
  // pass, and the lead is measured after them.
  for (int i = 0; i < 90; ++i) {
    platform.setPosition(platform.position() + vec3(kSpeed * kStep, 0, 0));
    engine.frame();
  }
  const float lead = platform.position().x - crate.position().x;
  for (int i = 0; i < 30; ++i) {
    platform.setPosition(platform.position() + vec3(kSpeed * kStep, 0, 0));
    engine.frame();
  }
  EXPECT_NEAR(crate.get<Rigidbody3D>()->velocity().x, kSpeed, 0.05f);
  EXPECT_NEAR(platform.position().x - crate.position().x, lead, 0.01f);  // carried, not sliding
  // The platform has gone 120 x 2/60 = 4 m by now; the crate may have lost less than one of them.
  EXPECT_GT(crate.position().x, 3.0f);

  run(60);  // the platform stops, and friction stops the crate on it
  ASSERT_LT(glm::length(crate.get<Rigidbody3D>()->velocity()), 0.05f);
  const vec3 before = crate.position();
  // Half a metre in one frame would be 30 m/s as travel. As a jump it must pass no speed to the
  // crate, which stays where it was because the platform, 6 m wide, is still under it.
  platform.setPosition(platform.position() + vec3(0.5f, 0, 0), eng::Move::Jump);
  run(3);
  EXPECT_LT(glm::length(crate.get<Rigidbody3D>()->velocity()), 0.05f);
  EXPECT_NEAR(crate.position().x, before.x, 0.01f);
}

TEST_F(Physics3DTest, CollidersAndBodiesFollowWhatMovesThemHoweverLongTheyStoodStill) {
  const auto solidAt = [&](float x) { return static_cast<bool>(physics.raycast({x, 5, 0}, {0, -1, 0}, 10)); };
  Object& rig = engine.create("Rig");
  Object& post = rig.addChild("Post");
  post.add<eng::BoxCollider3D>();
  Object& cart = body("Cart", {-20, 0, 0}, {.kinematic = true});
  // Long enough at rest for anything that stops following idle colliders to have done so.
  run(120);
  rig.setPosition({10, 0, 0}, eng::Move::Jump);  // the lone collider's parent
  cart.setPosition({-30, 0, 0}, eng::Move::Jump);
  run(2);
  EXPECT_TRUE(solidAt(10));
  EXPECT_FALSE(solidAt(0));
  EXPECT_TRUE(solidAt(-30));
  EXPECT_FALSE(solidAt(-20));
}

TEST_F(Physics3DTest, LayerRulesStopAPairWhileTheGameRuns) {
  physics.setGravity({0, -14, 0});
  physics.nameLayer(3, "Ragdoll");
  ASSERT_EQ(physics.layerNamed("Ragdoll"), 3);
  EXPECT_EQ(physics.layerNamed("Nothing"), -1);
  ground();
  Object& limb = body<eng::CapsuleCollider3D>("Limb", {0, 2, 0});
  limb.setLayer(physics.layerNamed("Ragdoll"));
  run(60);
  ASSERT_NEAR(limb.position().y, 1.5f, 0.03f);  // a capsule 2 tall stands on the ground
  // The limb is standing on the ground when the rule changes, so a contact that already exists has
  // to be let go too.
  physics.setLayerCollision(0, 3, false);
  run(30);
  // Half a second at 14 m/s² is a fall of about 1.75 m, from 1.5 to roughly -0.25, right through
  // the floor.
  EXPECT_LT(limb.position().y, 0.0f);
}

TEST_F(Physics3DTest, RaysFindTheNearestColliderOnTheirLayersAndTriggersOnlyWhenAsked) {
  // Each wall is 1 thick along x, so its near face is half a unit before its centre: a wall at 4
  // is hit at 3.5.
  auto wall = [&](const char* name, float x, int layer, bool trigger) {
    Object& o = engine.create(name);
    o.setPosition({x, 0, 0}, eng::Move::Jump);
    o.setLayer(layer);
    auto& box = o.add<eng::BoxCollider3D>();
    box.size = {1, 4, 4};
    box.isTrigger = trigger;
  };
  wall("Gate", 2, 0, true);
  wall("Ghost", 4, 5, false);
  wall("Stone", 6, 0, false);
  struct Case {
    std::uint32_t mask;
    bool triggers;
    const char* hit;
    float distance;
  };
  // By row: the trigger is skipped and the nearest solid wall found; with layer 5 masked the one
  // behind it; with triggers asked for, the gate in front; and on layer 7 there is nothing.
  const Case cases[] = {
      {~0u, false, "Ghost", 3.5f},
      {~(1u << 5), false, "Stone", 5.5f},
      {~0u, true, "Gate", 1.5f},
      {1u << 7, true, nullptr, 0},
  };
  for (const Case& c : cases) {
    // The direction is 2 long on purpose: distances must come back in units of the world, not in
    // multiples of that vector.
    const eng::RayHit3D hit = physics.raycast({0, 0, 0}, {2, 0, 0}, 100, c.mask, c.triggers);
    if (!c.hit) {
      EXPECT_FALSE(hit);
      continue;
    }
    ASSERT_TRUE(hit) << c.hit;
    EXPECT_EQ(hit.object->name(), c.hit);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.hit;
    EXPECT_NEAR(hit.point.x, c.distance, 1e-3f) << c.hit;
    EXPECT_NEAR(hit.normal.x, -1, 1e-3f) << c.hit;
    // The walls have no rigid body, so the hit has none to name.
    EXPECT_FALSE(hit.body);
  }
  // The nearest solid wall is at 3.5, and the gate at 1.5 does not count unless triggers are asked
  // for.
  EXPECT_FALSE(physics.raycast({0, 0, 0}, {1, 0, 0}, 3));  // too short
}

/// Writes down what a component hears, switched on or off.
struct Listener : eng::Behaviour {
  std::vector<std::string> heard;
  std::vector<eng::Contact3D> contacts;
  // Adds to both lists at once, so an entry in `heard` and the contact at the same index belong
  // together.
  void note(const char* what, const eng::Contact3D& c) {
    heard.push_back(std::string(what) + ":" + (c.other ? c.other->name() : "?"));
    contacts.push_back(c);
  }
  void onTriggerEnter3D(const eng::Contact3D& c) override { note("enter", c); }
  void onTriggerStay3D(const eng::Contact3D& c) override { note("stay", c); }
  void onTriggerExit3D(const eng::Contact3D& c) override { note("exit", c); }
  void onContactEnter3D(const eng::Contact3D& c) override { note("hit", c); }
  // Left empty so that a resting contact does not add a line for every step.
  void onContactStay3D(const eng::Contact3D&) override {}
  void onContactExit3D(const eng::Contact3D& c) override { note("part", c); }
};

/// Enter once, then Stay on every step, then Exit once: what a listener heard of `other`.
void expectOnePass(const std::vector<std::string>& all, const std::string& other) {
  // Keeps the lines about `other` alone, because one listener may hear several colliders in turn,
  // their lines mixed.
  std::vector<std::string> heard;
  for (const auto& h : all)
    if (h.ends_with(":" + other)) heard.push_back(h);
  // At least an enter, a stay and an exit. The assertion also guards front() and back() against an
  // empty list; it ends this helper, not the test that called it.
  ASSERT_GE(heard.size(), 3u) << other;
  EXPECT_EQ(heard.front(), "enter:" + other);
  EXPECT_EQ(heard.back(), "exit:" + other);
  for (size_t i = 1; i + 1 < heard.size(); ++i) EXPECT_EQ(heard[i], "stay:" + other) << i;
}

TEST_F(Physics3DTest, TriggersHearEnterOnceStayWhileInsideAndExitAfter) {
  physics.setGravity(vec3(0));
  Object& gate = engine.create("Gate");
  gate.add<eng::BoxCollider3D>().isTrigger = true;
  auto& gateEar = gate.add<Listener>();
  gateEar.setEnabled(false);  // switched off, it still hears

  Object& ball = body<eng::SphereCollider3D>("Ball", {-3, 0, 0});
  ball.get<eng::SphereCollider3D>()->radius = 0.25f;
  auto& ballEar = ball.add<Listener>();
  Object& aura = ball.addChild("Aura");  // a trigger that rides on the ball senses triggers too
  // Besides the ball's own collider this gives the gate a second one to hear, under its own name.
  aura.add<eng::SphereCollider3D>().isTrigger = true;
  auto& auraEar = aura.add<Listener>();
  ball.get<Rigidbody3D>()->setVelocity({3, 0, 0});
  run(150);  // two seconds: through the gate and out

  ASSERT_GT(ball.position().x, 2.0f);
  expectOnePass(gateEar.heard, "Ball");
  expectOnePass(gateEar.heard, "Aura");
  // The ball's body hears its own collider's pass and its aura's; the aura hears its own.
  expectOnePass(auraEar.heard, "Gate");
  // The two passes overlap in time and carry the same name, so expectOnePass cannot judge them;
  // the enters and exits are counted instead.
  int enters = 0, exits = 0;
  for (const auto& h : ballEar.heard) {
    enters += h == "enter:Gate";
    exits += h == "exit:Gate";
  }
  EXPECT_EQ(enters, 2);
  EXPECT_EQ(exits, 2);
  // A trigger names the other collider's object.
  for (const eng::Contact3D& c : gateEar.contacts) EXPECT_EQ(&c.otherCollider->object(), c.other.get());
}

/// Takes away whatever touches it.
struct Crusher : eng::Behaviour {
  int hits = 0;
  void onContactEnter3D(const eng::Contact3D& c) override {
    ++hits;
    // The other object is switched off and destroyed from inside the callback. The floor's
    // Listener, added after this one, must still be able to write down its name.
    c.other->setActive(false);
    object().engine().destroy(*c.other);
  }
};

TEST_F(Physics3DTest, ContactsNameTheOtherBodyAndMayDestroyIt) {
  physics.setGravity({0, -14, 0});
  Object& floor = ground();
  auto& crusher = floor.add<Crusher>();
  auto& floorEar = floor.add<Listener>();
  Object& cart = body("Cart", {0, 2, 0});
  Object& wheel = cart.addChild("Wheel");  // a collider below the body is part of it
  // The wheel's lowest point is 0.8 below the cart's centre, the box's 0.5, so the wheel reaches
  // the floor first, after a fall of 0.7 m.
  wheel.setLocalPosition({0.6f, -0.5f, 0}, eng::Move::Jump);
  wheel.add<eng::SphereCollider3D>().radius = 0.3f;
  // A Ref turns empty once its object is destroyed, where a plain reference would dangle.
  eng::Ref<Object> other(body("Other", {5, 2, 0}));
  eng::Ref<Object> cartRef(cart);
  run(60);
  EXPECT_FALSE(cartRef);
  EXPECT_FALSE(other);
  // One hit for each body: the cart is gone before its own box could land.
  EXPECT_EQ(crusher.hits, 2);  // the cart's wheel lands first; the other box later
  ASSERT_FALSE(floorEar.heard.empty());
  EXPECT_EQ(floorEar.heard.front(), "hit:Cart");         // the wheel's contact names its body's object
  EXPECT_LT(floorEar.contacts.front().normal.y, -0.9f);  // from the cart down toward the floor
  EXPECT_LT(floorEar.contacts.front().relativeVelocity.y, -1.0f);  // the cart came down on it
}

TEST_F(Physics3DTest, HingesSwingToTheirLimitsAndFrictionBrakesThem) {
  physics.setGravity({0, -9.81f, 0});
  struct Case {
    bool limits;
    float friction;  // N m; the bar's weight turns it with 4.9 N m
    float angle;     // degrees where it rests
  };
  // Free, the bar swings until it hangs straight down at -90. With limits it stops at -30. With
  // friction of 10 N m against the 4.9 N m of its weight it does not move from 0.
  const Case cases[] = {{false, 0, -90}, {true, 0, -30}, {false, 10, 0}};
  for (const Case& c : cases) {
    // The drag takes the swing out, so that the bar is at rest within the 240 frames.
    Object& bar = body("Bar", {0.5f, 0, 0}, {.mass = 1, .linearDrag = 4, .angularDrag = 4});
    bar.get<eng::BoxCollider3D>()->size = {1, 0.1f, 0.1f};
    auto& hinge = bar.add<eng::HingeJoint3D>();
    // The bar's centre is at x = 0.5, so this puts the hinge at its left end, on the world's
    // origin.
    hinge.anchor = {-0.5f, 0, 0};
    hinge.axis = {0, 0, 1};
    hinge.useLimits = c.limits;
    hinge.lowerAngle = -30;
    hinge.upperAngle = 30;
    hinge.friction = c.friction;
    run(240);
    EXPECT_NEAR(hinge.angle(), c.angle, 2) << c.limits << " " << c.friction;
    // The far end is 1 m from the hinge, so it must lie at the cosine and sine of the angle: for
    // -30 degrees at about (0.87, -0.5). This checks the pose itself and not just what the hinge
    // reports.
    const vec3 tip = bar.world().apply({0.5f, 0, 0});
    EXPECT_NEAR(tip.x, std::cos(c.angle * eng::kDegToRad), 0.04f);
    EXPECT_NEAR(tip.y, std::sin(c.angle * eng::kDegToRad), 0.04f);
    if (c.friction > 0) {
      hinge.setEnabled(false);  // taken off, the hinge holds nothing
      run(60);
      EXPECT_LT(bar.position().y, -1.5f);
    }
    engine.destroy(bar);
    run(1);
  }
}

TEST_F(Physics3DTest, AJointOnAChildOfTheBodyHoldsItUntilTheChildIsSwitchedOff) {
  physics.setGravity({0, -10, 0});
  Object& limb = body<eng::SphereCollider3D>("Limb", {0, 2, 0});
  Object& hold = limb.addChild("Hold");
  // The joint sits on a child without a body of its own, so it has to find the limb's body above
  // it.
  hold.add<eng::FixedJoint3D>();  // to the world
  run(30);
  EXPECT_NEAR(limb.position().y, 2, 0.01f);
  hold.setActive(false);
  run(30);
  // Half a second at 10 m/s² is 1.25 m, which takes the limb from 2 to about 0.75.
  EXPECT_LT(limb.position().y, 1.0f);  // half a second of falling
}

TEST_F(Physics3DTest, ASprungSliderSagsByItsLoadUntilItsTravelEnds) {
  physics.setGravity({0, -10, 0});
  struct Case {
    float stiffness;  // N/m
    float sag;        // m: m g / k, or the end of travel
  };
  // With 1 kg and 10 m/s² the load is 10 N: 10/200 = 0.05 m and 10/100 = 0.1 m. The weakest spring
  // would give 10/20 = 0.5 m, but the travel ends at 0.2.
  const Case cases[] = {{200, -0.05f}, {100, -0.1f}, {20, -0.2f}};
  for (const Case& c : cases) {
    Object& fork = body<eng::SphereCollider3D>("Fork", {0, 0, 0}, {.mass = 1});
    auto& slider = fork.add<eng::SliderJoint3D>();
    slider.axis = {0, 1, 0};
    slider.lower = -0.2f;
    slider.upper = 0.2f;
    slider.stiffness = c.stiffness;
    // Without damping the fork would go on bouncing about its resting place and not be there when
    // it is measured.
    slider.damping = 8;
    run(240);
    EXPECT_NEAR(fork.position().y, c.sag, 0.003f) << c.stiffness;
    EXPECT_NEAR(slider.translation(), c.sag, 0.003f) << c.stiffness;
    EXPECT_NEAR(fork.position().x, 0, 1e-4f);
    engine.destroy(fork);
    run(1);
  }
}

/// Pushes its body once, on its first physics step.
struct OnePush : eng::Behaviour {
  vec3 push{0};
  eng::ForceMode mode = eng::ForceMode::Force;
  bool done = false;
  void onPhysicsStep() override {
    // std::exchange gives back the old value while setting the flag, so the push happens on the
    // first step and no later one.
    if (!std::exchange(done, true)) object().get<Rigidbody3D>()->addForce(push, mode);
  }
};

TEST_F(Physics3DTest, AForceLastsThroughEverySubstepOfItsStepAndOtherModesActAtOnce) {
  physics.setGravity(vec3(0));
  constexpr float kMass = 2;  // kg
  struct Case {
    eng::ForceMode mode;
    float push;
    float speed;  // m/s after the step
  };
  // For 2 kg and a step of 1/60 s the rows come to 0.1, 0.2, 1.5 and 3 m/s. Mass counts for a
  // force and an impulse, the length of the step for a force and an acceleration.
  const Case cases[] = {
      {eng::ForceMode::Force, 12, 12 / kMass * kStep},
      {eng::ForceMode::Acceleration, 12, 12 * kStep},
      {eng::ForceMode::Impulse, 3, 3 / kMass},
      {eng::ForceMode::VelocityChange, 3, 3},
  };
  // A force that acted in the first of four substeps alone would leave a quarter of the speed,
  // 0.025 instead of 0.1 m/s.
  for (int substeps : {1, 4}) {
    physics.setSubsteps(substeps);
    for (const Case& c : cases) {
      Object& o = body<eng::SphereCollider3D>("Pushed", {0, 0, 0}, {.mass = kMass});
      auto& push = o.add<OnePush>();
      push.push = {c.push, 0, 0};
      push.mode = c.mode;
      // More than one frame, so that a push that lived on into the next steps would show as too
      // much speed.
      run(3);
      EXPECT_NEAR(o.get<Rigidbody3D>()->velocity().x, c.speed, 1e-5f)
          << substeps << " substeps, mode " << static_cast<int>(c.mode);
      engine.destroy(o);
      run(1);
    }
  }
}

TEST_F(Physics3DTest, SpinIsCappedAndAFrozenAxisLosesItsSpin) {
  physics.setGravity(vec3(0));
  Object& top = body<eng::SphereCollider3D>("Top", {0, 0, 0}, {.angularDrag = 0, .maxAngularVelocity = 7});
  auto& rb = *top.get<Rigidbody3D>();
  rb.setAngularVelocity({0, 3, 100});
  run(1);
  // The spin is scaled down as a whole and keeps its axis: (0, 3, 100) becomes about (0, 0.21, 7).
  // That leaves the y part above the 0.1 asked for below.
  EXPECT_NEAR(glm::length(rb.angularVelocity()), 7, 1e-3f);
  // No frame runs before the next two checks: the frozen axis has to lose its spin at once, and
  // the other one keep it.
  rb.setFreeze({.rz = true});
  EXPECT_NEAR(rb.angularVelocity().z, 0, 1e-6f);
  EXPECT_GT(rb.angularVelocity().y, 0.1f);
  // Freezing must also hold against what comes later, so a twist about the frozen axis has no
  // effect.
  rb.addTorque({0, 0, 50}, eng::ForceMode::Impulse);
  run(1);
  EXPECT_NEAR(rb.angularVelocity().z, 0, 1e-6f);
}

TEST_F(Physics3DTest, AnExplosionPushesAwayFromItsCentreWeakerFurtherOut) {
  physics.setGravity(vec3(0));
  Object& near = body<eng::SphereCollider3D>("Near", {1, 0, 0});
  Object& far = body<eng::SphereCollider3D>("Far", {0, 0, 3});
  Object& beyond = body<eng::SphereCollider3D>("Beyond", {5, 0, 0});
  for (Object* o : {&near, &far, &beyond})
    o->get<Rigidbody3D>()->addExplosionForce(10, vec3(0), 4, 0, eng::ForceMode::Impulse);
  // The push falls off evenly to nothing at the radius of 4: at distance 1 it is 10 x (1 - 1/4) =
  // 7.5, at 3 it is 2.5 and at 5 there is none. An impulse acts at once, so no frame is needed
  // before reading the speed.
  EXPECT_NEAR(near.get<Rigidbody3D>()->velocity().x, 10 * 0.75f, 1e-4f);
  EXPECT_NEAR(far.get<Rigidbody3D>()->velocity().z, 10 * 0.25f, 1e-4f);
  EXPECT_EQ(beyond.get<Rigidbody3D>()->velocity(), vec3(0));
  // Lowering the centre for the direction throws upward as well as away.
  Object& lifted = body<eng::SphereCollider3D>("Lifted", {-1, 0, 0});
  // The centre counts as 1 lower for the direction, which then points equally left and up. The
  // strength still goes by the true distance of 1, so the speed is 7.5, about 5.3 each way.
  lifted.get<Rigidbody3D>()->addExplosionForce(10, vec3(0), 4, 1, eng::ForceMode::Impulse);
  const vec3 v = lifted.get<Rigidbody3D>()->velocity();
  EXPECT_NEAR(v.x, -v.y, 1e-4f);
  EXPECT_NEAR(glm::length(v), 7.5f, 1e-4f);
}

TEST_F(Physics3DTest, AFastSmallSphereStopsAtAThinWallOnlyWithContinuousCollision) {
  physics.setGravity(vec3(0));
  Object& wall = engine.create("Wall");
  wall.setPosition({5, 0, 0}, eng::Move::Jump);
  wall.add<eng::BoxCollider3D>().size = {0.05f, 4, 4};
  // The round without continuous collision is the control: it shows that the shot does get past
  // this wall when it is not swept.
  for (bool continuous : {false, true}) {
    Object& shot = body<eng::SphereCollider3D>("Shot", {0, 0, 0}, {.continuous = continuous});
    shot.get<eng::SphereCollider3D>()->radius = 0.05f;
    // One step is far longer than the wall's 0.05 m and the sphere's 0.1 m together, so checking
    // the positions at the ends of steps can miss the wall.
    shot.get<Rigidbody3D>()->setVelocity({150, 0, 0});  // 2.5 m a step
    run(10);
    if (continuous) {
      EXPECT_LT(shot.position().x, 5.0f);
    } else {
      EXPECT_GT(shot.position().x, 5.0f);  // what the swept sphere is for
    }
    engine.destroy(shot);
    run(1);
  }
}

/// A flat field of many small triangles, as a track's ground mesh is.
eng::MeshCollider3D& flatField(Object& o, int cells, float cell) {
  auto& mesh = o.add<eng::MeshCollider3D>();
  for (int z = 0; z <= cells; ++z)
    for (int x = 0; x <= cells; ++x) mesh.vertices.push_back({x * cell, 0, z * cell});
  // Vertices lie row after row along x with cells + 1 in each row, so with 40 cells at(1, 2) is 2
  // x 41 + 1 = 83.
  const auto at = [&](int x, int z) { return static_cast<std::uint32_t>(z * (cells + 1) + x); };
  // Two triangles for each cell, sharing the diagonal from (x, z) to (x + 1, z + 1). Both are
  // wound so that their normals point up; swapping two corners would turn a face downward.
  for (int z = 0; z < cells; ++z)
    for (int x = 0; x < cells; ++x)
      mesh.indices.insert(mesh.indices.end(), {at(x, z), at(x, z + 1), at(x + 1, z + 1), at(x, z),
                                               at(x + 1, z + 1), at(x + 1, z)});
  // The caller may still change the heights through this reference, as long as it does so before
  // the next frame.
  return mesh;
}

TEST_F(Physics3DTest, AWheelRollsOverTheSeamsOfAMeshWithoutAKick) {
  physics.setGravity({0, -14, 0});
  physics.setSubsteps(4);
  Object& field = engine.create("Field");
  flatField(field, 40, 0.5f);
  Object& wheel =
      body<eng::SphereCollider3D>("Wheel", {1, 0.4f, 1.3f}, {.mass = 4, .maxAngularVelocity = 100});
  wheel.get<eng::SphereCollider3D>()->radius = 0.4f;
  auto& rb = *wheel.get<Rigidbody3D>();
  run(10);
  // Rolling across the seams at an angle, over 60 of them.
  rb.setVelocity({8, 0, 3});
  // Rolling without slip: at the contact the spin must cancel the speed, so each part is the speed
  // over the radius, 8/0.4 = 20 and 3/0.4 = 7.5 rad/s. Together that is over 21 rad/s, which is
  // why the wheel's cap was set to 100.
  rb.setAngularVelocity({3 / 0.4f, 0, -8 / 0.4f});
  float bump = 0;
  for (int i = 0; i < 120; ++i) {
    engine.frame();
    // The largest value over the whole run is kept, since a kick at a single seam would be gone
    // again by the end.
    bump = std::max(bump, std::abs(rb.velocity().y));
  }
  // Bullet's own edge contacts bounce it at 0.3 m/s and take 1 m/s of its speed.
  EXPECT_LT(bump, 0.1f);
  EXPECT_GT(rb.velocity().x, 7.5f);
  // After two seconds the wheel is near x = 17 and z = 7, still on the field of 20 by 20 m.
  EXPECT_NEAR(wheel.position().y, 0.4f, 0.002f);
}

TEST_F(Physics3DTest, ARollingCapsuleSlowsDownInsteadOfWindingUp) {
  physics.setGravity({0, -14, 0});
  physics.setSubsteps(4);
  ground();
  Object& log = body<eng::CapsuleCollider3D>("Log", {0, 0.6f, 0});
  auto& capsule = *log.get<eng::CapsuleCollider3D>();
  // Lays the capsule along z, so that it can roll toward +x.
  capsule.axis = 2;
  capsule.radius = 0.1f;
  capsule.height = 0.6f;
  run(10);
  auto& rb = *log.get<Rigidbody3D>();
  rb.setAngularVelocity({0, 0, -3});  // rolling along +x
  // 3 rad/s on a radius of 0.1 m is 0.3 m/s, so it starts rolling without slip.
  rb.setVelocity({0.3f, 0, 0});
  run(30);
  const float early = glm::length(rb.angularVelocity());
  run(240);
  // Even at an unchanged 0.3 m/s it would get about 1.35 m in 270 frames. It must slow down, but
  // not be stopped early.
  EXPECT_GT(log.position().x, 1.0f);
  EXPECT_LT(glm::length(rb.angularVelocity()), early);
  EXPECT_NEAR(log.position().y, 0.6f, 0.005f);
}

TEST_F(Physics3DTest, ThingsDroppedOnAMeshComeToRestAndSleep) {
  physics.setGravity({0, -14, 0});
  physics.setSubsteps(4);
  Object& field = engine.create("Field");
  auto& mesh = flatField(field, 16, 0.5f);
  // Waves along x, lowest near x = 5.9 on this field of 8 m. The vertices are changed before the
  // first frame.
  for (vec3& v : mesh.vertices) v.y = 0.2f * std::sin(0.8f * v.x);
  std::vector<Rigidbody3D*> bodies;
  for (int i = 0; i < 3; ++i) {
    Object& o = engine.create("Thing");
    o.setPosition({4.5f + 0.5f * i, 1, 1.5f + 2.5f * i}, eng::Move::Jump);  // each to a valley
    o.setRotation(eng::euler(10, 20.0f * i, 0), eng::Move::Jump);
    bodies.push_back(&o.add<Rigidbody3D>(Rigidbody3D::Def{.linearDrag = 1, .angularDrag = 2}));
    if (i == 0) o.add<eng::BoxCollider3D>().size = {0.4f, 0.2f, 0.5f};
    if (i == 1) o.add<eng::CapsuleCollider3D>().radius = 0.1f;
    if (i == 2) o.add<eng::SphereCollider3D>().radius = 0.2f;
  }
  run(600);
  // Sleep asks for more than little movement at one moment: a body that kept trembling on the
  // triangles would stay awake.
  for (size_t i = 0; i < bodies.size(); ++i) EXPECT_TRUE(bodies[i]->isSleeping()) << i;
}

/// The bytes of every pose after a busy scene has run: capsules, boxes and balls on a mesh.
std::uint64_t hashOfARun() {
  // Each call has an engine of its own, so nothing is carried over from one run to the next.
  Engine engine{{.faultsAreFatal = true}};
  eng::Physics3D& physics = engine.physics3d();
  physics.setGravity({0, -14, 0});
  physics.setSubsteps(2);
  Object& field = engine.create("Field");
  auto& mesh = flatField(field, 20, 0.5f);
  for (size_t i = 0; i < mesh.vertices.size(); ++i)
    mesh.vertices[i].y = 0.3f * std::sin(0.7f * mesh.vertices[i].x) * std::cos(0.9f * mesh.vertices[i].z);
  std::vector<Object*> bodies;
  for (int i = 0; i < 8; ++i) {
    Object& o = engine.create("Body" + std::to_string(i));
    o.setPosition({1.5f + 0.6f * (i % 4), 1.5f + 0.7f * i, 1.5f + 0.5f * (i % 3)}, eng::Move::Jump);
    o.setRotation(eng::euler(17.0f * i, 29.0f * i, 11.0f * i), eng::Move::Jump);
    // Masses, shapes and continuous collision vary with the index, so that one run passes through
    // many kinds of contact.
    o.add<Rigidbody3D>(Rigidbody3D::Def{.mass = 1 + i * 0.5f, .continuous = i % 2 == 0});
    if (i % 3 == 0) o.add<eng::CapsuleCollider3D>().radius = 0.15f;
    if (i % 3 == 1) o.add<eng::BoxCollider3D>().size = {0.4f, 0.3f, 0.6f};
    if (i % 3 == 2) o.add<eng::SphereCollider3D>().radius = 0.25f;
    bodies.push_back(&o);
  }
  auto& hinge = bodies[1]->add<eng::HingeJoint3D>();
  // Ties body 1 to body 0 instead of to the world, so that a joint between two moving bodies is
  // part of the run.
  hinge.connectedBody = bodies[0]->get<Rigidbody3D>();
  hinge.useLimits = true;
  hinge.lowerAngle = -40;
  hinge.upperAngle = 60;
  for (int i = 0; i < 300; ++i) engine.frame();
  std::uint64_t hash = 1469598103934665603ull;
  float moved = 0;
  for (Object* o : bodies) {
    const float pose[7] = {o->position().x, o->position().y, o->position().z, o->rotation().w,
                           o->rotation().x, o->rotation().y, o->rotation().z};
    unsigned char bytes[sizeof pose];
    // Hashes the bits and not rounded values, so a difference in the last place of one number
    // counts. The order of the bytes matters as well, since each is mixed in before the
    // multiplication.
    std::memcpy(bytes, pose, sizeof pose);
    for (unsigned char b : bytes) hash = (hash ^ b) * 1099511628211ull;
    // All the bodies start at a height of 1.5 or more, so being below 1 means having fallen. This
    // rules out two equal hashes from a scene in which nothing happened.
    moved += o->position().y < 1.0f;
  }
  EXPECT_GE(moved, 6) << "most bodies should have come down to the field";
  return hash;
}

TEST_F(Physics3DTest, ASolidWithA2DColliderTooCarriesWhatRestsOnItInBothWorlds) {
  // A riding surface for both bikes, moved by code: each physics must see the move.
  Object& deck = engine.create("Deck");
  // Both colliders sit on one object without a body, so the single setPosition below has to reach
  // both physics worlds.
  deck.add<eng::BoxCollider3D>().size = {3, 0.3f, 2.4f};
  deck.add<eng::BoxCollider2D>().size = {3, 0.3f};
  Object& box3 = engine.create("Box3D");
  box3.setPosition({0, 0.6f, 0});
  box3.add<Rigidbody3D>();
  box3.add<eng::BoxCollider3D>().size = {1, 0.8f, 1};
  Object& box2 = engine.create("Box2D");
  box2.setPosition({0, 0.6f, 0});
  box2.add<eng::Rigidbody2D>();
  box2.add<eng::BoxCollider2D>().size = {1, 0.8f};
  run(30);
  for (int i = 1; i <= 60; ++i) {
    // Travel of 2/60 m a frame, not a jump: the boxes have to be lifted by the deck instead of
    // being left inside or below it.
    deck.setPosition({0, 2.0f * static_cast<float>(i) / 60, 0});
    run(1);
  }
  run(60);
  // The deck ends at 2, half its thickness is 0.15 and half the box is 0.4, which makes 2.55. The
  // same sum holds in 2D.
  EXPECT_NEAR(box3.position().y, 2.55f, 0.05f);
  EXPECT_NEAR(box2.position().y, 2.55f, 0.05f);
}

TEST(Physics3DDeterminism, TheSameInputsGiveTheSamePosesAfter300Steps) {
  const std::uint64_t first = hashOfARun();
  // The second run must match the first bit for bit, with no tolerance.
  EXPECT_EQ(hashOfARun(), first);
}

}  // namespace

TEST_F(Physics3DTest, AColliderWithoutABodyTakesItsObjectsNewScale) {
  // Made while its object is shrunk to nothing, as a carousel's far item is, then grown.
  Object& o = engine.create("Tile");
  o.setPosition({0, 0, 5}, eng::Move::Jump);
  o.setLocalScale(vec3(0));
  o.add<eng::BoxCollider3D>().size = {4, 4, 1};
  // The frame runs at scale 0, so the physics has already met the collider in its shrunk state
  // before it grows.
  run(1);
  EXPECT_FALSE(physics.raycast({1.5f, 0, 0}, {0, 0, 1}, 10));
  o.setLocalScale(vec3(1));
  run(1);
  const eng::RayHit3D edge = physics.raycast({1.5f, 0, 0}, {0, 0, 1}, 10);
  ASSERT_TRUE(edge);
  // At full scale the tile reaches 2 to each side, so the ray at x = 1.5 meets its near face at 5
  // - 0.5.
  EXPECT_NEAR(edge.distance, 4.5f, 1e-3f);
  // At half scale it reaches 1 to each side, and the ray at 1.5 passes by.
  o.setLocalScale(vec3(0.5f));
  run(1);
  EXPECT_FALSE(physics.raycast({1.5f, 0, 0}, {0, 0, 1}, 10)) << "a shrunk one no longer reaches";
}

namespace {

// A lone collider that code moves is followed in 3D: one that creeps by fractions of a millimetre
// a step still gets where its object went, and rays meet it there, not where it was.
TEST_F(Physics3DTest, AColliderThatCodeMovesIsFoundWhereItWentHoweverSlowly) {
  Object& plank = engine.create("Plank");
  plank.setPosition({0, 0, 5}, eng::Move::Jump);
  plank.add<eng::BoxCollider3D>().size = {1, 1, 1};
  run(2);
  auto edgeDistance = [&] {
    const eng::RayHit3D hit = physics.raycast({-2, 0, 5}, {1, 0, 0}, 10);
    // A miss gives -1, which is far from any expected distance and so fails the comparison.
    return hit ? hit.distance : -1.0f;
  };
  // From x = -2 to the plank's near face at -0.5.
  EXPECT_NEAR(edgeDistance(), 1.5f, 1e-3f);
  for (int i = 0; i < 40; ++i) {  // 0.3 mm a step, 12 mm in all
    plank.setPosition(plank.position() + vec3(0.0003f, 0, 0));
    run(1);
  }
  // The tolerance of 1.5 mm is well below the 12 mm travelled, so a collider that ignored the
  // small steps would be noticed.
  EXPECT_NEAR(edgeDistance(), 1.512f, 1.5e-3f) << "the creeping plank is where its object is";
  // A ray that crosses only the new place finds it: the plank's bounds went with it.
  plank.setPosition({3, 0, 5}, eng::Move::Jump);
  run(1);
  // At x = 3 the ray is clear of the old place, which ended near 0.5, so stale bounds would make
  // it miss.
  const eng::RayHit3D landed = physics.raycast({3, 0, 0}, {0, 0, 1}, 10);
  ASSERT_TRUE(landed) << "a plank that jumped is met where it landed";
  EXPECT_NEAR(landed.distance, 4.5f, 1e-3f);
}

}  // namespace
