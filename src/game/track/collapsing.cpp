// Giving way: bodies switched to gravity or added at run time, shoves and blasts, effects that
// live for a while.
#include "game/track/collapsing.h"

#include <spdlog/spdlog.h>

#include "engine/frame/engine.h"
#include "engine/input/input.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/time/random.h"
#include "game/names/object_names.h"

namespace {

eng::Rigidbody3D* bodyOf(eng::Object* o) { return o ? o->get<eng::Rigidbody3D>() : nullptr; }

/// Hands a body to gravity.
void drop(eng::Rigidbody3D& body) {
  // Gravity is set while the body may still be kinematic, so it is in force as soon as the physics
  // takes the body over.
  body.setUseGravity(true);
  body.setKinematic(false);
}

/// The piece's body, given one when it has none.
eng::Rigidbody3D& bodyGiven(eng::Object& piece, eng::Rigidbody3D::Def def = {}) {
  // The definition counts only when a body is made; an existing body keeps its own mass and
  // settings.
  if (eng::Rigidbody3D* body = piece.get<eng::Rigidbody3D>()) return *body;
  return piece.add<eng::Rigidbody3D>(def);
}

/// A copy of the effect `templateName` at `pose`, gone `life` seconds later.
void showEffect(const std::string& templateName, eng::vec3 at, eng::quat rotation, float life) {
  auto& world = eng::engine();
  // An empty or unknown template name shows nothing, so callers pass their names on untested.
  if (templateName.empty() || !world.hasTemplate(templateName)) return;
  world.destroy(world.instantiate(templateName, at, rotation), life);
}

/// Drops `piece` with a turn and a shove down, drawn anew; returns the shove's vertical force.
float fallWithShove(eng::Object& piece, eng::vec3 sideways) {
  const float down =
      static_cast<float>(eng::engine().random().range(FallingShove::kLeast, FallingShove::kMost + 1));
  eng::Rigidbody3D& body = bodyGiven(piece);
  body.addRelativeTorque(FallingShove::kTurn);
  // Only x and z of the sideways force count; its y is replaced by the draw. With {2, 50, 3} and a
  // draw d the force is {2, d, 3}.
  body.addForce({sideways.x, down, sideways.z});
  return down;
}

}  // namespace

void Bridge::onStart() {
  startpos = object().position();
  startrot = object().rotation();
  // The marker only supplies a place: its position is read once here, and the blast later appears
  // there even if the bridge has moved.
  if (eng::Object* marker = effect.get()) {
    effectpos = marker->position();
    marker->setActive(false);
  }
}

void Bridge::onContactExit3D(const eng::Contact3D& contact) {
  // Waits for the rear wheel to leave. The blast shows at once, while the fall comes kFallAfter
  // later; each leaving starts a routine of its own.
  if (!contact.other || contact.other->tag != names::kTagRearwheel) return;
  run(waitforblast());
  showEffect(Blast, effectpos, eng::quat(1, 0, 0, 0), kBlastLife);
}

eng::Routine Bridge::waitforblast() {
  co_await eng::wait(kFallAfter);
  if (eng::Rigidbody3D* body = bodyOf(&object())) drop(*body);
  // Counted from the fall, so the bridge is back kFallAfter + kBackAfter after the wheel left it.
  co_await eng::wait(kBackAfter);
  // Position and rotation come from the start, the scale from the present. The body is then made
  // kinematic again and loses its gravity, the reverse of drop, so the bridge stays put until the
  // next crossing.
  object().setWorld({startpos, startrot, object().world().scale}, eng::Move::Jump);
  if (eng::Rigidbody3D* body = bodyOf(&object())) {
    body->setKinematic(true);
    body->setUseGravity(false);
  }
}

void Collisioncheck::onContactExit3D(const eng::Contact3D& contact) {
  eng::Object* other = contact.other.get();
  if (!other) return;
  spdlog::debug(" hit with {} {} myName{} {}", other->tag, other->name(), object().name(), object().tag);
  // The opponent's bike drops nothing, and nothing drops under it.
  if (other->tag == names::kTagOpponent || object().tag == names::kTagOpponent ||
      object().name() == names::kOpponentBike || other->layer() == layers::kOpponent)
    return;
  spdlog::debug("-----# {}", other->name());
  // A bridge falls as soon as this object leaves it, with no wait and no return; one without a
  // body stays as it is.
  if (other->tag == names::kTagBridge)
    if (eng::Rigidbody3D* body = bodyOf(other)) drop(*body);
  if (other->name() == names::kRightLeg3D) spdlog::error("f3");
}

// Either wheel starts the countdown, and each touch starts its own: two touches give two shoves,
// the second on the body that the first one added or found.
void fallingCube::onContactEnter2D(const eng::Contact2D& contact) {
  if (contact.other &&
      (contact.other->name() == names::kFrontWheel || contact.other->name() == names::kRearWheel))
    run(delaytoFall());
}

eng::Routine fallingCube::delaytoFall() {
  co_await eng::wait(secsToWait);
  // The parent is what falls, not this object, and it is looked up after the wait; without a
  // parent nothing happens.
  if (eng::Object* block = object().parent()) randomForce = fallWithShove(*block, forceVals);
}

void FallenAway::onStart() { startY_ = object().position().y; }

void FallenAway::onPhysicsStep() {
  // Measured from the starting height: a start at y = 5 with a depth of 10 switches the object off
  // once it is below -5. It is only made inactive, not destroyed.
  if (object().position().y < startY_ - depth) object().setActive(false);
}

void fallingObjectTrigger::onContactEnter3D(const eng::Contact3D& contact) {
  if (contact.other &&
      (contact.other->name() == names::kFrontWheel3D || contact.other->name() == names::kRearWheel3D))
    run(delaytoFall());
}

eng::Routine fallingObjectTrigger::delaytoFall() {
  co_await eng::wait(kWait);
  fun();
}

void fallingObjectTrigger::fun() {
  eng::Object* group = objtoFall.get();
  if (!group) return;
  // Each child gets its own draw, so the parts fall unevenly; randomForce ends up holding the last
  // child's value.
  for (const auto& part : group->children()) randomForce = fallWithShove(*part, forceVals);
}

void enablerigids::onFrame() {
  // The space bar sets off the same blast as the front wheel, and each press starts another
  // routine.
  if (eng::engine().input().keyPressed(eng::Key::Space)) run(waitforblast());
}

void enablerigids::onTriggerEnter3D(const eng::Contact3D& contact) {
  if (contact.other && contact.other->tag == names::kTagFrontwheel) run(waitforblast());
}

eng::Routine enablerigids::waitforblast() {
  co_await eng::wait(kWait);
  // Looked up only after the wait, so a group that has gone by then ends the routine quietly.
  eng::Object* group = blastobj.get();
  if (!group) co_return;
  for (const auto& part : group->children()) {
    showEffect(blasteffect, part->position(), part->rotation(), kEffectLife);
    // The mass and interpolation apply only to parts that had no body yet.
    eng::Rigidbody3D& body = bodyGiven(*part, {.mass = kPartMass, .interpolate = true});
    if (auto* collider = part->get<eng::Collider3D>()) collider->setEnabled(true);
    // All parts share one centre, so the push on each depends on where it lies relative to that
    // point.
    body.addExplosionForce(kStrength, kCentre, kRadius, kUpwards);
  }
}

// There is no test of what touched it: every contact schedules a full set of effects.
void Particlecreator::onContactEnter3D(const eng::Contact3D&) { run(waitforblast()); }

eng::Routine Particlecreator::waitforblast() {
  co_await eng::wait(Timet);
  // The poses are read after the wait, so each effect appears where its child is by then.
  for (const auto& child : object().children())
    showEffect(effect, child->position(), child->rotation(), Destroytime);
}

void createcubes::onStart() {
  startpos = object().position();
  // The start position must be stored before the first call, since create puts the object back
  // there. No copies are made; one object is reused.
  every(kFirst, kEvery, &createcubes::create);
}

void createcubes::create() {
  object().setPosition(startpos, eng::Move::Jump);
  // Without this the object would carry its falling speed into the next round. Rotation and spin
  // are left as they are.
  if (eng::Rigidbody3D* body = bodyOf(&object())) body->setVelocity(eng::vec3(0));
}
