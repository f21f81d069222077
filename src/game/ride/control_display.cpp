// The touch controls' visibility by mode and their press feedback.
#include "game/ride/control_display.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/tinted.h"

void JoyStickTest::onCreate() {
  if (!isNone) object().setActive(isJouStick == joystickActivated);
}

void JoyStickTest::tint(eng::vec4 colour) {
  for (const auto& child : object().children())
    if (auto* t = child->get<eng::Tinted>()) {
      t->setTint(colour);
      return;
    }
}

void JoyStickTest::onPress(const eng::Pointer&) {
  if (isJouStick) return;
  object().setLocalScale(eng::vec3(kPressedScale));
  tint(kHeldTint);
}

void JoyStickTest::onRelease(const eng::Pointer&) {
  if (isJouStick) return;
  object().setLocalScale(eng::vec3(kReleasedScale));
  tint(eng::vec4(1));
}

void dressPair(eng::Object* anim, eng::Object* ragdoll, const std::shared_ptr<eng::Texture>& texture) {
  for (eng::Object* o : {anim, ragdoll}) {
    if (!o) continue;
    // Each renderer takes the picture on its own copy of the material, not on the shared one.
    if (auto* r = o->get<eng::MeshRenderer>()) r->material().texture = texture;
  }
}

void RBike_Upgrade::SetHelmetTexture(std::shared_ptr<eng::Texture> t) {
  dressPair(anim_helmet.get(), ragdoll_helmet.get(), t);
}
void RBike_Upgrade::SetCharJacketTexture(std::shared_ptr<eng::Texture> t) {
  dressPair(anim_jacket.get(), ragdoll_jacket.get(), t);
}
void RBike_Upgrade::SetCharPantTexture(std::shared_ptr<eng::Texture> t) {
  dressPair(anim_pant.get(), ragdoll_pant.get(), t);
}
