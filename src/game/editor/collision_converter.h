// CollisionConverter: an editor piece that a crashed rider turns from its 2D colliders into its
// 3D ones, so that the ragdoll and the bike's 3D copy can land on it.
#pragma once

#include "engine/scene/behaviour.h"

class CollisionConverter : public eng::Behaviour {
 public:
  void ConvertCollisionTo3D();
  bool is3D() const { return is3D_; }

 private:
  bool is3D_ = false;
};
