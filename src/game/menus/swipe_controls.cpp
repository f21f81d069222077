/*
 * Turns pointer positions into a fractional step value, and a release into a whole-step target.
 * Each step either drags or glides: while a followed pointer is down the value is tied to it,
 * otherwise a spring carries the value to the target that the control stores. SwipeControl steps
 * once a frame with the first pointer alone; SwipeControlXY steps with physics and reads the other
 * fingers too. Setup must run before input counts; until then a step just glides.
 */
#include "game/menus/swipe_controls.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <spdlog/spdlog.h>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"

namespace {

constexpr float kSetupDelay = 0.2f;  // s after start, so that owners have configured the control

/// To a whole number, halves to the even neighbour.
float roundEven(float v) { return std::nearbyint(v); }

/// The spring step of the glide: the value moves towards its target with a velocity that it
/// carries between steps, never faster than `maxSpeed`, and stops on the target when it reaches it.
float springStep(float v, float t, float& u, float smoothTime, float maxSpeed, float d) {
  smoothTime = std::max(smoothTime, 0.0001f);
  const float w = 2 / smoothTime;
  const float k = w * d;
  // Approximates exp(-k) for the damping, which keeps the step stable for long intervals; a d of
  // zero leaves the value where it was.
  const float e = 1 / (1 + k + 0.48f * k * k + 0.235f * k * k * k);
  const float limit = maxSpeed * smoothTime;
  // Limits the distance that the spring feels: at 20 steps a second and 0.3 s, a target 10 steps
  // away pulls like one 6 steps away.
  const float c = std::clamp(v - t, -limit, limit);
  const float target = v - c;
  const float q = (u + w * c) * d;
  u = (u - w * q) * e;
  float next = target + (c + q) * e;
  // True when the step passed the target, or when the value already rests on it; both settle there
  // with no velocity left.
  if ((t - v > 0) == (next > t)) {
    next = t;
    u = 0;
  }
  return next;
}

template <int N>
glm::vec<N, float> along(eng::vec2 p) {
  if constexpr (N == 1)
    return glm::vec<1, float>(p.x);
  else
    return p;
}

bool pressed(const eng::Pointer& p) { return p.phase == eng::TouchPhase::Began; }
bool ended(const eng::Pointer& p) { return p.phase == eng::TouchPhase::Ended; }
bool gone(const eng::Pointer& p) { return ended(p) || p.phase == eng::TouchPhase::Canceled; }

}  // namespace

template <int N>
float SwipeMechanism<N>::GetAvgValue(const std::array<float, kHistory>& values) {
  return std::accumulate(values.begin(), values.end(), 0.0f) / static_cast<float>(values.size());
}

template <int N>
void SwipeMechanism<N>::setUp(Values stepSize, Values start) {
  // Steps per unit of drag: a step size of 200 gives 0.005. No step size may be zero.
  for (int a = 0; a < N; ++a) partFactor[a] = 1 / stepSize[a];
  // An empty left rectangle means that the owner set no edges, so the halves of the area serve; a
  // right one set alone is replaced as well.
  if (leftEdgeRectForClickSwitch.empty()) {
    const SwipeRect& r = area();
    leftEdgeRectForClickSwitch = {r.x, r.y, r.width * 0.5f, r.height};
    rightEdgeRectForClickSwitch = {r.x + r.width * 0.5f, r.y, r.width * 0.5f, r.height};
  }
  // An all-zero matrix has no inverse, and toLocal needs one.
  if (matrix == eng::mat4(0)) matrix = eng::mat4(1);
  setTarget(start);
  set_ = true;
}

template <int N>
void SwipeMechanism<N>::toLocal(eng::vec2 bottomLeft) {
  // Pointers count y from the bottom, the rectangles from the top.
  pos = {bottomLeft.x, object().engine().logicalSize().y - bottomLeft.y, 0};
  const eng::vec4 local = glm::inverse(matrix) * eng::vec4(pos, 1);
  tPos = {local.x, local.y};
}

template <int N>
void SwipeMechanism<N>::press() {
  // The anchor makes a drag at the press point return the present value. At value 2 and 0.005
  // steps a unit, a press at x = 400 anchors at 4; moving to x = 300 then gives 4 - 1.5 = 2.5.
  smoothStartPos = smoothValue + along<N>(tPos) * partFactor;
  // Fills the history with the present value, so that an earlier drag adds nothing to this one's
  // speed.
  for (int a = 0; a < N; ++a) FillArrayWithValue(history_[a], smoothValue[a]);
}

template <int N>
void SwipeMechanism<N>::drag() {
  // Moving the finger toward +x lowers the value, so that the content follows the finger.
  smoothValue = smoothStartPos - along<N>(tPos) * partFactor;
  for (int a = 0; a < N; ++a)
    smoothValue[a] = std::clamp(smoothValue[a], -kOvershoot, highest()[a] + kOvershoot);
}

template <int N>
void SwipeMechanism<N>::fling() {
  Values goal = target();
  for (int a = 0; a < N; ++a) {
    // The speed is the lead over the mean of the last five values. With target 2, value 2.5 and
    // mean 2.3 it is 0.2; the projected 2.7 lies more than 0.2 from the target, so the new target
    // is 3.
    const float speed = smoothValue[a] - GetAvgValue(history_[a]);
    const float projected = smoothValue[a] + speed;
    if (std::abs(goal[a] - projected) <= smoothDragOffset[a]) continue;
    goal[a] = std::clamp(roundEven(projected), 0.0f, highest()[a]);
    velocity[a] = speed;
  }
  setTarget(goal);
}

template <int N>
void SwipeMechanism<N>::tapOrFling() {
  const eng::vec2 moved = tPos - mStartPos;
  // Compares squares to spare the root. A short press with edge taps switched off leaves the
  // target alone, and the value glides back to it.
  if (glm::dot(moved, moved) >= kTapRange * kTapRange) return fling();
  if (!clickEdgeToSwitch) return;
  // Taps step the first axis only.
  Values goal = target();
  if (leftEdgeRectForClickSwitch.contains(tPos))
    goal[0] = std::max(0.0f, goal[0] - 1);
  else if (rightEdgeRectForClickSwitch.contains(tPos))
    goal[0] = std::min(highest()[0], goal[0] + 1);
  setTarget(goal);
}

template <int N>
void SwipeMechanism<N>::remember() {
  for (int a = 0; a < N; ++a) {
    // Shifts the history one place, dropping the oldest value; the ranges overlap, so the copy has
    // to run from the back.
    std::copy_backward(history_[a].begin(), history_[a].end() - 1, history_[a].end());
    history_[a][0] = smoothValue[a];
  }
}

template <int N>
void SwipeMechanism<N>::glide() {
  const double now = eng::time().realtime();
  const float d = static_cast<float>(now - realtimeStamp);
  const Values goal = target();
  for (int a = 0; a < N; ++a)
    smoothValue[a] = springStep(smoothValue[a], goal[a], velocity[a], kSmoothTime, maxSpeed[a], d);
  realtimeStamp = now;
}

template <int N>
void SwipeMechanism<N>::step(const std::vector<eng::Pointer>& pointers, bool touchPath) {
  // A disabled control leaves realtimeStamp as it is, so the first glide after enabling spans the
  // whole pause.
  if (!controlEnabled) return;
  touched = false;
  if (allowInput && set_) {
    // The mouse: the first pointer. The other fingers, where the control reads them, each on
    // their own; the mouse's finger is not read twice.
    if (!pointers.empty()) {
      const eng::Pointer& mouse = pointers.front();
      toLocal(mouse.position);
      // Comes before released in the same step, so that released has the last word on
      // canClickable.
      held(pos);
      // Only the press must lie inside the area; a drag that leaves it is still followed until it
      // ends.
      if (pressed(mouse) && area().contains(tPos)) mouseStartArea_ = 1;
      if (mouseStartArea_ == 1) {
        touched = true;
        if (pressed(mouse)) {
          mStartPos = tPos;
          press();
        }
        drag();
        // The target is chosen before remember, so the mean covers earlier steps and not the value
        // of the release itself.
        if (gone(mouse)) {
          released(pos);
          tapOrFling();
          mouseStartArea_ = 0;
        }
        remember();
      }
    }
    for (size_t i = 1; touchPath && i < pointers.size(); ++i) {
      const eng::Pointer& finger = pointers[i];
      if (finger.id < 0 || finger.id >= kFingers) continue;  // beyond the table: not followed
      int& started = fingerStartArea_[static_cast<size_t>(finger.id)];
      toLocal(finger.position);
      if (pressed(finger) && area().contains(tPos)) started = 1;
      if (started == 1) {
        touched = true;
        if (pressed(finger)) press();
        drag();
        // A canceled finger does not fling: its flag is cleared below and the value glides back to
        // the old target.
        if (ended(finger)) fling();
        remember();
      }
      if (gone(finger)) started = 0;
    }
  }
  if (touched) {
    // Keeps the stamp fresh during a drag; otherwise the first glide step would count the whole
    // drag as elapsed time.
    realtimeStamp = eng::time().realtime();
    return;
  }
  glide();
}

// The template's members are defined in this source file, so both sizes in use are instantiated
// here for the linker.
template class SwipeMechanism<1>;
template class SwipeMechanism<2>;

void SwipeControl::Setup() {
  // Must precede setUp, which overwrites currentValue with the start: the shown value then glides
  // from the old target to the new one.
  smoothValue.x = static_cast<float>(currentValue);
  setUp(Values(partWidth), Values(static_cast<float>(startValue)));
}

void SwipeControl::CalculateEdgeRectsFromMouseRect(SwipeRect r) {
  SetEdgeRects({r.x, r.y, r.width * 0.5f, r.height}, {r.x + r.width * 0.5f, r.y, r.width * 0.5f, r.height});
}

void SwipeControl::onStart() {
  if (clickEdgeToSwitch && !allowInput)
    spdlog::warn("You have enabled clickEdgeToSwitch, but it will not work because allowInput is disabled!");
  // skipAutoSetup is read here once, so an owner that calls Setup itself must set it before the
  // start.
  if (!skipAutoSetup) after(kSetupDelay, &SwipeControl::autoSetup);
}

void SwipeControl::onFrame() { step(object().engine().input().touches(), false); }

void SwipeControlXY::Setup() {
  smoothValue = {roundEven(currentValue.x), roundEven(currentValue.y)};
  setUp(pxDistBetweenValues, startValue);
}

void SwipeControlXY::CalculateEdgeRectsFromActiveArea(SwipeRect r) {
  SetEdgeRects({r.x, r.y, r.width * 0.5f, r.height}, {r.x + r.width * 0.5f, r.y, r.width * 0.5f, r.height});
}

void SwipeControlXY::onStart() {
  if (clickEdgeToSwitch && !allowInput)
    spdlog::warn("You have enabled clickEdgeToSwitch, but it will not work because allowInput is disabled!");
  if (pxDistBetweenValues == eng::vec2(0))
    spdlog::warn("pxDistBetweenValues is zero - you won't be able to swipe with this setting...");
  if (!skipAutoSetup) after(kSetupDelay, &SwipeControlXY::autoSetup);
}

void SwipeControlXY::onPhysicsStep() { step(object().engine().input().touches(), true); }

void SwipeControlXY::held(eng::vec3 at) {
  canClickable = false;
  // Keeps the first position of a press; later calls must not move it, as released measures from
  // there.
  if (!tempBol) {
    tempMove = at;
    tempBol = true;
  }
}

void SwipeControlXY::released(eng::vec3 at) {
  tempBol = false;
  const eng::vec3 moved = tempMove - at;
  // Allows a distance below 0.00001 units, far stricter than kTapRange: a press that moves 3 units
  // can step at an edge but is not clickable.
  canClickable = glm::dot(moved, moved) < 1e-10f;
}
