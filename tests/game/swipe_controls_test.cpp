// The swipe controls: a drag moves the shown value with the finger, a fling or a tap near an edge
// changes the target by whole steps within its range, and the value glides there on real time.
#include "game/menus/swipe_controls.h"

#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "engine/input/input.h"

namespace {

constexpr float kStep = 100;  // units of drag a step

struct Carousel : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};
  SwipeControl* control = nullptr;

  Carousel() {
    engine.beginComposition();
    control = &engine.create("Carousel").add<SwipeControl>();
    control->partWidth = kStep;
    control->maxValue = 4;
    control->SetMouseRect({0, 0, 1280, 720});
    engine.endComposition();
    seconds(0.3f);  // past its own set-up
  }
  void seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) engine.frame();
  }
  void press(float x) {
    engine.input().fingerDown(1, {x, 300});
    engine.frame();
  }
  void moveTo(float x) {
    engine.input().fingerMove(1, {x, 300});
    engine.frame();
  }
  void release() {
    engine.input().fingerUp(1);
    engine.frame();
  }
  void tap(float x) {
    press(x);
    release();
  }
};

TEST_F(Carousel, ATapNearAnEdgeStepsOnceWithinTheRangeAndTheMiddleLineCountsRight) {
  tap(1000);
  EXPECT_EQ(control->currentValue, 1);
  tap(640);  // the middle line: the right half
  EXPECT_EQ(control->currentValue, 2);
  tap(100);
  tap(100);
  tap(100);
  EXPECT_EQ(control->currentValue, 0) << "never below the first step";
  for (int i = 0; i < 6; ++i) tap(1200);
  EXPECT_EQ(control->currentValue, 4) << "never above the last";
  seconds(2);
  EXPECT_NEAR(control->smoothValue.x, 4, 1e-3) << "and the shown value glides there";
}

TEST_F(Carousel, ADragFollowsTheFingerStopsJustPastTheEndsAndGlidesBack) {
  press(600);
  moveTo(550);
  EXPECT_NEAR(control->smoothValue.x, 0.5f, 1e-4) << "toward -x raises the value";
  moveTo(1200);
  EXPECT_NEAR(control->smoothValue.x, -0.12f, 1e-4);
  seconds(0.2f);  // held still, so that the release throws nothing
  release();
  EXPECT_EQ(control->currentValue, 0);
  seconds(2);
  EXPECT_NEAR(control->smoothValue.x, 0, 1e-3);
}

TEST_F(Carousel, AFlingSnapsToTheNearestStepAndAShortOneKeepsTheTarget) {
  // Steady drags of 15 units a frame, released at once: the projection adds the last frames'
  // travel to where the value stands.
  press(640);
  for (int i = 1; i <= 10; ++i) moveTo(640 - 15.0f * i);  // 1.5 steps, still moving
  release();
  EXPECT_EQ(control->currentValue, 2) << "1.5 and its speed project past 1.5";
  const int before = control->currentValue;
  press(640);
  moveTo(630);  // 0.1 steps
  seconds(0.2f);
  release();
  EXPECT_EQ(control->currentValue, before) << "within 0.2 of the target: it stays";
}

TEST_F(Carousel, AMoveOfFiveUnitsIsAFlingNotATap) {
  press(1000);
  moveTo(995);
  release();
  EXPECT_EQ(control->currentValue, 0) << "a tap on the right half would have stepped";
}

TEST_F(Carousel, WithoutInputTheValueStillGlidesToAWrittenTargetAndDisabledNothingMoves) {
  control->allowInput = false;
  tap(1200);
  EXPECT_EQ(control->currentValue, 0);
  control->currentValue = 3;
  seconds(2);
  EXPECT_NEAR(control->smoothValue.x, 3, 1e-3);
  control->controlEnabled = false;
  control->currentValue = 0;
  const float shown = control->smoothValue.x;
  seconds(1);
  EXPECT_EQ(control->smoothValue.x, shown) << "nothing moves while the control is off";
}

TEST_F(Carousel, SetUpShowsTheOldTargetFirstAndGlidesToTheStart) {
  control->currentValue = 4;
  control->startValue = 2;
  control->Setup();
  EXPECT_NEAR(control->smoothValue.x, 4, 1e-3);
  EXPECT_EQ(control->currentValue, 2);
  seconds(2);
  EXPECT_NEAR(control->smoothValue.x, 2, 1e-3);
}

TEST(SwipeGallery, AReleaseWhereThePressWasIsAClickAndOnePixelAwayIsNot) {
  eng::Engine engine{{.faultsAreFatal = true}};
  engine.beginComposition();
  auto& gallery = engine.create("Gallery").add<SwipeControlXY>();
  gallery.SetActiveArea({0, 0, 1280, 720});
  gallery.skipAutoSetup = true;
  engine.endComposition();
  gallery.Setup();
  engine.frame();
  engine.input().fingerDown(1, {300, 300});
  engine.frame();
  engine.input().fingerUp(1);
  engine.frame();
  EXPECT_TRUE(SwipeControlXY::canClickable);
  engine.input().fingerDown(1, {300, 300});
  engine.frame();
  engine.input().fingerMove(1, {301, 300});
  engine.frame();
  engine.input().fingerUp(1);
  engine.frame();
  EXPECT_FALSE(SwipeControlXY::canClickable);
}

}  // namespace
