// The tween loopers' requests.
#include "game/track/tween_loopers.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"

namespace {

using eng::tween::MoveArgs;
using eng::tween::onAxis;
using eng::tween::RotateArgs;

constexpr float kSwingPause = 0.25f;  // s between a swing's end and the request for the other way
constexpr float kJarSwing = 80;       // degrees either side
constexpr float kDoorOpen = 115;      // degrees about the doors' local y
constexpr float kDoorTime = 0.25f;    // s
constexpr float kRamOut = -3;         // local z, units
constexpr float kRamIn = 0.5f;
constexpr float kRamTime = 0.5f;  // s

/// The wait before a looper's next request. A call due at once would come every frame, and come
/// even while the clock stands, flapping a piece whose times were left at 0 in a paused game; a
/// frame of game time at least keeps it still while paused.
float nextRequestIn(float seconds) { return std::max(seconds, eng::Time::kFrame); }

}  // namespace

void Ping::onStart() {
  eng::tween::moveTo(object(), onAxis(MoveArgs{.time = Timetofinish,
                                               .ease = eng::Ease::OutSine,
                                               .loop = eng::Loop::PingPong,
                                               .local = true},
                                      Axisname, Value));
}

void Rotateobj::onStart() {
  if (!Isrotate) {
    Rotate1();
    return;
  }
  eng::tween::rotateBy(object(), onAxis(RotateArgs{.time = Timetofinish,
                                                   .ease = eng::Ease::Linear,
                                                   .loop = eng::Loop::Repeat,
                                                   .local = true},
                                        Axisname, Value));
}

// Each swing replaces the one still running, which by then has begun its ping-pong return.
void Rotateobj::swingTo(float degrees) {
  eng::tween::rotateTo(object(), onAxis(RotateArgs{.time = Timetofinish,
                                                   .ease = eng::Ease::Linear,
                                                   .loop = eng::Loop::PingPong,
                                                   .local = true},
                                        Axisname, degrees));
}

void Rotateobj::Rotate1() {
  swingTo(Value);
  after(nextRequestIn(Timetofinish + kSwingPause), &Rotateobj::Rotate2);
}

void Rotateobj::Rotate2() {
  swingTo(-Value);
  after(nextRequestIn(Timetofinish + kSwingPause), &Rotateobj::Rotate1);
}

void movingObjects::onStart() { after(startDelay, &movingObjects::moveMeFront); }

void movingObjects::leg(float height) {
  eng::tween::moveTo(
      object(),
      MoveArgs{.y = height, .time = speed, .delay = startDelay, .ease = eng::Ease::Linear, .local = true});
}

void movingObjects::moveMeFront() {
  leg(yValue1);
  after(nextRequestIn(stopDelay + startDelay + speed), &movingObjects::moveMeBack);
}

void movingObjects::moveMeBack() {
  leg(yValue2);
  after(nextRequestIn(stopDelay + startDelay + speed), &movingObjects::moveMeFront);
}

void AnimObject::onStart() {
  static constexpr const char* kDirectionNames[] = {"x", "y", "z"};
  DirStr = direction >= x && direction <= z ? kDirectionNames[direction] : "";
  if (_animationType == rotation) LoopRotation();
  if (_animationType == movement) LoopMove();
}

namespace {
eng::Ease animEase(AnimObject::easeType e) {
  return e == AnimObject::easeInOutSine ? eng::Ease::InOutSine : eng::Ease::Linear;
}
}  // namespace

void AnimObject::LoopRotation() {
  eng::tween::rotateTo(object(), onAxis(RotateArgs{.time = _time,
                                                   .delay = _delay,
                                                   .ease = animEase(_easeType),
                                                   .loop = eng::Loop::PingPong,
                                                   .local = islocal},
                                        DirStr, Value));
}

void AnimObject::LoopMove() {
  eng::tween::moveBy(object(), onAxis(MoveArgs{.time = _time,
                                               .delay = _delay,
                                               .ease = animEase(_easeType),
                                               .loop = eng::Loop::PingPong,
                                               .local = islocal},
                                      DirStr, Value));
}

void RopeJarAnimScript::onStart() {
  if (ismoveto)
    travel(movefrom, &RopeJarAnimScript::onComp3);
  else
    swing(-kJarSwing, &RopeJarAnimScript::onComp1);
}

void RopeJarAnimScript::swing(float degrees, void (RopeJarAnimScript::*next)()) {
  eng::tween::rotateTo(
      object(), onAxis(RotateArgs{.time = time, .ease = eng::Ease::InOutQuad, .onComplete = {this, next}},
                       axis, degrees));
}

void RopeJarAnimScript::travel(float to, void (RopeJarAnimScript::*next)()) {
  eng::tween::moveTo(
      object(), onAxis(MoveArgs{.time = movetime, .ease = eng::Ease::InOutQuad, .onComplete = {this, next}},
                       moveaxis, to));
}

void RopeJarAnimScript::onComp1() { swing(kJarSwing, &RopeJarAnimScript::onComp2); }
void RopeJarAnimScript::onComp2() { swing(-kJarSwing, &RopeJarAnimScript::onComp1); }
// The second request for `movefrom` is the one rest at the start: it arrives where it stands.
void RopeJarAnimScript::onComp3() { travel(movefrom, &RopeJarAnimScript::onComp4); }
void RopeJarAnimScript::onComp4() { travel(moveto, &RopeJarAnimScript::onComp3); }

void punchobj::onStart() { Open(); }

void punchobj::pose(float doorDegrees, float ramZ) {
  const RotateArgs door{.time = kDoorTime, .delay = 0, .ease = eng::Ease::OutBack, .local = true};
  if (Door1) eng::tween::rotateTo(*Door1, onAxis(door, "y", doorDegrees));
  if (Door2) eng::tween::rotateTo(*Door2, onAxis(door, "y", -doorDegrees));
  if (punchobjnew)
    eng::tween::moveTo(
        *punchobjnew,
        MoveArgs{.z = ramZ, .time = kRamTime, .delay = 0, .ease = eng::Ease::OutBack, .local = true});
}

void punchobj::Open() {
  pose(kDoorOpen, kRamOut);
  after(nextRequestIn(Timetofinish), &punchobj::Close);
}

void punchobj::Close() {
  pose(0, kRamIn);
  after(nextRequestIn(Timetofinish), &punchobj::Open);
}
