// Breakable chains: the strain that tears a link, the grace after enabling, the chain's break
// limit and the one break sound a scene shares.
#include "game/track/breakable_chain.h"

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/frame/engine.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace {

constexpr int kRate = 48000;

// The length sets the sample count: 0.5 s at 48000 a second gives 24000 samples on one channel.
// Each call builds a clip of its own, so two links' sounds can be told apart by pointer.
std::shared_ptr<const eng::AudioClip> clip(float seconds) {
  return eng::AudioClip::fromSamples(std::vector<float>(static_cast<size_t>(seconds * kRate), 0.25f), 1,
                                     kRate, "clink");
}

// The turn is about z, the axis that stands upright on the 2D physics plane. glm takes radians, so
// degrees are converted here.
eng::quat turnedBy(float degrees) { return glm::angleAxis(glm::radians(degrees), eng::vec3(0, 0, 1)); }

struct BreakableChain : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};
  int sparks = 0;

  BreakableChain() {
    // The callback runs once for each "Spark" made from the template, so the counter tells how
    // many effects were shown, which can be fewer than the links that count as broken.
    engine.registerTemplate("Spark", [this](eng::Object&) { ++sparks; });
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame();
  }
  // Frames are counted at 60 a second. Adding 0.5 before the cut to an integer rounds to the
  // nearest frame, so 0.4 s gives 24 even if the float product falls just short.
  void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }

  /// A link held in place by code (kinematic), hinged to `to` when given.
  eng::Object& link(eng::Object& chain, eng::vec3 at, eng::Object* to, bool breakable = true) {
    eng::Object& o = chain.addChild("Link");
    o.setPosition(at, eng::Move::Jump);
    // A kinematic body is moved by neither gravity nor the joint, so the bend and stretch a test
    // sets stay exactly as given.
    o.add<eng::Rigidbody2D>(eng::Rigidbody2D::Def{.type = eng::BodyType::Kinematic});
    o.add<eng::BoxCollider2D>().size = {0.2f, 1};
    o.add<eng::SpriteRenderer>();
    auto& hinge = o.add<eng::HingeJoint2D>();
    // Without a neighbour the hinge is still added and enabled but has no connected body, which is
    // a different state from a link with no hinge at all.
    if (to) hinge.connectedBody = to->get<eng::Rigidbody2D>();
    if (breakable) {
      auto& b = o.add<Breakable>();
      b.breakFX = "Spark";
      b.chainBreakSound = clip(0.5f);
    }
    return o;
  }
  static Breakable& of(eng::Object& o) { return *o.get<Breakable>(); }
  // A break switches the hinge off, makes the collider a trigger and hides the sprite. A link is
  // whole only while none of the three has happened.
  static bool intact(eng::Object& o) {
    return o.get<eng::HingeJoint2D>()->enabled() && !o.get<eng::BoxCollider2D>()->isTrigger &&
           o.get<eng::SpriteRenderer>()->enabled();
  }
};

TEST_F(BreakableChain, ALinkBreaksOnlyWhenBentOrStretchedPastItsLimit) {
  struct Case {
    const char* what;
    float angle;     // degrees of the link against its neighbour
    float distance;  // units between them
    float limit;     // the link's break angle, degrees
    // The bend counts only against a neighbour that has a hinge itself; the stretch counts either
    // way.
    bool neighbourHinged;
    bool breaks;
  };
  // Both limits must be exceeded, not just met: 0 degrees holds against a limit of 0, and 1.25
  // units hold against 1.25 while 1.26 tear. That row sits at x = 30 and 31.25, which floats store
  // exactly, so rounding does not tip it.
  const Case cases[] = {
      {"slightly bent", 29.5f, 1, 30, true, false},
      {"bent too far", 30.5f, 1, 30, true, true},
      {"straight where no bend is allowed", 0, 1, 0, true, false},
      {"at its full length", 0, 1.25f, 30, true, false},
      {"stretched too far", 0, 1.26f, 30, true, true},
      {"bent against a neighbour without a hinge", 90, 1, 30, false, false},
      {"stretched from a neighbour without a hinge", 90, 1.26f, 30, false, true},
  };
  // Each case stands alone, 10 units from the next.
  std::vector<eng::Object*> strained;
  float x = 0;
  for (const Case& c : cases) {
    eng::Object& chain = engine.create("Chain");
    eng::Object* neighbour = nullptr;
    if (c.neighbourHinged) {
      neighbour = &link(chain, {x, 0, 0}, nullptr, false);
    } else {
      // The post has a body for the link's hinge to connect to, but no hinge of its own.
      neighbour = &chain.addChild("Post");
      neighbour->setPosition({x, 0, 0}, eng::Move::Jump);
      neighbour->add<eng::Rigidbody2D>(eng::Rigidbody2D::Def{.type = eng::BodyType::Kinematic});
    }
    eng::Object& l = link(chain, {x + c.distance, 0, 0}, neighbour);
    l.setRotation(turnedBy(c.angle), eng::Move::Jump);
    of(l).breakDistance = 1.25f;
    of(l).breakAngle = c.limit;
    strained.push_back(&l);
    x += 10;
  }
  // This outlasts the one-second grace, during which even an overstrained link holds.
  seconds(1.5f);
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(of(*strained[i]).broken, cases[i].breaks) << cases[i].what;
    EXPECT_EQ(intact(*strained[i]), !cases[i].breaks) << cases[i].what;
  }
  // Three of the seven rows break: one bent too far and two stretched too far.
  EXPECT_EQ(sparks, 3);
}

TEST_F(BreakableChain, AStrainedLinkHoldsThroughItsFirstGameSecondAndThenBreaksOnce) {
  eng::Object& chain = engine.create("Chain");
  eng::Object& anchor = link(chain, {0, 0, 0}, nullptr, false);
  eng::Object& l = link(chain, {2, 0, 0}, &anchor);  // stretched and bent at once
  l.setRotation(turnedBy(60), eng::Move::Jump);
  seconds(0.5f);
  engine.time().setTimeScale(0);  // a paused game does not count the grace
  // Two seconds of frames pass with the clock stopped. If they counted, the grace would be over
  // here and the link already torn.
  seconds(2);
  EXPECT_TRUE(intact(l));
  engine.time().setTimeScale(1);
  // Game time is now 0.5 + 0.4 = 0.9 s, still inside the grace; the next 0.2 s take it to 1.1 s
  // and past the end.
  seconds(0.4f);
  EXPECT_TRUE(intact(l));
  seconds(0.2f);
  EXPECT_FALSE(intact(l));
  EXPECT_TRUE(of(l).broken);
  EXPECT_EQ(sparks, 1);
  ASSERT_TRUE(Breakable::audioSrc);
  EXPECT_TRUE(Breakable::audioSrc->isPlaying());
  seconds(1.1f);
  EXPECT_EQ(engine.find("Spark(Clone)"), nullptr) << "the effect lasts a second";

  // Enabled again, its flags are cleared; its hinge stays off, so it counts as broken once its
  // grace is over and shows no second effect.
  of(l).setEnabled(false);
  of(l).setEnabled(true);
  EXPECT_FALSE(of(l).broken);
  // Enabling started a new grace, so the link needs more than another second before it counts as
  // broken.
  seconds(1.2f);
  EXPECT_TRUE(of(l).broken);
  EXPECT_EQ(sparks, 1);
}

TEST_F(BreakableChain, ALimitedChainStopsBreakingAfterItsMaximumAndAnUnlimitedLinkBreaksOnce) {
  eng::Object& limited = engine.create("LimitedChain");
  std::vector<eng::Object*> links;
  for (int i = 0; i < 4; ++i) {
    eng::Object& anchor = link(limited, {i * 10.0f, 0, 0}, nullptr, false);
    // Each link sits 2 units from its anchor, so all four are strained alike and only the limit of
    // 3 can keep one whole.
    eng::Object& l = link(limited, {i * 10.0f + 2, 0, 0}, &anchor);
    of(l).setEnabled(false);  // settings are set before the link wakes, as a template does
    of(l).limitBreakCount = true;
    of(l).maxBreakCount = 3;
    of(l).setEnabled(true);
    links.push_back(&l);
  }
  limited.addChild("Plain");  // a child without a link is passed over in the count
  seconds(1.5f);
  int whole = 0;
  for (eng::Object* l : links) {
    whole += intact(*l);
    // The count belongs to the chain: each link reads 3, including the one that never broke.
    EXPECT_EQ(of(*l).breakCount, 3);
  }
  EXPECT_EQ(whole, 1);
  EXPECT_EQ(sparks, 3);

  eng::Object& loose = engine.create("LooseChain");
  eng::Object& anchor = link(loose, {100, 0, 0}, nullptr, false);
  eng::Object& l = link(loose, {102, 0, 0}, &anchor);
  of(l).setEnabled(false);
  of(l).maxBreakCount = 5;
  of(l).setEnabled(true);
  seconds(1.5f);
  // Without limitBreakCount the 5 set above does not stand; enabling the link brings it down to 1.
  EXPECT_EQ(of(l).maxBreakCount, 1);
  EXPECT_FALSE(intact(l));
  EXPECT_EQ(of(l).breakCount, 0) << "an unlimited chain counts nothing";

  // A limited link with no chain above it is a chain of its own.
  eng::Object& lone = link(loose, {200, 0, 0}, &anchor);
  // Taken out of its chain, the link stays hinged to the anchor 100 units away, so it is still
  // strained. It is enabled again only after this, so that it wakes as a root.
  lone.setParent(nullptr);
  of(lone).setEnabled(false);
  of(lone).limitBreakCount = true;
  of(lone).setEnabled(true);
  seconds(1.5f);
  EXPECT_FALSE(intact(lone));
  EXPECT_EQ(of(lone).breakCount, 1);
}

TEST_F(BreakableChain, ChainsOfAScenesShareOneSoundThatTheFirstBreakOfAStepStarts) {
  eng::Object& camera = engine.create("Main Camera");
  camera.tag = "MainCamera";
  camera.add<eng::Camera>();
  // The shared sound is expected where the main camera stands when the first link wakes, so the
  // camera is placed before that.
  camera.setPosition({5, 3, -10}, eng::Move::Jump);
  eng::Object& first = engine.create("FirstChain");
  eng::Object& second = engine.create("SecondChain");
  eng::Object& a = link(first, {0, 0, 0}, nullptr, false);
  eng::Object& b = link(second, {10, 0, 0}, nullptr, false);
  eng::Object& la = link(first, {2, 0, 0}, &a);
  eng::Object& lb = link(second, {12, 0, 0}, &b);
  // Kept for comparison by pointer, since the other chain's link carries a different clip.
  const auto firstSound = of(la).chainBreakSound;
  frames(1);
  int players = 0;
  // Two chains with a breakable link each must leave a single player among the scene's roots.
  for (const auto& root : engine.roots()) players += root->name() == Breakable::kSoundPlayerName;
  EXPECT_EQ(players, 1);
  ASSERT_TRUE(Breakable::audioSrc);
  camera.setPosition({50, 0, 0});
  EXPECT_EQ(Breakable::audioSrc->object().position(), eng::vec3(5, 3, -10)) << "it stays put";

  seconds(1.5f);
  EXPECT_FALSE(intact(la));
  EXPECT_FALSE(intact(lb));
  EXPECT_EQ(sparks, 2);
  // Both links tear when the same grace ends, yet the clip is still the first link's: the second
  // break does not replace it.
  EXPECT_EQ(Breakable::audioSrc->clip, firstSound);

  // With the sound's object gone, as with its scene, the next link makes a new one.
  engine.destroy(Breakable::audioSrc->object());
  frames(1);
  EXPECT_FALSE(Breakable::audioSrc);
  // This link has no neighbour and cannot tear, so it is its waking, not a break, that makes the
  // new player.
  link(first, {20, 0, 0}, nullptr);
  frames(1);
  EXPECT_TRUE(Breakable::audioSrc);
}

TEST_F(BreakableChain, ALinkWithoutAWorkingHingeCountsAsBrokenWithoutAnEffect) {
  eng::Object& chain = engine.create("Chain");
  eng::Object& anchor = link(chain, {0, 0, 0}, nullptr, false);
  eng::Object& off = link(chain, {2, 0, 0}, &anchor);
  // At 2 units from its anchor this link would tear with an effect if its hinge worked. Switched
  // off, it is only marked as broken.
  off.get<eng::HingeJoint2D>()->setEnabled(false);
  eng::Object& free = link(chain, {20, 0, 0}, nullptr);  // a hinge with no neighbour
  free.setRotation(turnedBy(90), eng::Move::Jump);
  eng::Object& bare = chain.addChild("Bare");  // a link never given a hinge
  bare.add<Breakable>();
  // Still within the grace, when even a link without a hinge is not yet marked.
  seconds(0.5f);
  EXPECT_FALSE(of(bare).broken);
  seconds(1);
  EXPECT_TRUE(of(bare).broken);
  EXPECT_TRUE(of(off).broken);
  EXPECT_FALSE(of(free).broken);
  EXPECT_TRUE(free.get<eng::HingeJoint2D>()->enabled());
  EXPECT_EQ(sparks, 0);
}

TEST_F(BreakableChain, AHangingChainHoldsItsOwnWeightAndTearsWhenAHeavyBallHitsIt) {
  // The links here are dynamic, unlike those of link(), so gravity and the ball really load the
  // hinges.
  engine.physics2d().setGravity({0, -9.81f});
  eng::Object& chain = engine.create("Chain");
  eng::Object& top = chain.addChild("Hook");
  top.setPosition({0, 10.5f, 0}, eng::Move::Jump);
  top.add<eng::Rigidbody2D>(eng::Rigidbody2D::Def{.type = eng::BodyType::Static});
  std::vector<eng::Object*> links;
  eng::Object* above = &top;
  for (int i = 0; i < 6; ++i) {
    eng::Object& l = chain.addChild("Link");
    l.setPosition({0, 10.0f - i, 0}, eng::Move::Jump);
    l.add<eng::Rigidbody2D>(eng::Rigidbody2D::Def{.mass = 1});
    l.add<eng::BoxCollider2D>().size = {0.2f, 1};
    l.add<eng::SpriteRenderer>();
    auto& hinge = l.add<eng::HingeJoint2D>();
    hinge.connectedBody = above->get<eng::Rigidbody2D>();
    // The hinge joins the middle of this link's top edge to the bottom edge of the one above. Link
    // 0 is centred at y = 10, so its top at 10.5 meets the hook, whose own centre is used as the
    // anchor point.
    hinge.anchor = {0, 0.5f};
    hinge.connectedAnchor = {0, above == &top ? 0.0f : -0.5f};
    l.add<Breakable>().breakFX = "Spark";
    links.push_back(&l);
    above = &l;
  }
  // Three seconds run well past the grace, so the chain is holding its weight and not merely being
  // spared.
  seconds(3);
  for (eng::Object* l : links) EXPECT_TRUE(intact(*l));

  eng::Object& ball = engine.create("Ball");
  ball.setPosition({-6, 6, 0}, eng::Move::Jump);
  // Without gravity the ball flies level at y = 6, the centre of the fifth link (10 - 4). At 30
  // units a second it covers the 6 units to the chain in about 0.2 s.
  auto& body = ball.add<eng::Rigidbody2D>(eng::Rigidbody2D::Def{.mass = 200, .gravityScale = 0});
  ball.add<eng::CircleCollider2D>().radius = 0.5f;
  frames(1);
  body.setVelocity({30, 0});
  seconds(1);
  int torn = 0;
  for (eng::Object* l : links) torn += !intact(*l);
  // How many links tear is left to the simulation, but each torn one must have shown exactly one
  // effect.
  EXPECT_GE(torn, 1);
  EXPECT_EQ(sparks, torn);
}

}  // namespace
