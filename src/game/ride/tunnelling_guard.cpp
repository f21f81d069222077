// The tunnelling guard's set-back along the step's path.
#include "game/ride/tunnelling_guard.h"

#include <algorithm>

#include "engine/frame/engine.h"

namespace {

/// The smallest half-extent of the object's collider, in world units.
float smallestHalfExtent(const eng::Object& o) {
  const eng::vec3 s = glm::abs(o.world().scale);
  if (auto* box = o.get<eng::BoxCollider3D>()) {
    const eng::vec3 h = box->size * s * 0.5f;
    return std::min({h.x, h.y, h.z});
  }
  if (auto* sphere = o.get<eng::SphereCollider3D>()) return sphere->radius * std::max({s.x, s.y, s.z});
  if (auto* capsule = o.get<eng::CapsuleCollider3D>()) return capsule->radius * std::max({s.x, s.y, s.z});
  return 0;
}

}  // namespace

void DontGoThroughThings::onCreate() {
  myRigidbody = object().get<eng::Rigidbody3D>();
  previousPosition = object().position();
  minimumExtent = smallestHalfExtent(object());
  // Ten extents less the skin, as the guard has always set it back: 9.9 with the default skin.
  partialExtent = minimumExtent * (10 - skinWidth);
  sqrMinimumExtent = minimumExtent * minimumExtent;
}

void DontGoThroughThings::onPhysicsStep() {
  const eng::vec3 m = object().position() - previousPosition;
  const float sq = glm::dot(m, m);
  if (sq > sqrMinimumExtent) {
    const float length = std::sqrt(sq);
    const eng::RayHit3D hit =
        eng::engine().physics3d().raycast(previousPosition, m / length, length, layerMask);
    if (hit) object().setPosition(hit.point - (m / length) * partialExtent, eng::Move::Jump);
  }
  previousPosition = object().position();
}
