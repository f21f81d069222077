// Tweens: eases, defaults, delays, the replace and drop rules, from-tweens, loops, time scale,
// lifetimes, callbacks, paths, fades, volumes and sliding rectangles.
#include "engine/tween/tween.h"

#include <cctype>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/frame/engine.h"
#include "engine/physics2d/physics2d.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/tinted.h"
#include "engine/tween/tween_path.h"
#include "engine/tween/tweened_rect.h"

namespace {

using eng::Callback;
using eng::Ease;
using eng::Engine;
using eng::Loop;
using eng::Object;
using eng::vec2;
using eng::vec3;
using eng::vec4;
namespace tween = eng::tween;

// Absolute slack for comparing eases with values that the tests work out by another route, where
// float rounding may differ in the last digits.
constexpr float kTolerance = 1e-4f;

// Rounds to the nearest frame at 60 a second, since a product such as 0.95f * 60 may land just
// under a whole number and a bare cast would then lose a frame. 0.25 s gives 15 frames.
int framesIn(float seconds) { return static_cast<int>(std::lround(seconds * 60)); }

// The fixture gives a test its own engine, so no tween outlives its test. With fatal faults, an
// error inside a frame comes out of run() as an exception and fails the test, unless the test
// expects it.
struct TweenTest : ::testing::Test {
  Engine engine{{.faultsAreFatal = true}};

  // Time passes in whole frames only and does not depend on the clock of the machine. run(0) steps
  // no frame, which the from-tween cases use to look at a value right after a cut.
  void run(float seconds) {
    for (int i = 0; i < framesIn(seconds); ++i) engine.frame();
  }
};

/// A drawn thing with a colour, as fades see it.
class Swatch : public eng::Component, public eng::Tinted {
 public:
  vec4 tint() const override { return colour; }
  void setTint(vec4 rgba) override { colour = rgba; }
  // Starts as opaque white, so a test that fades in from nothing expects alpha 1 at the end.
  vec4 colour{1};
};

/// Counts the calls that tweens make to it.
class Listener : public eng::Behaviour {
 public:
  void done() { ++calls; }
  void seen(float v) { last = v; }
  // The table by which a callback made with Callback<>::message("ResetVal") finds done(). A name
  // that is not in it has no receiver here.
  static inline const eng::Messages<Listener> messages{{"ResetVal", &Listener::done}};
  int calls = 0;
  // Starts outside the range of the value tween that feeds it, 0 to 1500, so a callback that did
  // not run can't pass for one that did.
  float last = -1;
};

// Gives the distance round the circle, 0 to 180, so that equal headings written differently
// compare as equal: 350 and 10 differ by 340, whose remainder is -20, hence 20, and 280 against
// -80 gives 0.
float angleBetween(float a, float b) { return std::abs(std::remainder(a - b, 360.0f)); }

std::string upper(std::string_view name) {
  std::string s(name);
  // toupper is undefined for negative values, which a plain char may hold, hence the step through
  // unsigned char.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Holds as long as OutElasticFeroth is the last enumerator and the values run from 0 without gaps.
// A curve added after it would be left out of the loops below.
constexpr int kEaseCount = static_cast<int>(Ease::OutElasticFeroth) + 1;

// ----- Eases

TEST(EaseTest, EveryCurveLeavesItsStartAndReachesItsEndSmoothly) {
  for (int i = 0; i < kEaseCount; ++i) {
    const auto curve = static_cast<Ease>(i);
    SCOPED_TRACE(std::string(eng::nameOf(curve)));
    // The ends are compared exactly, because a finished tween has to land on its target and not
    // merely near it.
    EXPECT_EQ(eng::ease(curve, 0.0f), 0.0f);
    EXPECT_EQ(eng::ease(curve, 1.0f), 1.0f);
    // A sample just inside the start catches a curve that is pinned to 0 at t = 0 but jumps right
    // after it. The steep circular ease-out gives sqrt(2 * 1e-5), about 0.0045, and still passes.
    EXPECT_NEAR(eng::ease(curve, 1e-5f), 0.0f, 0.01f);
    // The game's own elastic ends on a swing by its formula; every other curve arrives gently.
    if (curve != Ease::OutElasticFeroth) {
      // The exempt curve would fail here: close to t = 1 its formula gives 1 + 1.3^-10 * sin(30°),
      // about 1.036, and only the exact end is 1.
      EXPECT_NEAR(eng::ease(curve, 1 - 1e-5f), 1.0f, 0.01f);
    }
  }
}

TEST(EaseTest, InAndOutCurvesMirrorEachOther) {
  struct Family {
    Ease in, out, inOut;
    bool inOutIsInAtDoubleSpeed;  // Back and Elastic stretch their in-out halves
  };
  const Family families[] = {
      {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, true},
      {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, true},
      {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, true},
      {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, true},
      {Ease::InSine, Ease::OutSine, Ease::InOutSine, true},
      {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, true},
      {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc, true},
      {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, true},
      {Ease::InBack, Ease::OutBack, Ease::InOutBack, false},
      {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, false},
  };
  for (const Family& f : families) {
    SCOPED_TRACE(std::string(eng::nameOf(f.in)));
    for (float t : {0.1f, 0.3f, 0.45f, 0.7f, 0.9f}) {
      // An out curve is its in curve turned by half a turn about the middle. InQuad at 0.3 is
      // 0.09, and OutQuad at 0.7 is 0.91, so both sides agree.
      EXPECT_NEAR(eng::ease(f.in, t), 1 - eng::ease(f.out, 1 - t), kTolerance) << t;
      EXPECT_NEAR(eng::ease(f.inOut, t), 1 - eng::ease(f.inOut, 1 - t), kTolerance) << t;
      if (f.inOutIsInAtDoubleSpeed && t < 0.5f) {
        // The first half is the in curve at double speed and half height: InOutQuad at 0.3 is
        // 0.18, and InQuad at 0.6 is 0.36, halved. The second half needs no check of its own, as
        // the mirror test above ties it to the first.
        EXPECT_NEAR(eng::ease(f.inOut, t), eng::ease(f.in, 2 * t) / 2, kTolerance) << t;
      }
    }
  }
  EXPECT_GT(eng::ease(Ease::OutBack, 0.7f), 1.0f);  // the overshoot of Back
  EXPECT_LT(eng::ease(Ease::InBack, 0.2f), 0.0f);
}

TEST(EaseTest, TheGamesOwnElasticDecaysByOnePointThree) {
  for (float t : {0.05f, 0.2f, 0.5f, 0.8f, 0.95f}) {
    // The swing has a period of 0.3, and the shift of 0.075 is a quarter of it, so at t = 0 the
    // sine is -1 and the curve starts from 0.
    const float swing = std::sin((t - 0.075f) * 2 * 3.14159265f / 0.3f);
    const float expected = 1 + std::pow(1.3f, -10 * t) * swing;
    EXPECT_NEAR(eng::ease(Ease::OutElasticFeroth, t), expected, kTolerance) << t;
  }
  // From 0 to 1 at the middle: it overshoots far more than the plain elastic.
  EXPECT_NEAR(eng::ease(Ease::OutElasticFeroth, 0.5f), 1.1346f, 1e-3f);
  // At t = 0.5 both elastics have the same sine, 0.5, and differ only in decay: 1.3^-5 is 0.269
  // and adds 0.1346, while 2^-5 is 0.031 and adds 0.0156.
  EXPECT_NEAR(eng::ease(Ease::OutElastic, 0.5f), 1.0156f, 1e-3f);
  // The form with two end values scales the curve and does not clamp it: from 2 to 4 it reaches
  // about 4.27 on the overshoot. The distance of 2 doubles the error too, hence the doubled
  // tolerance.
  EXPECT_NEAR(eng::ease(Ease::OutElasticFeroth, 2.0f, 4.0f, 0.5f), 2 + 2 * 1.1346f, 2e-3f);
}

TEST(EaseTest, CurvesAndLoopsAreFoundByNameInAnyCase) {
  for (int i = 0; i < kEaseCount; ++i) {
    const auto curve = static_cast<Ease>(i);
    // Goes from curve to name and back in capitals, so a curve without a name, or two that share
    // one, would show up here.
    EXPECT_EQ(eng::easeNamed(upper(eng::nameOf(curve))), curve) << eng::nameOf(curve);
  }
  EXPECT_EQ(eng::easeNamed("easeoutback"), Ease::OutBack);
  EXPECT_EQ(eng::easeNamed("Linear"), Ease::Linear);
  EXPECT_EQ(eng::easeNamed("easeOutElasticFeroth"), Ease::OutElasticFeroth);
  // An unknown name gives an empty result and not some default curve, so the caller can tell a
  // misspelt setting from a real one.
  EXPECT_FALSE(eng::easeNamed("easeSideways"));
  EXPECT_EQ(eng::loopNamed("pingPong"), Loop::PingPong);
  // The name for Repeat is "loop", unlike the enumerator.
  EXPECT_EQ(eng::loopNamed("LOOP"), Loop::Repeat);
  EXPECT_EQ(eng::loopNamed("none"), Loop::None);
  EXPECT_FALSE(eng::loopNamed("twice"));
}

// ----- Requests

TEST_F(TweenTest, ARequestHasTheDocumentedDefaults) {
  const tween::MoveArgs args;
  EXPECT_EQ(args.time, 1.0f);
  EXPECT_EQ(args.delay, 0.0f);
  EXPECT_EQ(args.ease, Ease::OutExpo);
  EXPECT_EQ(args.loop, Loop::None);
  EXPECT_FALSE(args.local);

  // World space: the target is a world position, whatever the parent's place.
  Object& parent = engine.create("Parent");
  parent.setPosition({100, 0, 0});
  Object& box = parent.addChild("Box");
  tween::moveTo(box, {.position = {10, 2, 0}});
  run(0.5f);
  // The default ease at half time has covered 1 - 2^-5 = 0.96875 of the way from the inherited 100
  // to 10, which puts x at 12.8125.
  EXPECT_NEAR(box.position().x, 100 + (10 - 100) * (1 - std::pow(2.0f, -5.0f)), 1e-3f);
  run(0.5f);
  // Exact equality holds because the last step writes the target itself. The tween is then gone
  // from the object, as the count shows.
  EXPECT_EQ(box.position(), vec3(10, 2, 0));
  EXPECT_EQ(tween::count(box), 0);
}

TEST_F(TweenTest, LocalTweensWorkInTheParentsSpace) {
  Object& parent = engine.create("Parent");
  parent.setPosition({100, 0, 0});
  Object& box = parent.addChild("Box");
  // Only x is named, so y and z keep their values. Without the local flag the box would head for
  // world x 10, which is -90 inside this parent.
  tween::moveTo(box, {.x = 10, .time = 0.5f, .local = true});
  run(0.5f);
  EXPECT_EQ(box.local().position, vec3(10, 0, 0));
  EXPECT_EQ(box.position(), vec3(110, 0, 0));
}

TEST_F(TweenTest, ByAndAddTweensGoOnFromWhereTheObjectIs) {
  struct Case {
    const char* kind;
    // Plain function pointers are enough here, because the lambdas in the table capture nothing.
    void (*request)(Object&);
    vec3 (*read)(const Object&);
    vec3 end;
  };
  const auto position = [](const Object& o) { return o.position(); };
  const auto scale = [](const Object& o) { return o.local().scale; };
  const auto angles = [](const Object& o) { return eng::eulerAngles(o.rotation()); };
  // The pieces start at (1, 3, 3), scale 3 and 30 degrees. Move and add requests add to that,
  // while scaleBy multiplies and takes an unnamed axis as 1: (3 * 2, 3, 3 * 0.5) is (6, 3, 1.5).
  // rotateAdd counts in degrees, so 30 + 90 is 120.
  const Case cases[] = {
      {"moveBy", [](Object& o) { tween::moveBy(o, {.x = 3}); }, position, {4, 3, 3}},
      {"moveAdd",
       [](Object& o) {
         tween::moveAdd(o, {.position = {1, -1, 0}});
       },
       position,
       {2, 2, 3}},
      {"scaleBy", [](Object& o) { tween::scaleBy(o, {.x = 2, .z = 0.5f}); }, scale, {6, 3, 1.5f}},
      {"scaleAdd", [](Object& o) { tween::scaleAdd(o, {.x = 2}); }, scale, {5, 3, 3}},
      {"rotateAdd", [](Object& o) { tween::rotateAdd(o, {.z = 90}); }, angles, {0, 0, 120}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Object& piece = engine.create("Piece");
    piece.setPosition({1, 3, 3});
    piece.setLocalScale(vec3(3));
    piece.setRotation(eng::euler(0, 0, 30));
    c.request(piece);
    run(1.0f);
    EXPECT_LT(glm::length(c.read(piece) - c.end), 1e-3f);
    engine.destroy(piece);
  }
}

TEST_F(TweenTest, ADelayedTweenReadsItsStartWhenItsDelayEnds) {
  Object& box = engine.create("Box");
  tween::moveTo(box, {.x = 10, .time = 1, .delay = 0.5f, .ease = Ease::Linear});
  run(0.25f);
  EXPECT_EQ(box.position().x, 0);  // still waiting
  box.setPosition({4, 0, 0});
  // The first 15 frames use up the delay and the other 30 are half of the move, from 4 to 7. Had
  // the start been read at the request, x would be 5 here.
  run(0.25f + 0.5f);
  EXPECT_NEAR(box.position().x, 4 + (10 - 4) * 0.5f, 1e-3f);
  run(0.5f);
  EXPECT_EQ(box.position().x, 10);
}

TEST_F(TweenTest, ADelayedTweenReplacesTheRunningOneOnlyWhenItsDelayEnds) {
  // A block hops up and then travels on: two moves queued on one object, the later one first.
  Object& block = engine.create("Block");
  // The target is a whole position, so this move also brings y back to 0. It has to survive the
  // next request, although both are of the same kind on the same object.
  tween::moveTo(block, {.position = vec3{20, 0, 0}, .time = 1, .delay = 0.15f, .ease = Ease::Linear});
  tween::moveTo(block, {.y = 2, .time = 0.3f, .ease = Ease::Linear});
  run(0.1f);
  EXPECT_NEAR(block.position().y, 2 * 0.1f / 0.3f, 1e-3f);  // the hop runs while the travel waits
  EXPECT_EQ(tween::count(block, tween::Kind::Move), 2);
  run(0.05f);
  // The travel takes the hop's place in the frame that ends its delay, halfway through the hop.
  EXPECT_EQ(tween::count(block, tween::Kind::Move), 1);
  const float cut = block.position().y;
  // Half of the hop is a height of 1. One frame of it is 2 / 18, about 0.11, so the slack allows
  // for the hop having made or missed its last step in the frame of the takeover.
  EXPECT_NEAR(cut, 1, 0.12f);
  run(0.1f);
  // A tenth of the travel has run: x is 20 * 0.1, and y has lost a tenth of the height at which it
  // took over.
  EXPECT_NEAR(block.position().x, 2, 1e-3f);
  EXPECT_NEAR(block.position().y, cut * 0.9f, 1e-3f);  // on from where the hop was cut
}

TEST_F(TweenTest, ATweenOnAnInactiveObjectWaitsForIt) {
  Object& panel = engine.create("Panel");
  panel.setActive(false);
  tween::moveTo(panel, {.x = 10, .ease = Ease::Linear});
  run(0.5f);
  EXPECT_EQ(panel.position().x, 0);
  panel.setActive(true);
  run(0.5f);
  // The half second spent inactive does not count. If it did, the move would be over and x would
  // be 10.
  EXPECT_NEAR(panel.position().x, 5, 1e-3f);
}

TEST_F(TweenTest, AnIdenticalRequestIsDroppedAndADifferentOneReplaces) {
  Object& card = engine.create("Card");
  const tween::MoveArgs bringIn{.y = 10, .time = 1, .ease = Ease::Linear};
  for (int i = 0; i < framesIn(0.5f); ++i) {  // a page repeats its request every frame
    tween::moveTo(card, bringIn);
    engine.frame();
  }
  // If a repeated request restarted the move, each frame would cover only a sixtieth of what is
  // left, and y would be about 4 instead of 5.
  EXPECT_NEAR(card.position().y, 5, 1e-3f);
  EXPECT_EQ(tween::count(card), 1);

  tween::moveTo(card, {.y = -5, .time = 1, .ease = Ease::Linear});
  EXPECT_EQ(tween::count(card), 1);
  run(0.5f);
  EXPECT_NEAR(card.position().y, 0, 1e-3f);  // from 5 towards -5, not towards 10

  // Kinds stand apart: a scale leaves the move running.
  tween::scaleTo(card, {.scale = vec3{2}});
  EXPECT_EQ(tween::count(card, tween::Kind::Move), 1);
  EXPECT_EQ(tween::count(card, tween::Kind::Scale), 1);
}

TEST_F(TweenTest, ARequestWithTheSameMethodCallbackCountsAsTheSame) {
  Object& door = engine.create("Door");
  auto& listener = door.add<Listener>();
  for (int i = 0; i < 3; ++i)
    tween::rotateTo(door, {.y = 115, .time = 0.25f, .onComplete = {&listener, &Listener::done}});
  EXPECT_EQ(tween::count(door), 1);
  tween::rotateTo(door, {.y = 115, .time = 0.25f, .onComplete = Callback<>::message("ResetVal")});
  EXPECT_EQ(tween::count(door), 1);  // a different callback: it replaced the first
  run(0.25f);
  // One call, not two: a replaced tween goes without running its completion callback.
  EXPECT_EQ(listener.calls, 1);
}

TEST_F(TweenTest, ValueTweensNeverReplaceOrDropOneAnother) {
  Object& hub = engine.create("Hub");
  int first = 0, second = 0;
  // The callback holds a reference to the counter, so the counter has to outlive the tween.
  const auto counter = [](int& n) { return eng::Callback<float>{[&n](float) { ++n; }}; };
  for (int* n : {&first, &second}) {
    // Both requests have the same target, range and time. A move asked for like this would replace
    // the earlier one, but value tweens have to keep running together.
    tween::value(hub, {.from = 0, .to = 100, .time = 2, .ease = Ease::Linear, .onUpdate = counter(*n)});
  }
  auto& listener = hub.add<Listener>();
  tween::value(hub, {.from = 0,
                     .to = 1500,
                     .time = 2,
                     .delay = 0.5f,
                     .ease = Ease::Linear,
                     .onUpdate = {&listener, &Listener::seen}});
  run(1.5f);
  EXPECT_EQ(first, framesIn(1.5f));
  EXPECT_EQ(second, framesIn(1.5f));
  // Of the 1.5 s, 0.5 went on the delay, which leaves 1 s of 2, or half of 1500.
  EXPECT_NEAR(listener.last, 750, 0.1f);
  run(1.0f);
  EXPECT_EQ(listener.last, 1500);
}

TEST_F(TweenTest, ToastTweensRunSideBySide) {
  // The toast panel: in to 85 after 0.5 s, out to -64 after 2 s; a second toast 1 s later.
  Object& panel = engine.create("Toast");
  float y = -64;
  const auto showToast = [&] {
    // The tween reads and writes y through this pair, so two toasts share one value, and a slide
    // starts from what y holds when its delay ends.
    const auto get = [&y] { return y; };
    const auto set = [&y](float v) { y = v; };
    tween::property(panel,
                    {.get = get, .set = set, .to = 85, .time = 0.5f, .delay = 0.5f, .ease = Ease::OutBack});
    tween::property(panel,
                    {.get = get, .set = set, .to = -64, .time = 0.5f, .delay = 2, .ease = Ease::InBack});
  };
  showToast();
  run(0.5f);
  EXPECT_NEAR(y, -64, 0.01f);
  run(0.5f);
  EXPECT_EQ(y, 85);
  showToast();
  // What remains is the first slide-out and both slides of the second toast.
  EXPECT_EQ(tween::count(panel), 3);  // the first slide-in has ended
  // Now at 2 s. The second slide-in ran from 1.5 s to 2 s, but it began at 85 and ended at 85, so
  // nothing moved.
  run(1.0f);
  EXPECT_EQ(y, 85);
  run(0.5f);
  EXPECT_EQ(y, -64);  // the first toast's slide-out, 2.5 s after the first call
  // The second slide-out, from 3 s to 3.5 s, finds the panel already at -64 and leaves it there.
  run(1.5f);
  EXPECT_EQ(y, -64);
}

// ----- From-tweens

TEST_F(TweenTest, AFromTweenJumpsAtOnceAndLeavesItsEndValueWhenCutShort) {
  struct Case {
    const char* how;
    void (*cut)(Object&);
    float after;  // s run after the cut
    vec3 end;
  };
  // A cut has to put back the scale of 2 from before the jump. The to-tween names x alone, so the
  // 2s in y and z show the restoring. The from-tween has to take 2 as its end, not the half-grown
  // scale, and needs its full second to get there.
  const Case cases[] = {
      {"stopped", [](Object& o) { tween::stop(o); }, 0, vec3(2)},
      {"stopped by kind", [](Object& o) { tween::stop(o, tween::Kind::Scale); }, 0, vec3(2)},
      {"replaced by a to-tween", [](Object& o) { tween::scaleTo(o, {.x = 3, .time = 0}); }, 0, vec3(3, 2, 2)},
      {"replaced by a from-tween", [](Object& o) { tween::scaleFrom(o, {.scale = vec3{1}}); }, 1, vec3(2)},
      {"deactivated", [](Object& o) { o.setActive(false); }, 0, vec3(2)},
      {"parent deactivated", [](Object& o) { o.parent()->setActive(false); }, 0, vec3(2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    Object& page = engine.create("Page");
    Object& item = page.addChild("Item");
    item.setLocalScale(vec3(2));
    // The end value is the scale at the time of the request, read before the jump to 0. The item
    // then stays at 0 through the delay, so after 1 s it is halfway through the tween.
    tween::scaleFrom(item, {.scale = vec3{0}, .time = 1, .delay = 0.5f});
    EXPECT_EQ(item.local().scale, vec3(0));  // before any frame, delay or not
    run(1.0f);
    EXPECT_GT(item.local().scale.x, 0);
    EXPECT_LT(item.local().scale.x, 2);
    c.cut(item);
    run(c.after);
    EXPECT_EQ(item.local().scale, c.end);
    EXPECT_EQ(tween::count(item), 0);
    engine.destroy(page);
    engine.frame();
  }
}

TEST_F(TweenTest, APageClosedEarlyOpensWholeAgain) {
  Object& page = engine.create("Page");
  Object& item = page.addChild("Item");
  item.setPosition({300, 50, 0});
  const auto open = [&] {
    page.setActive(true);
    // The start is worked out from where the item stands now. If closing the page left the item in
    // mid-slide, every reopening would shift its resting place further left.
    tween::moveFrom(item, {.x = item.position().x - 100, .time = 0.5f});
    tween::fadeFrom(item, {.alpha = 0, .time = 0.5f});
  };
  auto& swatch = item.add<Swatch>();
  open();
  EXPECT_EQ(item.position().x, 200);
  EXPECT_EQ(swatch.colour.a, 0);
  run(0.1f);
  page.setActive(false);
  // No frame runs between the closing and this check: deactivating restores the position and the
  // alpha by itself.
  EXPECT_EQ(item.position(), vec3(300, 50, 0));
  EXPECT_EQ(swatch.colour.a, 1);
  open();
  run(0.5f);
  EXPECT_EQ(item.position(), vec3(300, 50, 0));
  EXPECT_EQ(swatch.colour, vec4(1));
}

TEST_F(TweenTest, AFromJumpIsNoTravelButTheTweenIs) {
  Object& platform = engine.create("Platform");
  engine.frame();
  // Clears whatever creation and the first frame may have set, so that the flags read below come
  // from the tween alone.
  platform.movedSinceSync3D = platform.jumpedSinceSync3D = false;
  tween::moveFrom(platform, {.x = -5, .time = 1, .ease = Ease::Linear});
  EXPECT_TRUE(platform.jumpedSinceSync3D);
  platform.movedSinceSync3D = platform.jumpedSinceSync3D = false;
  engine.frame();
  EXPECT_TRUE(platform.movedSinceSync3D);
  EXPECT_FALSE(platform.jumpedSinceSync3D);
}

// ----- Loops, turns and time

TEST_F(TweenTest, PingPongRunsBackAndRepeatStartsAgain) {
  struct Case {
    Loop loop;
    float at[4];  // x at 0.5, 1.0, 1.5 and 2.0 s
  };
  // At 1 s Repeat already reads 0, because it starts again in the frame that ends the cycle, while
  // PingPong stands at its far end.
  const Case cases[] = {
      {Loop::PingPong, {5, 10, 5, 0}},
      {Loop::Repeat, {5, 0, 5, 0}},
      {Loop::None, {5, 10, 10, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.loop));
    Object& mover = engine.create("Mover");
    auto& listener = mover.add<Listener>();
    tween::moveTo(mover, {.x = 10,
                          .time = 1,
                          .ease = Ease::Linear,
                          .loop = c.loop,
                          .onComplete = {&listener, &Listener::done}});
    for (float expected : c.at) {
      run(0.5f);
      EXPECT_NEAR(mover.position().x, expected, 1e-3f);
    }
    // In 2 s a looping tween ends two cycles, and the way back of a PingPong counts as one of its
    // own.
    EXPECT_EQ(listener.calls, c.loop == Loop::None ? 1 : 2);  // once a cycle
    EXPECT_EQ(tween::count(mover), c.loop == Loop::None ? 0 : 1);
    engine.destroy(mover);
    engine.frame();
  }
}

TEST_F(TweenTest, RotateByCountsWholeTurns) {
  struct Case {
    float turns;
    float halfway;  // degrees about z at half time
  };
  // The middle angle is what tells whole turns apart, since one full turn ends where it began. Two
  // turns are at 360 degrees by half time, which looks like 0.
  const Case cases[] = {{1, 180}, {0.25f, 45}, {-0.5f, -90}, {2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.turns);
    Object& wheel = engine.create("Wheel");
    wheel.setRotation(eng::euler(0, 0, 30));
    tween::rotateBy(wheel, {.z = c.turns, .time = 1, .ease = Ease::Linear, .local = true});
    run(0.5f);
    EXPECT_LT(angleBetween(eng::eulerAngles(wheel.rotation()).z, 30 + c.halfway), 0.01f);
    run(0.5f);
    EXPECT_LT(angleBetween(eng::eulerAngles(wheel.rotation()).z, 30 + c.turns * 360), 0.01f);
    engine.destroy(wheel);
  }
  // A loop of one turn keeps turning through every angle.
  Object& spinner = engine.create("Spinner");
  tween::rotateBy(spinner, {.z = 1, .time = 1, .ease = Ease::Linear, .loop = Loop::Repeat});
  run(1.25f);
  EXPECT_LT(angleBetween(eng::eulerAngles(spinner.rotation()).z, 90), 0.01f);
}

TEST_F(TweenTest, RotateToTakesTheShorterWayRound) {
  Object& arrow = engine.create("Arrow");
  arrow.setRotation(eng::euler(0, 0, 350));
  tween::rotateTo(arrow, {.z = 10, .time = 1, .ease = Ease::Linear});
  // The short way is 20 degrees up through 0, and the long way 340 degrees down. At half time the
  // long way would be at 180, so this check tells them apart.
  run(0.5f);
  EXPECT_LT(angleBetween(eng::eulerAngles(arrow.rotation()).z, 0), 0.01f);
  run(0.5f);
  EXPECT_LT(angleBetween(eng::eulerAngles(arrow.rotation()).z, 10), 0.01f);
}

TEST_F(TweenTest, ATurnToWhereTheObjectAlreadyFacesLeavesItBe) {
  // A tile turned over to x 180 reads back as (0, 180, 180); asking for x 180 again must not
  // send it round.
  Object& tile = engine.create("Tile");
  tile.setLocalRotation(eng::euler(180, 0, 0));
  const eng::quat turned = tile.local().rotation;
  tween::rotateTo(tile, {.x = 180, .time = 1, .local = true});
  run(0.5f);
  // Compares the rotations as quaternions, because the same turn has more than one reading in
  // angles. The absolute value is needed as q and -q are the same rotation.
  EXPECT_GT(std::abs(glm::dot(tile.local().rotation, turned)), 1 - 1e-5f);
  tween::rotateTo(tile, {.x = 90, .time = 1, .ease = Ease::Linear, .local = true});
  run(0.5f);
  // Halfway from 180 to 90 about x is 135. A start taken from the angles as read back, with turns
  // in y and z, would go another way.
  EXPECT_GT(std::abs(glm::dot(tile.local().rotation, eng::euler(135, 0, 0))), 1 - 1e-5f);
}

TEST_F(TweenTest, TimeScaleZeroHoldsATweenUnlessItIgnoresTheTimeScale) {
  Object& platform = engine.create("Platform");
  Object& pauseItem = engine.create("PauseItem");
  tween::moveTo(platform, {.x = 10, .ease = Ease::Linear});
  tween::moveTo(pauseItem, {.x = 10, .delay = 0.5f, .ease = Ease::Linear, .ignoreTimeScale = true});
  run(0.25f);
  engine.time().setTimeScale(0);
  run(1.0f);
  EXPECT_NEAR(platform.position().x, 2.5f, 1e-3f);
  // While the scale is 0, the item spends 0.25 s on the rest of its delay and 0.75 s on moving,
  // which gives 7.5. The platform keeps the 2.5 from before the pause.
  EXPECT_NEAR(pauseItem.position().x, 7.5f, 1e-3f);  // its delay counted real time too
  engine.time().setTimeScale(1);
  run(0.25f);
  EXPECT_NEAR(platform.position().x, 5, 1e-3f);
}

// ----- Lifetimes and callbacks

TEST_F(TweenTest, ATweenOnADestroyedObjectStopsQuietly) {
  Object& crate = engine.create("Crate");
  crate.add<Listener>();
  int calls = 0;
  tween::moveTo(crate, {.x = 10, .onComplete = [&calls] { ++calls; }});
  tween::fadeTo(crate, {.alpha = 0, .onComplete = Callback<>::message("ResetVal")});
  run(0.5f);
  EXPECT_EQ(tween::count(crate), 2);
  engine.destroy(crate);
  run(1.0f);  // faults are fatal here: nothing may touch the crate or call its receiver
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(engine.roots().empty());
}

TEST_F(TweenTest, ACallbackWhoseOwnerIsGoneDoesNotRun) {
  for (bool ownerLives : {true, false}) {
    SCOPED_TRACE(ownerLives);
    Object& jar = engine.create("Jar");
    Object& keeper = engine.create("Keeper");
    auto& owner = keeper.add<Listener>();
    int lambdaCalls = 0;
    const eng::Ref<Listener> ref(owner);
    // Three ways to tie a callback to an owner: a method of it, a lambda with the owner beside it,
    // and a lambda with a Ref to it. The jar outlives the keeper, so the tweens do reach their
    // ends and only the callbacks are held back.
    tween::rotateTo(jar, {.z = 80, .time = 0.5f, .onComplete = {&owner, &Listener::done}});
    tween::moveTo(jar, {.x = 1, .time = 0.5f, .onComplete = {&owner, [&] { ++lambdaCalls; }}});
    tween::scaleTo(jar, {.x = 2, .time = 0.5f, .onComplete = {ref, [&] { ++lambdaCalls; }}});
    if (!ownerLives) engine.destroy(keeper);
    run(0.5f);
    EXPECT_EQ(lambdaCalls, ownerLives ? 2 : 0);
    // The reference to the owner dangles once the keeper is destroyed, so its count may be read
    // only in the round where it lives.
    if (ownerLives) {
      EXPECT_EQ(owner.calls, 1);
    }
    engine.destroy(jar);
    if (ownerLives) engine.destroy(keeper);
    engine.frame();
  }
}

TEST_F(TweenTest, ACallbackByNameReachesTheObjectsMessageTable) {
  Object& text = engine.create("InfoText");
  auto& listener = text.add<Listener>();
  tween::fadeTo(text, {.alpha = 0, .onComplete = Callback<>::message("ResetVal")});
  run(1.0f);
  EXPECT_EQ(listener.calls, 1);

  tween::fadeTo(text, {.alpha = 1, .time = 0.5f, .onComplete = Callback<>::message("Nobody")});
  // The missing receiver is found when the tween ends, not when it is requested, so the fault
  // comes out of the frames.
  EXPECT_THROW(run(0.5f), eng::Fault);
}

TEST_F(TweenTest, ACallbackMayRequestTheNextTween) {
  // A jar that swings for ever, each swing asking for the next as it ends.
  struct Jar : eng::Behaviour {
    void onComp1() { swing(80, &Jar::onComp2); }
    void onComp2() { swing(-80, &Jar::onComp1); }
    void swing(float angle, void (Jar::*next)()) {
      // Runs inside the completion of the previous swing, on the same object and of the same kind.
      // The finished tween must neither block the new request nor take it along when it is
      // removed.
      tween::rotateTo(object(), {.z = angle, .time = 1, .onComplete = {this, next}});
    }
    void onStart() override { onComp2(); }
  };
  Object& jar = engine.create("Jar");
  jar.add<Jar>();
  // The first swing goes to -80 because onStart enters through onComp2. The angles are checked at
  // whole seconds to 0.01 degrees, so a frame lost between two swings would show.
  for (float expected : {-80.0f, 80.0f, -80.0f}) {
    run(1.0f);
    EXPECT_LT(angleBetween(eng::eulerAngles(jar.rotation()).z, expected), 0.01f);
  }
}

// ----- What tweens act on

TEST_F(TweenTest, TweenedPlatformsCarryWhatStandsOnThem) {
  Object& platform = engine.create("Platform");
  auto& deck = platform.add<eng::BoxCollider2D>();
  deck.size = {20, 1};
  deck.material.friction = 1;
  Object& crate = engine.create("Crate");
  crate.setPosition({0, 1, 0}, eng::Move::Jump);
  crate.add<eng::Rigidbody2D>();
  crate.add<eng::BoxCollider2D>().material.friction = 1;
  run(0.5f);  // settle on the deck
  // Taken after settling, so that a small shift on landing is not counted as being carried.
  const float startX = crate.position().x;
  tween::moveBy(platform, {.x = 3, .time = 2, .ease = Ease::InOutSine});
  // The move takes 2 s, and the last half second lets the crate come to rest. The crate is held by
  // friction alone, hence the wide slack on its distance.
  run(2.5f);
  EXPECT_NEAR(platform.position().x, 3, 1e-4f);
  EXPECT_NEAR(crate.position().x - startX, 3, 0.2f);
}

TEST_F(TweenTest, FadesReachTheTintedPartsOfTheObjectAndItsChildren) {
  Object& button = engine.create("Button");
  auto& face = button.add<Swatch>();
  auto& label = button.addChild("Label").add<Swatch>();
  label.colour = {1, 0, 0, 0.5f};
  tween::fadeTo(button, {.alpha = 0, .time = 1, .ease = Ease::Linear});
  run(0.5f);
  EXPECT_NEAR(face.colour.a, 0.5f, 1e-3f);
  // A fade starts from the alpha of each part: the label goes from 0.5 to 0 and is at 0.25, not at
  // the 0.5 of the face.
  EXPECT_NEAR(label.colour.a, 0.25f, 1e-3f);
  EXPECT_EQ(vec3(label.colour), vec3(1, 0, 0));  // a fade keeps the colour

  Object& lone = engine.create("Lone");
  auto& own = lone.add<Swatch>();
  auto& child = lone.addChild("Child").add<Swatch>();
  tween::colourTo(lone, {.g = 0.5f, .time = 0.5f, .children = false});
  run(0.5f);
  // Only green was named, so the other channels keep their 1, and with children off the child is
  // left alone.
  EXPECT_EQ(own.colour, vec4(1, 0.5f, 1, 1));
  EXPECT_EQ(child.colour, vec4(1));
}

TEST_F(TweenTest, PunchesAndShakesEndWhereTheyBegan) {
  Object& star = engine.create("Star");
  star.setLocalScale(vec3(1));
  tween::punchScale(star, {.y = 0.5f, .time = 1});
  run(0.05f);
  EXPECT_GT(star.local().scale.y, 1.1f);
  EXPECT_EQ(star.local().scale.x, 1);
  run(0.95f);
  EXPECT_EQ(star.local().scale, vec3(1));

  star.setPosition({2, 3, 0});
  tween::shakePosition(star, {.amount = {1, 1, 0}, .time = 0.5f});
  run(0.1f);
  EXPECT_NE(star.position(), vec3(2, 3, 0));
  // The shake stays within 1 on x and on y, so the furthest it can get is the diagonal, the square
  // root of 2.
  EXPECT_LE(glm::length(star.position() - vec3(2, 3, 0)), std::sqrt(2.0f));
  run(0.4f);
  EXPECT_EQ(star.position(), vec3(2, 3, 0));
}

TEST_F(TweenTest, AMoveFollowsANamedPath) {
  Object& route = engine.create("Route");
  route.setPosition({0, 5, 0});
  // The points are relative to the route object. With the route at y 5, the path runs from (0, 5,
  // 0) to (20, 5, 0) in the world.
  route.add<eng::TweenPath>("LiftPath", std::vector<vec3>{{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
  Object& lift = engine.create("Lift");
  lift.setPosition({0, 5, 0});
  // The lift already stands on the first point, so getting onto the path takes no distance and
  // half the time is the middle point, x 10.
  tween::moveTo(lift, {.path = "liftpath", .time = 2, .ease = Ease::Linear});
  run(1.0f);
  EXPECT_NEAR(lift.position().x, 10, 0.05f);
  EXPECT_NEAR(lift.position().y, 5, 1e-3f);
  run(1.0f);
  EXPECT_EQ(lift.position(), vec3(20, 5, 0));

  // Straight onto the path's start, facing along it.
  Object& car = engine.create("Car");
  tween::moveTo(
      car, {.path = "LIFTPATH", .time = 1, .ease = Ease::Linear, .moveToPath = false, .orientToPath = true});
  run(0.5f);
  EXPECT_NEAR(car.position().x, 10, 0.05f);
  // The car was created at the origin, 5 below the path. Being at full height by half time shows
  // that it was put on the path and did not travel to it.
  EXPECT_NEAR(car.position().y, 5, 1e-3f);
  EXPECT_NEAR(glm::dot(car.forward(), vec3(1, 0, 0)), 1, 1e-3f);

  Object& stray = engine.create("Stray");
  tween::moveTo(stray, {.path = "NoSuchPath", .time = 0.5f});
  run(0.5f);
  // An unknown path leaves the object where it was and raises no fault, which would have ended the
  // test.
  EXPECT_EQ(stray.position(), vec3(0));
}

TEST_F(TweenTest, TheAxisThatASettingNamesIsTheOneThatMoves) {
  struct Case {
    const char* axis;
    vec3 end;
  };
  // The last case names no axis: the request is accepted and moves nothing.
  const Case cases[] = {{"x", {4, 0, 0}}, {"Y", {0, 4, 0}}, {"z", {0, 0, 4}}, {"w", {0, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.axis);
    Object& slider = engine.create("Slider");
    tween::moveTo(slider, tween::onAxis(tween::MoveArgs{.time = 0.5f, .local = true}, c.axis, 4));
    run(0.5f);
    EXPECT_EQ(slider.position(), c.end);
    engine.destroy(slider);
  }
}

TEST_F(TweenTest, VolumeTweensQueueOnOneSource) {
  // The idle sound of the menu's first visit: silent at once, full after 2 s, settling at 0.2.
  Object& idle = engine.create("Bikeidlesound");
  auto& source = idle.add<eng::AudioSource>();
  tween::volumeTo(source, {.volume = 0, .time = 0});
  tween::volumeTo(source, {.volume = 1, .time = 1, .delay = 2});
  tween::volumeTo(source, {.volume = 0.2f, .time = 1, .delay = 5});
  // Read before any frame: a tween with no time and no delay takes effect in the request itself.
  // The two later requests wait for their turns and do not cancel each other.
  EXPECT_EQ(source.volume, 0);
  run(3.0f);
  EXPECT_EQ(source.volume, 1);
  run(3.0f);
  EXPECT_EQ(source.volume, 0.2f);

  // A tween from a volume sets it at once and returns to what the source had.
  tween::volumeFrom(source, {.volume = 1, .time = 2});
  EXPECT_EQ(source.volume, 1);
  run(2.0f);
  EXPECT_EQ(source.volume, 0.2f);
}

TEST_F(TweenTest, ARectangleSlideTakesOverFromWhereTheLastOneGot) {
  // The rectangle is x, y, width and height. It belongs to no object and moves on with the frames
  // of the fixture's engine.
  eng::TweenedRect panel({-300, 40, 200, 100});
  panel.moveTo({100, 40}, 2, Ease::Linear);
  EXPECT_EQ(panel.rect(), vec4(-300, 40, 200, 100));
  run(1.0f);
  // 400 px in 2 s is 200 px a second, so after 1 s the panel is at -300 + 200.
  EXPECT_NEAR(panel.rect().x, -100, 1e-2f);
  panel.moveTo({-200, 0}, 0.5f, Ease::Linear, 0.5f);
  run(0.5f);
  EXPECT_NEAR(panel.rect().x, 0, 1e-2f);  // the slide-in runs until the slide-out begins
  run(0.25f);
  // The slide-out started from x 0 and y 40, where the slide-in had got to, and is halfway to
  // (-200, 0).
  EXPECT_NEAR(panel.rect().x, -100, 1e-2f);
  EXPECT_NEAR(panel.rect().y, 20, 1e-2f);
  run(1.0f);
  EXPECT_EQ(panel.rect(), vec4(-200, 0, 200, 100));
}

}  // namespace
