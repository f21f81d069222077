// The contact-started pieces: tweens requested on a touch, and glides that follow a target.
#include "game/track/contact_movers.h"

#include <algorithm>
#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <spdlog/spdlog.h>

#include "engine/frame/engine.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/tween/tween.h"
#include "game/names/object_names.h"
#include "game/ride/campaign_bike.h"

namespace {

/// The coordinate of `at` on the axis named "x", "y" or "z"; none for another name.
std::optional<float> onAxis(const std::string& axis, eng::vec3 at) {
  // Names match exactly, so "X" or an empty name gives no coordinate.
  if (axis == "x") return at.x;
  if (axis == "y") return at.y;
  if (axis == "z") return at.z;
  return std::nullopt;
}

/// Sets the axis named `axis` of a tween's arguments to `value`; false for another name.
template <class Args>
bool setAxis(Args& args, const std::string& axis, float value) {
  // Serves both move and rotate arguments. Only the named field is written, and a false return
  // lets callers skip the tween altogether.
  if (axis == "x")
    args.x = value;
  else if (axis == "y")
    args.y = value;
  else if (axis == "z")
    args.z = value;
  else
    return false;
  return true;
}

// The 2D wheels are told by object name, while the 3D rear wheel below is told by tag.
bool isWheel2D(const eng::Contact2D& contact) {
  return contact.other &&
         (contact.other->name() == names::kFrontWheel || contact.other->name() == names::kRearWheel);
}

bool isRearWheel3D(const eng::Contact3D& contact) {
  return contact.other && contact.other->tag == names::kTagRearwheel;
}

/// `piece` a share `f` of the way to `goal`'s world pose (all of it at 1 or more).
void glide(eng::Object& piece, const eng::Object& goal, float f) {
  // Without the cap a long frame would carry the piece past the goal: a rate of 60 over 0.05 s
  // gives a share of 3. Below 1, each call covers a share of what is left, so the approach slows
  // as it nears: at 0.04 a 10-unit gap becomes 9.6, then 9.216.
  f = std::min(f, 1.0f);
  piece.setPosition(glm::mix(piece.position(), goal.position(), f));
  piece.setRotation(glm::slerp(piece.rotation(), goal.rotation(), f));
}

/// The bike's root object above the wheel that touched.
eng::Object* bikeRootAbove(eng::Object* wheel) {
  // Expects the wheel two levels below the root; with either level absent the result is null and
  // callers leave the bike where it is.
  eng::Object* parent = wheel ? wheel->parent() : nullptr;
  return parent ? parent->parent() : nullptr;
}

}  // namespace

// Loads the bike once: collidedOnce turns later entries away. The wheel is kept in targetReference
// because onFrame finds the bike through it again when unloading, and the wheel's own parents stay
// the same while the root hangs under the bed.
void truckCarrier::onTriggerEnter2D(const eng::Contact2D& contact) {
  if (collidedOnce || !contact.other || contact.other->name() != names::kFrontWheel) return;
  run(delaytoMove());
  collidedOnce = true;
  targetReference = contact.other;
  if (eng::Object* bike = bikeRootAbove(targetReference.get()); bike && MoveObj)
    bike->setParent(MoveObj.get());
}

// Setting canMove is what lets onFrame begin its count, so the drive starts kLoadWait plus
// kStartFrames counted frames after loading. The gate's goal is relative to its height after the
// wait: at y 3 with posToIncrease 2 it rises to 5.
eng::Routine truckCarrier::delaytoMove() {
  co_await eng::wait(kLoadWait);
  canMove = true;
  if (eng::Object* gate = backGate.get())
    eng::tween::moveTo(
        *gate, {.y = gate->position().y + posToIncrease, .time = kGateTime, .ease = eng::Ease::Spring});
}

void truckCarrier::onFrame() {
  if (!canMove || !MoveObj || !targetObj) return;
  // The drive counts frames of the game, so a paused game (no game time passing) holds it.
  if (eng::engine().time().deltaTime() <= 0) return;
  // The first 59 counted frames only wait; the 60th is the first to move the bed.
  if (++count < kStartFrames) return;
  eng::Object& bed = *MoveObj;
  if (bed.position().x <= targetObj->position().x) {
    // A step a frame, whatever the frame's length.
    bed.setPosition(bed.position() + bed.right() * kStep);
  } else if (!frontGateOpen) {
    // Runs on the first counted frame that finds the bed past the target, then frontGateOpen ends
    // it. The bike goes back under the rider's BikeParent, or stays on the bed when there is no
    // rider.
    RBike* rider = RBike::obj.get();
    if (eng::Object* bike = bikeRootAbove(targetReference.get()); bike && rider)
      bike->setParent(rider->BikeParent.get());
    if (eng::Object* gate = frontGate.get())
      eng::tween::moveTo(
          *gate, {.y = gate->position().y - posToIncrease, .time = kGateTime, .ease = eng::Ease::Spring});
    frontGateOpen = true;
  }
}

// Moves one axis only, to the coordinate the goal has at the moment of the call. setAxis needs no
// check here, since onAxis has already accepted the same name.
void AxisFill::slide(eng::Object& piece, const eng::Object& goal, float delay, bool spring) const {
  const std::optional<float> to = onAxis(axisToMove, goal.position());
  if (!to) return;
  eng::tween::MoveArgs args{.time = timeTravel, .delay = delay};
  if (spring) args.ease = eng::Ease::Spring;
  setAxis(args, axisToMove, *to);
  eng::tween::moveTo(piece, args);
}

void TrackFill::onTriggerEnter2D(const eng::Contact2D&) {
  if (objectToMove && refObject) slide(*objectToMove, *refObject, 0, true);
}

void TrackFill::onContactEnter2D(const eng::Contact2D&) {
  if (!objectToMove || !refObject) return;
  spdlog::debug("fitt");
  if (axisToMove == "z") objectToMove->setName("aad");
  slide(*objectToMove, *refObject, 0, true);
}

void TrackFill2::onContactEnter3D(const eng::Contact3D&) {
  if (objectToMove && refObject) slide(*objectToMove, *refObject, 0, false);
}

void TrackFill3::onTriggerEnter2D(const eng::Contact2D&) {
  // Pieces and goals pair up by index, as far as the shorter list goes. A missing pair is skipped
  // but keeps its place in time: with pair 1 absent, piece 2 still starts at 0.4 s.
  for (size_t i = 0; i < objectToMove.size() && i < refObject.size(); ++i)
    if (objectToMove[i] && refObject[i])
      slide(*objectToMove[i], *refObject[i], static_cast<float>(i) * kStagger, false);
}

// A lift moves itself only when it is unmarked and names no other. Otherwise it passes the entry
// on, which does nothing if ReffObj is empty.
void Color_Lift::onTriggerEnter2D(const eng::Contact2D& contact) {
  if (!isWheel2D(contact)) return;
  if (!isTriggered && !ReffObj)
    MoveObject();
  else
    MoveReffObject();
}

void Color_Lift::MoveObject() {
  // Checked again because another lift may call this directly through MoveReffObject.
  if (isTriggered) return;
  eng::tween::MoveArgs args{.time = time, .delay = delay, .ease = eng::Ease::Linear, .local = true};
  if (setAxis(args, Posi, EndVal)) eng::tween::moveTo(object(), args);
}

// Calls the other lift's MoveObject, not its MoveReffObject, so the request goes one lift far and
// two lifts naming each other cannot loop.
void Color_Lift::MoveReffObject() {
  if (eng::Object* other = ReffObj.get())
    if (auto* lift = other->get<Color_Lift>()) lift->MoveObject();
}

void ColorPath_Rotate::RotateObject() {
  eng::tween::RotateArgs args{.time = time, .local = true};
  if (setAxis(args, Posi, Toval)) eng::tween::rotateTo(object(), args);
}

void AngleRotateTrigger::onContactEnter3D(const eng::Contact3D& contact) {
  if (contact.other) spdlog::debug("{}", contact.other->name());
  run(delaytoRotate());
}

void AngleRotateTrigger::onTriggerEnter2D(const eng::Contact2D&) { run(delaytoRotate()); }

void AngleRotateTrigger::onContactEnter2D(const eng::Contact2D&) {
  spdlog::debug("Col 2d");
  run(delaytoRotate());
}

// Nothing in this class clears canRotate, so once the delay has passed onFrame keeps following the
// target, even if it moves.
eng::Routine AngleRotateTrigger::delaytoRotate() {
  co_await eng::wait(delay);
  canRotate = true;
}

void AngleRotateTrigger::onFrame() {
  if (canRotate && objectToMove && targetObj)
    glide(*objectToMove, *targetObj, duration * eng::engine().time().deltaTime());
}

void circleComponent1::onContactEnter3D(const eng::Contact3D&) { run(delaytoRotate()); }

void circleComponent1::onTriggerEnter2D(const eng::Contact2D&) { run(delaytoRotate()); }

// The delay counts twice: with a delay of 2 the glide starts 2 s after the touch and stops at 7 s.
eng::Routine circleComponent1::delaytoRotate() {
  co_await eng::wait(delay);
  canRotate = true;
  co_await eng::wait(delay + kGlideMore);
  // The glides share one flag: the first to end ends them all.
  canRotate = false;
}

void circleComponent1::onFrame() {
  if (!canRotate || !targetObj) return;
  // An object tagged kTagMoveObj sends its parent to the target itself; others aim for the
  // target's parent, and do nothing if it has none.
  const eng::Object* goal = object().tag == names::kTagMoveObj ? targetObj.get() : targetObj->parent();
  eng::Object* mover = object().parent();
  if (goal && mover) glide(*mover, *goal, duration * eng::engine().time().deltaTime());
}

// Uses speed, not duration, and ignores canRotate; a caller has to repeat it to get anywhere.
void circleComponent1::rotate() {
  if (targetObj) glide(object(), *targetObj, speed * eng::engine().time().deltaTime());
}

// objectToMove, when set, takes precedence; otherwise obj keeps what it already held.
void steps::onStart() {
  if (objectToMove) obj = objectToMove;
}

// The shift is relative (x 4 with xPos 1.5 ends at 5.5), so without colOnce each touch would push
// the step farther.
void steps::onContactEnter2D(const eng::Contact2D&) {
  if (!colOnce || object().tag != names::kTagMoveObj) return;
  if (eng::Object* step = obj.get())
    eng::tween::moveTo(*step,
                       {.x = step->position().x + xPos, .time = kSlideTime, .ease = eng::Ease::InQuad});
  spdlog::debug("move once");
  colOnce = false;
}

// rotationvalue is the angle to reach, not an amount to add, so a repeated contact does not pile
// up tilt.
void RearWheelTilt::tilt(eng::Object& piece) const {
  eng::tween::RotateArgs args{.time = tweentime, .ease = eng::Ease::InOutQuad};
  if (setAxis(args, axisname, rotationvalue)) eng::tween::rotateTo(piece, args);
}

// Taken before any contact can tilt the piece, since back() restores exactly this.
void Rotatethistrack::onStart() { startrot = object().rotation(); }

void Rotatethistrack::onContactEnter3D(const eng::Contact3D& contact) {
  if (isRearWheel3D(contact)) tilt(object());
}

void Rotatethistrack::onContactExit3D(const eng::Contact3D& contact) {
  if (isRearWheel3D(contact)) run(back());
}

eng::Routine Rotatethistrack::back() {
  co_await eng::wait(kBackAfter);
  // Set in one step, with no tween, unlike the tilt.
  object().setRotation(startrot, eng::Move::Jump);
}

void Rotatetrack::onStart() {
  if (eng::Object* group = parent.get())
    for (const auto& child : group->children()) startrot = child->rotation();
}

// The wheel touches this object, but it is the direct children of `parent` that tilt, each by its
// own tween.
void Rotatetrack::onContactEnter3D(const eng::Contact3D& contact) {
  if (!isRearWheel3D(contact) || !parent) return;
  for (const auto& child : parent->children()) tilt(*child);
}

void Rotatetrack::onContactExit3D(const eng::Contact3D& contact) {
  if (isRearWheel3D(contact)) run(back());
}

eng::Routine Rotatetrack::back() {
  co_await eng::wait(kBackAfter);
  // The group is looked up after the wait, as it may be gone by then.
  if (eng::Object* group = parent.get())
    for (const auto& child : group->children()) child->setRotation(startrot, eng::Move::Jump);
}
