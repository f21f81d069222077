// DontGoThroughThings: keeps a fast 3D body from passing through thin colliders between two steps.
#pragma once

#include <cstdint>

#include "engine/physics3d/physics3d.h"
#include "engine/scene/behaviour.h"

class DontGoThroughThings : public eng::Behaviour {
 public:
  std::uint32_t layerMask = ~0u;
  float skinWidth = 0.1f;
  float minimumExtent = 0;
  float partialExtent = 0;  // how far back from a skipped collider the body is set
  float sqrMinimumExtent = 0;
  eng::vec3 previousPosition{0};
  eng::Ref<eng::Rigidbody3D> myRigidbody;

 protected:
  void onCreate() override;
  void onPhysicsStep() override;
};
