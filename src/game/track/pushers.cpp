// The pads' pushes, through the bodies' forces, and the spring pad's one rise.
#include "game/track/pushers.h"

#include <spdlog/spdlog.h>

#include "engine/frame/engine.h"
#include "engine/input/input.h"
#include "engine/physics3d/physics3d.h"
#include "engine/tween/tween.h"

namespace {

// Null both for an empty object and for one without a 3D body, so callers make one test.
eng::Rigidbody3D* bodyOf(const eng::Object* o) { return o ? o->get<eng::Rigidbody3D>() : nullptr; }

}  // namespace

// The force goes to the body of bikeBody, whatever touched the pad; `from` only gives the centre
// the push spreads from.
void springPush::push(float strength, const eng::Object& from, float radius) const {
  if (eng::Rigidbody3D* body = bodyOf(bikeBody.get()))
    body->addExplosionForce(strength, from.position(), radius);
}

void springPush::onContactEnter3D(const eng::Contact3D& contact) {
  if (colOnce) {
    // The target is taken from the height at the first touch: a pad at y 2 rises to 12. Clearing
    // colOnce below keeps a later touch from aiming another 10 units higher; such a touch still
    // pushes.
    eng::tween::moveTo(
        object(),
        {.y = object().position().y + kRise, .time = totalTime, .delay = Delay, .ease = eng::Ease::Spring});
    colOnce = false;
  }
  spdlog::debug("collision with Bouncer");
  if (contact.other) push(force, *contact.other, kContactRadius);
}

void springPush::onTriggerEnter3D(const eng::Contact3D& contact) {
  if (!contact.other) return;
  spdlog::debug("{} collision with Bouncer", contact.other->name());
  push(kTriggerForce, *contact.other, kTriggerRadius);
}

void Bikejump::onContactEnter3D(const eng::Contact3D& contact) {
  obj = contact.other;
  // Every touch has its own timer; the first to run out ends the push.
  run(waitforforce());
}

// With touches at 0 s and 2 s, the first timer clears isjump at 3 s, and the second clears it
// again at 5 s.
eng::Routine Bikejump::waitforforce() {
  isjump = true;
  co_await eng::wait(kPushSeconds);
  isjump = false;
}

void Bikejump::onFrame() {
  if (isjump)
    if (eng::Rigidbody3D* body = bodyOf(obj.get())) body->addForce({0, kPushForce, 0});
  if (eng::engine().input().keyPressed(eng::Key::RightControl))
    if (eng::Rigidbody3D* body = bodyOf(&object())) body->addForce({0, kKeyForce, 0});
}
