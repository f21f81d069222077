// Dressing a pair of outfit meshes.
#include "game/ride/rider_outfit.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace {

// Puts one texture on both the animated mesh and its ragdoll twin, so the two riders match. Each
// setter hands its pair to a shared helper, which passes over a missing object or one without a
// mesh renderer.
void dress(eng::Object* anim, eng::Object* ragdoll, const std::shared_ptr<eng::Texture>& texture) {
  for (eng::Object* o : {anim, ragdoll})
    if (auto* r = o ? o->get<eng::MeshRenderer>() : nullptr) r->material().texture = texture;
}

}  // namespace

void RiderOutfit::SetHelmetTexture(std::shared_ptr<eng::Texture> t) {
  dress(anim_helmet.get(), ragdoll_helmet.get(), t);
}
void RiderOutfit::SetCharJacketTexture(std::shared_ptr<eng::Texture> t) {
  dress(anim_jacket.get(), ragdoll_jacket.get(), t);
}
void RiderOutfit::SetCharPantTexture(std::shared_ptr<eng::Texture> t) {
  dress(anim_pant.get(), ragdoll_pant.get(), t);
}
