// The menu world's moving scenery: the world row laid out about the swipe value, the showcase
// turned only by a finger that went down on the bike, the endless track, the road segments and the
// swipe slider.
#include "game/menus/menu_scenery.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/menus/swipe_controls.h"

namespace {

using eng::Object;
using eng::vec3;

// The helpers take y from the bottom while the input takes it from the top, so the height is
// needed to turn one into the other.
constexpr float kScreenHeight = 720;  // px
constexpr int kFinger = 1;

// The finger helpers run one frame after each event, so the scenery sees press, move and release
// as separate steps. All of them use the same finger number, which is what joins them into a
// single gesture.
struct Scenery : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};

  void seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) engine.frame();
  }
  /// Fingers at px with y from the bottom.
  void press(eng::vec2 at) {
    // A press at y 50 from the bottom, for example, is sent as 670 from the top.
    engine.input().fingerDown(kFinger, {at.x, kScreenHeight - at.y});
    engine.frame();
  }
  void moveTo(eng::vec2 at) {
    engine.input().fingerMove(kFinger, {at.x, kScreenHeight - at.y});
    engine.frame();
  }
  void release() {
    engine.input().fingerUp(kFinger);
    engine.frame();
  }
};

TEST_F(Scenery, TheWorldInFrontStandsAtTheRowsStartLargestAndTheOthersShrinkWithDistance) {
  engine.beginComposition();
  auto& row = engine.create("Worlds").add<Example3DObjectCharacter>();
  for (int n = 1; n <= 5; ++n) row.obj.push_back(&engine.create("World_" + std::to_string(n)));
  row.minXPos = 10;
  engine.endComposition();
  engine.frame();
  ASSERT_TRUE(row.swipeCtrl) << "a control is made when the scene sets none";
  // The swipe value counts worlds from 0, so five worlds end at 4.
  EXPECT_EQ(row.swipeCtrl->maxValue, 4);
  EXPECT_FLOAT_EQ(row.swipeCtrl->partWidth, 320);
  EXPECT_EQ(row.swipeCtrl->currentValue, Example3DObjectCharacter::kStartValue);

  // Value 2 puts the third world in front, the one that at(3) reads from index 2.
  row.swipeCtrl->currentValue = 2;
  // The row moves towards its new layout over time, so it gets three seconds to settle before
  // positions are compared.
  seconds(3);
  const auto at = [&](int n) { return row.obj[static_cast<size_t>(n - 1)]->position(); };
  const auto scale = [&](int n) { return row.obj[static_cast<size_t>(n - 1)]->local().scale; };
  EXPECT_NEAR(at(3).x, row.minXPos, 1e-3f);
  EXPECT_NEAR(at(3).y, 4.7f, 1e-3f);
  EXPECT_NEAR(at(3).z, -99.45f, 1e-3f);
  EXPECT_LT(glm::length(scale(3) - vec3(0.6f, 0.6f, 6)), 1e-3f);
  // The first and last worlds are two steps from the front: their scale is half of the front one's
  // 0.6, and they stand 0.6 higher, 0.3 for each step.
  for (int n : {1, 5}) {
    EXPECT_LT(glm::length(scale(n) - vec3(0.3f, 0.3f, 3)), 1e-3f) << n;
    EXPECT_NEAR(at(n).y, 5.3f, 1e-3f) << n;
  }
  EXPECT_NEAR(at(2).y, 5, 1e-3f);
  EXPECT_NEAR(at(4).x - at(3).x, (row.maxXPos - row.minXPos) / 4, 1e-2f) << "a quarter of the row apart";
}

// The camera looks from z -10 at a box two units wide at the origin, so a press at the middle of
// the screen, (640, 360), lands on the bike and one near a corner misses it.
struct Showcase : Scenery {
  ObjectOrbitRotator* rotator = nullptr;
  Object* stage = nullptr;

  Showcase() {
    engine.beginComposition();
    Object& eye = engine.create("Camera");
    eye.setPosition({0, 0, -10});
    eye.add<eng::Camera>();
    Object& bike = engine.create("BIKE OBJECT");
    bike.add<eng::BoxCollider3D>().size = vec3(2);
    // The stage is what turns, so the tests read the angle from it and not from the bike, which is
    // a separate object.
    stage = &engine.create("Stage");
    rotator = &stage->add<ObjectOrbitRotator>();
    rotator->CamPoint = stage;
    rotator->Cam = &eye;
    engine.endComposition();
    engine.frame();
  }
  // The angle is read in degrees from 0 up to 360, so a small negative turn appears as a little
  // less than 360.
  float turn() const { return eng::eulerAngles(stage->local().rotation).y; }
};

TEST_F(Showcase, AFingerOnTheBikeTurnsItAndItCoastsAfterTheRelease) {
  press({640, 360});
  moveTo({740, 360});
  // Moving 100 px to the right takes 100 times the turn per pixel off the full circle.
  EXPECT_NEAR(turn(), 360 - 100 * ObjectOrbitRotator::kTurnPerPx, 1e-2f) << "against the finger";
  release();
  const float released = turn();
  seconds(0.5f);
  EXPECT_LT(turn(), released) << "it goes on turning";
}

TEST_F(Showcase, APressThatMissesTheBikeStopsItsSpinAndTurnsNothing) {
  press({640, 360});
  moveTo({740, 360});
  release();
  // The bike is still coasting here, so this press must both stop the spin and fail to take hold
  // of the bike.
  press({50, 50});  // over nothing
  const float stopped = turn();
  moveTo({600, 50});
  seconds(0.5f);
  // The comparison is exact because neither the 550 px move nor the half second may add any turn.
  EXPECT_EQ(turn(), stopped);
}

TEST_F(Scenery, TrackPiecesSlideAlongAndComeBackInWhenTheyLeave) {
  engine.beginComposition();
  auto& loop = engine.create("Track").add<LoopTrack>();
  for (int n = 0; n < 9; ++n) {
    Object& piece = engine.create("Piece" + std::to_string(n));
    // Piece 0 starts beyond the left end at -400 while the rest stand at 100 to 800, so only the
    // first has to come round.
    piece.setPosition({n == 0 ? -400.0f : 100.0f * n, 2, 3});
    loop.Objects.push_back(&piece);
  }
  engine.endComposition();
  engine.frame();
  Object& first = *loop.Objects[0];
  EXPECT_NEAR(first.position().x, LoopTrack::kEnters, 1e-2f) << "back in the frame that it left";
  engine.frame();
  EXPECT_NEAR(first.position().x, LoopTrack::kEnters - LoopTrack::kStep, 1e-2f);
  EXPECT_EQ(first.position().y, 2);
  EXPECT_EQ(first.position().z, 3);
  // The last piece has simply moved twice, one step for each frame so far.
  EXPECT_NEAR(loop.Objects[8]->position().x, 800 - 2 * LoopTrack::kStep, 1e-3f);

  loop.Objects.resize(3);  // a short row still runs
  engine.frame();
}

TEST_F(Scenery, TheSecondRoadStartsAgainBesideTheFirstAtTheEnd) {
  engine.beginComposition();
  auto& ride = engine.create("Roads").add<menuCartRide>();
  ride.mainRoad1 = &engine.create("Road1");
  ride.mainRoad2 = &engine.create("Road2");
  ride.mainRoad1->setPosition({7, 0, -4000});
  // The second road starts just short of the end, so a single frame carries it over. It restarts
  // at z 0 with the first road's x of 7 and keeps its own y of 1.
  ride.mainRoad2->setPosition({-3, 1, 446.5f});
  engine.endComposition();
  engine.frame();
  EXPECT_FLOAT_EQ(ride.mainRoad1->position().z, -3999);
  EXPECT_EQ(ride.mainRoad2->position(), vec3(7, 1, 0)) << "it crept past the end and started again";
}

TEST_F(Scenery, ASidewaysSwipeMovesTheSliderAStepWithinItsRangeAndAnUpwardOneDoesNot) {
  engine.beginComposition();
  auto& slider = engine.create("Slider").add<swipeDetection>();
  // A speed of 6 over 60 frames a second moves the slider 0.1 of the remaining distance in each
  // frame, the factor used for the stray below.
  slider.speed = 6;  // a tenth of the way a frame
  engine.endComposition();
  engine.frame();
  Object& o = slider.object();

  press({600, 300});
  moveTo({600, 500});
  release();
  seconds(0.2f);
  EXPECT_EQ(o.position().x, 0) << "upward: not sideways";

  press({600, 300});
  // The finger goes 200 px left and only 50 up, so the swipe counts as sideways in spite of the
  // slope.
  moveTo({400, 350});
  release();
  EXPECT_EQ(slider.val, -slider.change);
  // Past the end it is put back on it, and strays a frame's share of the way beyond at most.
  const float stray = 0.1f * (swipeDetection::kLeftmost + slider.change) + 1e-3f;
  // The lowest point over a whole second is kept, because the slider may stray out and be put back
  // between any two frames.
  float lowest = 0;
  for (int i = 0; i < 60; ++i) {
    engine.frame();
    lowest = std::min(lowest, o.position().x);
  }
  EXPECT_LE(lowest, swipeDetection::kLeftmost);
  EXPECT_GE(lowest, swipeDetection::kLeftmost - stray);
}

}  // namespace
