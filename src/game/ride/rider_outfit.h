// The rider's outfit: the helmet, jacket and pant meshes of a bike's animated and physics riders,
// and the three setters that put a picture on each pair; and the rider of a preview bike, which
// wears it and never rides.
#pragma once

#include <memory>

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace eng {
class Object;
class Texture;
}  // namespace eng

class RiderOutfit {
 public:
  eng::Ref<eng::Object> anim_helmet, ragdoll_helmet, anim_jacket, ragdoll_jacket, anim_pant, ragdoll_pant;

  /// Each sets the picture as the main texture of both riders' meshes of that piece, on each
  /// renderer's own material.
  void SetHelmetTexture(std::shared_ptr<eng::Texture> texture);
  void SetCharJacketTexture(std::shared_ptr<eng::Texture> texture);
  void SetCharPantTexture(std::shared_ptr<eng::Texture> texture);
};

/// Dresses the rider of a preview bike model.
class RBike_Upgrade : public eng::Behaviour, public RiderOutfit {};
