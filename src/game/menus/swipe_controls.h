// Swipe controls: a drag over a rectangle of the screen turns into a value that rests on whole
// steps. The shown value follows the finger while it drags, carries on when it lets go, and glides
// to a whole step; a tap near either edge steps once. SwipeControl drives the world carousel (one
// axis, integer steps); SwipeControlXY drives the image galleries (two axes).
#pragma once

#include <array>
#include <vector>

#include "engine/maths/pose.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace eng {
struct Pointer;
}

/// A rectangle in the display's own coordinates: x, y (from the top left), width, height.
struct SwipeRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool contains(eng::vec2 p) const { return x <= p.x && p.x < x + width && y <= p.y && p.y < y + height; }
  bool empty() const { return x == 0 && y == 0 && width == 0 && height == 0; }
};

/// The mechanism of both controls over N axes (1 or 2): the drag, the fling, the glide.
template <int N>
class SwipeMechanism : public eng::Behaviour {
 public:
  using Values = glm::vec<N, float>;
  static constexpr int kFingers = 20;         // finger ids with an entry of their own
  static constexpr int kHistory = 5;          // smoothed values kept for a fling's speed
  static constexpr float kOvershoot = 0.12f;  // steps a drag may go past either end
  static constexpr float kTapRange = 5;       // units a press may move and still be a tap
  static constexpr float kSmoothTime = 0.3f;  // s of the glide's spring

  bool controlEnabled = true;  // false: no input and no gliding
  bool skipAutoSetup = false;  // the owner calls Setup itself
  bool allowInput = true;      // false: the value only glides to its target
  bool clickEdgeToSwitch = true;
  Values partFactor{1};           // steps per unit of drag, per axis
  Values smoothValue{0};          // the shown value, read every frame by the display
  Values smoothStartPos{0};       // the drag's anchor
  Values smoothDragOffset{0.2f};  // a fling nearer its target than this keeps the target
  Values velocity{0};             // steps a second of the glide
  Values maxSpeed{20};            // steps a second at most
  SwipeRect leftEdgeRectForClickSwitch, rightEdgeRectForClickSwitch;
  eng::mat4 matrix{1};   // the display's drawing matrix; input goes through its inverse
  bool touched = false;  // a drag is in progress in this step
  bool debug = false;
  double realtimeStamp = 0;  // s of real time at the last step
  eng::vec3 pos{0};          // the last pointer, from the top left
  eng::vec2 tPos{0};         // the last pointer in the display's coordinates
  eng::vec2 mStartPos{0};    // tPos at the press

  void SetEdgeRects(SwipeRect left, SwipeRect right) {
    leftEdgeRectForClickSwitch = left;
    rightEdgeRectForClickSwitch = right;
  }
  static float GetAvgValue(const std::array<float, kHistory>& values);
  static void FillArrayWithValue(std::array<float, kHistory>& values, float v) { values.fill(v); }

 protected:
  /// The target per axis, the highest step and the start, as the control stores them.
  virtual Values target() const = 0;
  virtual void setTarget(Values v) = 0;
  virtual Values highest() const = 0;
  virtual const SwipeRect& area() const = 0;
  /// The mouse's button held at `at` (from the top left), and let go there: where the galleries
  /// tell a tap from a swipe.
  virtual void held(eng::vec3 /*at*/) {}
  virtual void released(eng::vec3 /*at*/) {}

  /// The preparation after configuration: the shown value (set by the caller from the old
  /// target) glides to `start`.
  void setUp(Values stepSize, Values start);
  /// One step of input and glide; `pointers` are the mouse (first) and the touches.
  void step(const std::vector<eng::Pointer>& pointers, bool touchPath);

 private:
  void toLocal(eng::vec2 bottomLeft);
  void press();
  void drag();
  void fling();
  void tapOrFling();
  void remember();
  void glide();

  std::array<std::array<float, kHistory>, N> history_{};
  std::array<int, kFingers> fingerStartArea_{};
  int mouseStartArea_ = 0;
  bool set_ = false;
};

/// One axis, integer steps: the world carousel of the main menu.
class SwipeControl : public SwipeMechanism<1> {
 public:
  static inline eng::Ref<SwipeControl> mee;
  float partWidth = 0;  // units of drag a step; set before Setup
  int startValue = 0;
  int currentValue = 0;
  int maxValue = 0;
  SwipeRect mouseRect;

  void Setup();
  void SetMouseRect(SwipeRect r) { mouseRect = r; }
  void CalculateEdgeRectsFromMouseRect() { CalculateEdgeRectsFromMouseRect(mouseRect); }
  void CalculateEdgeRectsFromMouseRect(SwipeRect r);

 protected:
  void onCreate() override { mee = this; }
  void onStart() override;
  void onFrame() override;
  Values target() const override { return Values(static_cast<float>(currentValue)); }
  void setTarget(Values v) override { currentValue = static_cast<int>(v.x); }
  Values highest() const override { return Values(static_cast<float>(maxValue)); }
  const SwipeRect& area() const override { return mouseRect; }

 private:
  void autoSetup() { Setup(); }
};

/// Two axes, steps of whole numbers: the swipe image galleries.
class SwipeControlXY : public SwipeMechanism<2> {
 public:
  /// A release at the very place of its press: the galleries take it for a tap.
  static inline bool canClickable = false;
  eng::vec2 pxDistBetweenValues{200, 50};
  eng::vec2 startValue{0};
  eng::vec2 currentValue{0};
  eng::vec2 maxValue{10};
  SwipeRect activeArea;
  eng::vec3 tempMove{0};
  bool tempBol = false;

  void Setup();
  void SetActiveArea(SwipeRect r) { activeArea = r; }
  void CalculateEdgeRectsFromActiveArea() { CalculateEdgeRectsFromActiveArea(activeArea); }
  void CalculateEdgeRectsFromActiveArea(SwipeRect r);

 protected:
  void onStart() override;
  void onPhysicsStep() override;
  Values target() const override { return currentValue; }
  void setTarget(Values v) override { currentValue = v; }
  Values highest() const override { return maxValue; }
  const SwipeRect& area() const override { return activeArea; }
  void held(eng::vec3 at) override;
  void released(eng::vec3 at) override;

 private:
  void autoSetup() { Setup(); }
};
