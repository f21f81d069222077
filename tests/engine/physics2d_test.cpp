// 2D physics: bodies that follow the tree, one-sided ground, rays that start inside, contacts.
#include "engine/physics2d/physics2d.h"

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "engine/scene/behaviour.h"

namespace {

using eng::Engine;
using eng::Object;
using eng::vec2;

/// A slab of ground from x0 to x1 with its top at y = 0, wound as the track builder winds it.
Object& ground(Engine& e, float x0 = -50, float x1 = 50) {
  Object& g = e.create("Ground");
  auto& chain = g.add<eng::ChainCollider2D>();
  // The order of the points decides which side is solid. The top runs from x1 back to x0, which
  // puts the solid side upward; reversed, bodies would fall through it from above.
  chain.points = {{x1, 0}, {x0, 0}, {x0, -10}, {x1, -10}};
  return g;
}

// The engine owns the ball and the caller gets a reference, good until the object is destroyed.
// The body comes before the collider, and mass 1 keeps impulses and speeds equal in number.
Object& ball(Engine& e, vec2 at, float radius = 0.5f) {
  Object& b = e.create("Ball");
  b.setPosition({at, 0});
  b.add<eng::Rigidbody2D>(eng::Rigidbody2D::Def{.mass = 1});
  b.add<eng::CircleCollider2D>().radius = radius;
  return b;
}

// Keeps a line for each event in the order of arrival. Leaving a trigger is not written down, so
// one pass through a volume leaves a single "trigger" line.
struct ContactLog : eng::Behaviour {
  std::vector<std::string> events;
  void onContactEnter2D(const eng::Contact2D& c) override { events.push_back("enter " + c.other->name()); }
  void onContactExit2D(const eng::Contact2D& c) override { events.push_back("exit " + c.other->name()); }
  void onTriggerEnter2D(const eng::Contact2D& c) override { events.push_back("trigger " + c.other->name()); }
};

struct Physics2DTest : ::testing::Test {
  Engine engine{{.faultsAreFatal = true}};
  void run(int frames) {
    for (int i = 0; i < frames; ++i) engine.frame();
  }
};

TEST_F(Physics2DTest, ABallFallsAndRestsOnTheGroundChain) {
  engine.physics2d().setGravity({0, -14});
  ground(engine);
  Object& b = ball(engine, {0, 5});
  // The fall of 4.5 units at 14 takes about 0.8 s, or 48 frames; the rest is for settling. The
  // centre then lies one radius, 0.5, above the top.
  run(180);
  EXPECT_NEAR(b.position().y, 0.5f, 0.02f);
}

TEST_F(Physics2DTest, TheGroundIsSolidOnlyFromAbove) {
  engine.physics2d().setGravity({0, 0});
  ground(engine);
  // Coming up from below the top, a body passes through: the chain is one-sided.
  Object& b = ball(engine, {0, -3}, 0.2f);
  b.get<eng::Rigidbody2D>()->setVelocity({0, 10});
  // At 10 units a second for one second the ball would get from -3 to about 7 if nothing stops it;
  // held by the chain, it would stay near 0.
  run(60);
  EXPECT_GT(b.position().y, 2);
}

TEST_F(Physics2DTest, ARayThatStartsInsideTheGroundHitsItThere) {
  ground(engine);
  // A frame runs before the rays are cast, so that the physics has taken in the new chain.
  engine.frame();
  // The start is 0.05 below the top, so the ray never crosses the surface from above. It must
  // report a hit where it stands, at distance 0.
  const eng::RayHit2D inside = engine.physics2d().raycast({0, -0.05f}, {0, -1}, 0.5f);
  ASSERT_TRUE(inside);
  EXPECT_EQ(inside.object->name(), "Ground");
  EXPECT_FLOAT_EQ(inside.distance, 0);
  const eng::RayHit2D above = engine.physics2d().raycast({0, 0.3f}, {0, -1}, 0.5f);
  ASSERT_TRUE(above);
  EXPECT_NEAR(above.point.y, 0, 1e-3);
  // From y = 1 a reach of 0.5 ends at 0.5, short of the ground.
  EXPECT_FALSE(engine.physics2d().raycast({0, 1}, {0, -1}, 0.5f));
}

TEST_F(Physics2DTest, RaysIgnoreTriggersAndMaskedLayers) {
  Object& t = engine.create("Trigger");
  auto& box = t.add<eng::BoxCollider2D>();
  // The trigger spans y from -2 to 2, so the rays from y = 1 start inside it and have to ignore it
  // to reach the wall, whose top is at -4.5.
  box.size = {4, 4};
  box.isTrigger = true;
  Object& wall = engine.create("Wall");
  wall.setLayer(9);
  wall.setPosition({0, -5, 0});
  wall.add<eng::BoxCollider2D>().size = {4, 1};
  engine.frame();
  // The mask takes out layer 9, the wall's, and triggers do not count, so nothing is left to hit.
  EXPECT_FALSE(engine.physics2d().raycast({0, 1}, {0, -1}, 10, ~(1u << 9)));
  const eng::RayHit2D hit = engine.physics2d().raycast({0, 1}, {0, -1}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.object->name(), "Wall");
}

TEST_F(Physics2DTest, AKinematicPlatformThatTravelsCarriesWhatRestsOnIt) {
  engine.physics2d().setGravity({0, -14});
  Object& platform = engine.create("Platform");
  platform.add<eng::Rigidbody2D>(eng::Rigidbody2D::Def{.type = eng::BodyType::Kinematic});
  auto& top = platform.add<eng::BoxCollider2D>();
  top.size = {20, 1};
  top.material.friction = 1;
  Object& b = engine.create("Crate");
  b.setPosition({0, 1, 0});
  b.add<eng::Rigidbody2D>(eng::Rigidbody2D::Def{.mass = 1});
  b.add<eng::BoxCollider2D>().material.friction = 1;
  run(30);
  for (int i = 0; i < 60; ++i) {
    // Without Move::Jump the change of place counts as travel: 0.05 units a frame is 3 units a
    // second, the speed that friction hands on to the crate.
    platform.setPosition(platform.position() + eng::vec3(0.05f, 0, 0));
    engine.frame();
  }
  // The platform moved 3 units in a second; the crate rode along.
  EXPECT_NEAR(b.position().x, 3, 0.3f);
  EXPECT_NEAR(b.get<eng::Rigidbody2D>()->velocity().x, 3, 0.5f);
}

TEST_F(Physics2DTest, APlatformFarFromEveryDynamicBodyRestsAndCarriesOnceNear) {
  engine.physics2d().setGravity({0, 0});
  Object& crate = engine.create("Crate");
  auto& held = crate.add<eng::Rigidbody2D>(eng::Rigidbody2D::Def{.mass = 1});
  crate.add<eng::BoxCollider2D>();
  Object& platform = engine.create("Platform");
  platform.setPosition({100, 0, 0});
  auto& body = platform.add<eng::Rigidbody2D>(eng::Rigidbody2D::Def{.type = eng::BodyType::Kinematic});
  platform.add<eng::BoxCollider2D>().size = {2, 4};
  engine.frame();
  // Out of the crate's reach it is left out of the steps.
  for (int i = 0; i < 60; ++i) {
    platform.setPosition(platform.position() - eng::vec3(0.5f, 0, 0));
    engine.frame();
    // Checked on each frame, since a body that woke briefly and dozed off again would be missed by
    // one check at the end.
    ASSERT_FALSE(body.isAwake()) << "frame " << i;
  }
  // Come near, it travels by a velocity again, and pushes the crate along at its own speed.
  for (int i = 0; i < 150; ++i) {
    // The first loop took the platform from 100 to 70; these 150 frames take it on to -5, right
    // through the crate's place at 0. Half a unit a frame is 30 units a second, which the crate
    // has to match.
    platform.setPosition(platform.position() - eng::vec3(0.5f, 0, 0));
    engine.frame();
  }
  EXPECT_LT(crate.position().x, -1.4f);
  EXPECT_NEAR(held.velocity().x, -30, 1);
}

TEST_F(Physics2DTest, ADynamicBodyMovedByCodeFindsWhatRestedWhereItWent) {
  engine.physics2d().setGravity({0, 0});
  Object& crate = engine.create("Crate");
  crate.add<eng::Rigidbody2D>(eng::Rigidbody2D::Def{.mass = 1});
  crate.add<eng::BoxCollider2D>();
  Object& platform = engine.create("Platform");
  platform.setPosition({100, 0, 0});
  platform.add<eng::Rigidbody2D>(eng::Rigidbody2D::Def{.type = eng::BodyType::Kinematic});
  platform.add<eng::BoxCollider2D>().size = {1, 4};
  // 45 frames of half a unit bring the platform from 100 to 77.5, with the crate far away at 0.
  for (int i = 0; i < 45; ++i) {
    platform.setPosition(platform.position() - eng::vec3(0.5f, 0, 0));
    engine.frame();
  }
  // Set down beside the platform, as at a save point, the crate finds it where it is.
  const float x = platform.position().x;
  crate.setPosition({x - 3, 0, 0}, eng::Move::Jump);
  engine.frame();
  EXPECT_TRUE(engine.physics2d().raycast({x - 0.5f, 5}, {0, -1}, 10));
  // Two units back along the way it came, a body lagging four steps behind its object would still
  // be met.
  EXPECT_FALSE(engine.physics2d().raycast({x + 2, 5}, {0, -1}, 10));
}

TEST_F(Physics2DTest, AJumpGivesNoVelocity) {
  Object& platform = engine.create("Platform");
  auto& rb = platform.add<eng::Rigidbody2D>(eng::Rigidbody2D::Def{.type = eng::BodyType::Kinematic});
  platform.add<eng::BoxCollider2D>();
  engine.frame();
  // Taken as travel, 10 units in one frame would be a speed of 600.
  platform.setPosition({10, 0, 0}, eng::Move::Jump);
  engine.frame();
  EXPECT_NEAR(platform.position().x, 10, 1e-4);
  EXPECT_EQ(rb.velocity(), vec2(0));
}

TEST_F(Physics2DTest, ContactsReachTheColliderAndItsBodyNamingTheOtherBody) {
  engine.physics2d().setGravity({0, -14});
  Object& g = ground(engine);
  g.add<ContactLog>();
  Object& b = ball(engine, {0, 0.6f});
  // The body's own collider sits on a child; the body's object hears of it too.
  b.get<eng::CircleCollider2D>()->setEnabled(false);
  Object& tyre = b.addChild("Tyre");
  tyre.add<eng::CircleCollider2D>().radius = 0.5f;
  auto& onBody = b.add<ContactLog>();
  auto& onTyre = tyre.add<ContactLog>();
  run(30);
  ASSERT_FALSE(onBody.events.empty());
  EXPECT_EQ(onBody.events.front(), "enter Ground");
  EXPECT_EQ(onTyre.events.front(), "enter Ground");
  // The ground hears the name of the object that holds the body, not "Tyre", the child that
  // touched it.
  EXPECT_EQ(g.get<ContactLog>()->events.front(), "enter Ball");
}

TEST_F(Physics2DTest, TriggersNameTheOtherColliderAndFireOncePerEntry) {
  Object& v = engine.create("Volume");
  auto& box = v.add<eng::BoxCollider2D>();
  box.size = {2, 10};
  box.isTrigger = true;
  auto& log = v.add<ContactLog>();
  Object& b = ball(engine, {-5, 0});
  b.get<eng::Rigidbody2D>()->setVelocity({10, 0});
  run(60);
  // Comparing the whole list catches a second entry as well as a missing one. The ball goes from
  // -5 to about 5 and so crosses the volume once.
  EXPECT_EQ(log.events, (std::vector<std::string>{"trigger Ball"}));
}

TEST_F(Physics2DTest, LoneCollidersFollowWhateverMovesThemHoweverLongTheyStoodStill) {
  const auto solidAt = [&](float x) {
    // Casts straight down from y = 5 to -5, so it tells whether any solid collider stands at this
    // x.
    return static_cast<bool>(engine.physics2d().raycast({x, 5}, {0, -1}, 10));
  };
  Object& rig = engine.create("Rig");
  Object& post = rig.addChild("Post");
  auto& box = post.add<eng::BoxCollider2D>();
  // A second of its own, three units on: each has its own body, and both follow.
  post.add<eng::BoxCollider2D>().offset = {3, 0};
  Object& other = engine.create("Other");
  other.setPosition({-20, 0, 0});
  other.add<eng::BoxCollider2D>();
  // Two seconds at rest, so that the moves below start from colliders that have long stood still.
  run(120);
  struct Move {
    const char* how;
    std::function<void()> move;
    // Where the post should stand in the world after the move. The moves build on each other: the
    // post jumps to 10, then its parent moves by 10 and takes it to 20, then it travels to 21 and
    // jumps to 40.
    float x;
  };
  const std::vector<Move> moves{
      {"a jump of its own",
       [&] {
         post.setPosition({10, 0, 0}, eng::Move::Jump);
       },
       10},
      {"its parent's jump",
       [&] {
         rig.setPosition({10, 0, 0}, eng::Move::Jump);
       },
       20},
      {"a travel, a step's length",
       [&] {
         post.setPosition({21, 0, 0});
       },
       21},
      {"a jump while switched off",
       [&] {
         // The jump happens while this collider is off, so on being switched on it has to take its
         // place from the object, not from where it last stood.
         box.setEnabled(false);
         post.setPosition({40, 0, 0}, eng::Move::Jump);
         box.setEnabled(true);
       },
       40},
  };
  float was = 0;
  for (const Move& m : moves) {
    m.move();
    run(2);
    EXPECT_TRUE(solidAt(m.x)) << m.how;
    // The second collider is three units further on and has to arrive as well.
    EXPECT_TRUE(solidAt(m.x + 3)) << m.how;
    EXPECT_FALSE(solidAt(was)) << m.how;
    EXPECT_FALSE(solidAt(was + 3)) << m.how;
    // The bystander must not have been moved by any of this.
    EXPECT_TRUE(solidAt(-20)) << m.how;
    was = m.x;
    // A second of rest before the next move, so that each one starts from standing still.
    run(60);
  }
}

TEST_F(Physics2DTest, ContactsOfOneStepComeInTheOrderTheCollidersWereMade) {
  engine.physics2d().setGravity({0, 0});
  // Freed first, so that the balls made next take their places in the heap out of order: the
  // order of delivery must not follow addresses, which differ from run to run.
  std::vector<Object*> fillers;
  for (int i = 0; i < 8; ++i) fillers.push_back(&ball(engine, {100.0f + 2.0f * static_cast<float>(i), 0}));
  run(1);
  for (Object* f : fillers) engine.destroy(*f);
  run(1);
  Object& v = engine.create("Volume");
  auto& box = v.add<eng::BoxCollider2D>();
  box.size = {2, 40};
  box.isTrigger = true;
  auto& log = v.add<ContactLog>();
  std::vector<std::string> made;
  for (int i = 0; i < 6; ++i) {
    // The same x and speed for all of them, so that they enter in the same step. The heights run
    // from -15 to 15, inside the volume's -20 to 20.
    Object& b = ball(engine, {-3, -15.0f + 6.0f * static_cast<float>(i)});
    b.setName("Ball" + std::to_string(i));
    b.get<eng::Rigidbody2D>()->setVelocity({10, 0});
    made.push_back("trigger Ball" + std::to_string(i));
  }
  run(30);
  // The expected list is in the order of making, so a delivery in any other order fails even when
  // all six are there.
  EXPECT_EQ(log.events, made);
}

TEST_F(Physics2DTest, ARotationFrozenBeforeTheBodyIsMadeHoldsOnceItIs) {
  engine.physics2d().setGravity({0, -14});
  ground(engine);
  // A plank resting on one end's corner topples unless its turn is frozen.
  for (const bool frozen : {false, true}) {
    Object& plank = engine.create("Plank");
    plank.setPosition({0, 0.6f, 0});
    auto& body = plank.add<eng::Rigidbody2D>(eng::Rigidbody2D::Def{.mass = 1});
    // Set before any frame has run, so the wish has to be kept until the body is made.
    body.freezeRotation(frozen);
    auto& box = plank.add<eng::BoxCollider2D>();
    box.size = {2, 0.2f};
    // The plank spans x from -0.1 to 1.9 and the post from -0.1 to 0.1, so the weight at 0.9 hangs
    // far past its support.
    box.offset = {0.9f, 0};  // its middle well past the post under its end
    Object& post = engine.create("Post");
    post.setPosition({0, 0.25f, 0});
    post.add<eng::BoxCollider2D>().size = {0.2f, 0.5f};
    run(60);
    // Compares two truths: frozen, the angle must stay under 0.01; free, it must not.
    EXPECT_EQ(std::abs(body.rotation()) < 0.01f, frozen) << "frozen " << frozen << ": " << body.rotation();
    engine.destroy(plank);
    engine.destroy(post);
    run(1);
  }
}

}  // namespace
