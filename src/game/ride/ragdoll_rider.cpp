// Holding the physics rider to the animated one, the hip sway spring, and letting go.
#include "game/ride/ragdoll_rider.h"

#include <cmath>

#include "engine/frame/engine.h"
#include "engine/time/random.h"

void RagdollRider::onStart() {
  if (animatedHips) hipsRest_ = animatedHips->local();
  follow();
}

void RagdollRider::pushHips(eng::vec3 force) {
  if (!released_) push_ += force;
}

void RagdollRider::onPhysicsStep() {
  if (released_) return;
  // A damped spring at kSwayHz, driven by this step's pose forces, in the bike's frame.
  const float dt = eng::time().deltaTime();
  const float w = eng::kTwoPi * kSwayHz;
  eng::vec2 force(push_);
  if (animatedHips && animatedHips->parent()) {
    const eng::quat toLocal = glm::inverse(animatedHips->parent()->rotation());
    force = eng::vec2(toLocal * push_);
  }
  push_ = eng::vec3(0);
  const eng::vec2 accel = force / kSwayMass - w * w * sway_ - 2 * kSwayDamping * w * swayVelocity_;
  swayVelocity_ += accel * dt;
  sway_ += swayVelocity_ * dt;
  if (glm::length(sway_) > kSwayMax) {
    sway_ = glm::normalize(sway_) * kSwayMax;
    swayVelocity_ *= 0.5f;
  }
  follow();
}

void RagdollRider::onFrame() {
  if (released_ || !animatedHips) return;
  eng::Pose p = animatedHips->local();
  p.position = hipsRest_.position + eng::vec3(sway_, 0);
  animatedHips->setLocal(p);
}

// While held, the rider is drawn where the drawn bike carries him, not a step ahead of it.
void RagdollRider::onAfterFrame() {
  if (released_) return;
  for (const Limb& limb : limbs)
    if (limb.body && limb.bone) limb.body->setDisplayOverride(limb.bone->displayWorld());
}

void RagdollRider::follow() {
  for (const Limb& limb : limbs) {
    if (!limb.body || !limb.bone) continue;
    eng::Pose p = limb.bone->world();
    p.scale = limb.body->local().scale;
    limb.body->setWorld(p);
  }
}

void RagdollRider::release(eng::vec3 velocity) {
  if (released_) return;
  released_ = true;
  auto& random = eng::engine().random();
  for (const Limb& limb : limbs) {
    if (!limb.body) continue;
    limb.body->setDisplayOverride(std::nullopt);
    if (auto* rb = limb.body->get<eng::Rigidbody3D>()) {
      rb->setKinematic(false);
      rb->setVelocity(velocity);
      rb->setAngularVelocity({random.range(-kReleaseSpin, kReleaseSpin),
                              random.range(-kReleaseSpin, kReleaseSpin),
                              random.range(-kReleaseSpin, kReleaseSpin)});
    }
  }
}
