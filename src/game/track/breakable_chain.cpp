// Chains of 2D links that tear apart where they are bent or stretched too far, and that sleep
// while they hang still far from the bike.
#include "game/track/breakable_chain.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/frame/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/names/object_names.h"
#include "game/ride/campaign_bike.h"

namespace {

/// The shared sound's object stands where the main camera is when it is made (or at the origin in
/// a scene without one); it does not follow the camera.
eng::AudioSource& makeSoundPlayer() {
  eng::Engine& engine = eng::engine();
  eng::Object& player = engine.create(std::string(Breakable::kSoundPlayerName));
  if (eng::Object* camera = engine.findWithTag(names::kTagMainCamera))
    player.setPosition(camera->position(), eng::Move::Jump);
  return player.add<eng::AudioSource>(eng::AudioSettings{.playOnEnable = false});
}

}  // namespace

void Breakable::onCreate() {
  if (!audioSrc) audioSrc = makeSoundPlayer();
}

void Breakable::onEnable() {
  breakCount = 0;
  broken = false;
  jointGot = false;
  if (!tr) tr = object();
  if (!joint) joint = object().get<eng::HingeJoint2D>();
  if (!limitBreakCount) maxBreakCount = 1;
  time = eng::engine().time().time();
}

void Breakable::onPhysicsStep() {
  if (eng::engine().time().time() - time <= kGraceSeconds) return;
  if (breakCount >= maxBreakCount || broken) return;
  if (joint && joint->connectedBody) {
    if (!jointGot) GetConnectedObject();
    // A joint switched off holds nothing, so nothing strains it: a link enabled again after its
    // break must not break a second time, unseen, with another effect and sound.
    if (tr && joint->enabled() && connectedObject) {
      // Bent too far against a neighbour that hinges too, or stretched too far from it.
      const bool bent = connectedJoint && bendAngle() > breakAngle;
      if (bent || glm::distance(tr->position(), connectedObject->position()) > breakDistance) Break();
    }
  }
  if (!joint || (jointGot && !joint->enabled())) broken = true;
}

void Breakable::GetConnectedObject() {
  eng::Rigidbody2D* body = joint->connectedBody.get();
  connectedObject = body ? &body->object() : nullptr;
  connectedJoint = connectedObject ? connectedObject->get<eng::HingeJoint2D>() : nullptr;
  jointGot = true;
}

float Breakable::bendAngle() const {
  const float cosine = glm::dot(glm::normalize(tr->up()), glm::normalize(connectedObject->up()));
  // Rounding can carry the cosine of parallel links just past 1, where acos has no answer.
  return glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
}

void Breakable::Break() {
  eng::Engine& engine = eng::engine();
  if (limitBreakCount) {
    // The chain is the links under one parent; a link standing alone is a chain of one.
    if (eng::Object* chain = tr->parent()) {
      for (const auto& link : chain->children())
        if (auto* b = link->get<Breakable>()) ++b->breakCount;
    } else {
      ++breakCount;
    }
  }
  if (joint) {
    joint->setEnabled(false);
    if (auto* collider = tr->get<eng::Collider2D>()) collider->setTrigger(true);
    if (auto* mesh = tr->get<eng::MeshRenderer>()) mesh->setEnabled(false);
    if (auto* sprite = tr->get<eng::SpriteRenderer>()) sprite->setEnabled(false);
  }
  if (!breakFX.empty()) {
    eng::Object& effect = engine.instantiate(breakFX, tr->position(), eng::quat(1, 0, 0, 0));
    engine.destroy(effect, kEffectSeconds);
  }
  // The sound's object goes with its scene; a link that outlives it makes a new one.
  if (!audioSrc) audioSrc = makeSoundPlayer();
  if (!audioSrc->isPlaying()) {
    audioSrc->setEnabled(true);
    audioSrc->clip = chainBreakSound;
    audioSrc->play();
  }
  broken = true;
}

void RestingChain::onPhysicsStep() {
  sinceCheck_ += eng::engine().time().deltaTime();
  if (sinceCheck_ < kCheckSeconds) return;
  sinceCheck_ = 0;
  const RBike* bike = RBike::obj.get();
  const eng::Object* rider = bike ? &bike->object() : nullptr;
  std::vector<eng::Rigidbody2D*> links;
  bool awake = false;
  for (const auto& child : object().children()) {
    eng::Rigidbody2D* link = child->get<eng::Rigidbody2D>();
    if (!link || !link->enabled()) continue;
    if (std::abs(link->angularVelocity()) > kStillTurn || glm::length(link->velocity()) > kStillSpeed) return;
    if (rider && glm::distance(link->position(), eng::vec2(rider->position())) < kClearance) return;
    awake = awake || link->isAwake();
    links.push_back(link);
  }
  if (!awake) return;
  for (eng::Rigidbody2D* link : links) link->sleep();
}
