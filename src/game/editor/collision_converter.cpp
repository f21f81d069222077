// Swapping an editor piece's 2D colliders for its mesh colliders.
#include "game/editor/collision_converter.h"

#include <functional>

#include "engine/frame/engine.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"

void CollisionConverter::ConvertCollisionTo3D() {
  if (is3D_) return;
  if (auto* body = object().get<eng::Rigidbody2D>()) {
    // Removing the component is not possible mid-frame; switching it off drops its body.
    body->setEnabled(false);
  }
  std::function<void(eng::Object&)> walk = [&](eng::Object& o) {
    if (o.get<eng::Collider2D>() && &o != &object()) o.setActive(false);
    for (const auto& c : o.components())
      if (auto* mesh = dynamic_cast<eng::MeshCollider3D*>(c.get())) mesh->setEnabled(true);
    for (const auto& child : o.children()) walk(*child);
  };
  walk(object());
  if (auto* own = object().get<eng::Collider2D>()) own->setEnabled(false);
  is3D_ = true;
}
