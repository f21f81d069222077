// Swapping an editor piece's 2D colliders for its mesh colliders and back.
#include "game/editor/collision_converter.h"

#include <spdlog/spdlog.h>

#include "engine/frame/engine.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/editor/main_view.h"
#include "game/names/scene_names.h"

void CollisionConverter::onEnable() {
  MainView::IsTestingModeEvent.subscribe(*this, &CollisionConverter::rideOpened);
  MainView::IsEditorModeEvent.subscribe(*this, &CollisionConverter::editorOpened);
}

void CollisionConverter::onDisable() {
  MainView::IsTestingModeEvent.unsubscribe(*this, &CollisionConverter::rideOpened);
  MainView::IsEditorModeEvent.unsubscribe(*this, &CollisionConverter::editorOpened);
}

void CollisionConverter::rideOpened() {
  if (rebuild()) GetAllObjects();
  ConvertCollisionTo2D();
}

void CollisionConverter::editorOpened() {
  if (rebuild()) GetAllObjects();
  ConvertCollisionTo3D();
}

void CollisionConverter::onStart() {
  for (const auto& child : object().children()) built_.emplace_back(child.get());
  GetAllObjects();
  // A piece made while the editor edits is picked, not ridden: nothing of it moves under physics
  // until a test ride. Elsewhere, and during a ride, it is ridden as it comes.
  if (eng::engine().sceneName() == names::kSceneEditor && !MainView::nowinTestMode)
    ConvertCollisionTo3D();
  else
    ConvertCollisionTo2D();
}

void CollisionConverter::GetAllObjects() {
  PCollisers.clear();
  MColliders.clear();
  for (const auto& child : object().children()) {
    // Parts being replaced by a rebuild are switched off until they go at the end of the frame.
    if (child->destroyed() || !child->activeSelf()) continue;
    auto* renderer = child->get<eng::MeshRenderer>();
    if (!renderer) continue;
    auto* picking = child->get<eng::MeshCollider3D>();
    if (!picking) {
      picking = &child->add<eng::MeshCollider3D>();
      if (renderer->mesh) {
        picking->vertices = renderer->mesh->positions;
        picking->indices = renderer->mesh->indices;
      }
    }
    MColliders.emplace_back(picking);
    if (child->children().size() != 1) continue;
    if (auto* ridden = child->children().front()->get<eng::Collider2D>())
      PCollisers.emplace_back(ridden);
    else
      spdlog::error("MISSING 2D COLLIDER -{}", child->name());
  }
}

void CollisionConverter::ConvertCollisionTo2D() {
  if (_in == k2D) return;
  setBodies(true);
  for (const auto& c : PCollisers)
    if (c) c->object().setActive(true);
  for (const auto& m : MColliders)
    if (m) m->setEnabled(false);
  _in = k2D;
}

void CollisionConverter::ConvertCollisionTo3D() {
  if (_in == k3D) return;
  for (const auto& c : PCollisers)
    if (c) c->object().setActive(false);
  // The bodies can't be taken away in the middle of a frame; switched off, they are gone from the
  // physics until the next ride brings them back.
  setBodies(false);
  for (const auto& m : MColliders)
    if (m) m->setEnabled(true);
  _in = k3D;
}

bool CollisionConverter::rebuild() {
  eng::World& world = object().engine();
  if (templateName.empty() || !world.hasTemplate(templateName)) return false;
  eng::Object& fresh = world.instantiate(templateName, &object());
  std::vector<eng::Object*> parts;
  for (const auto& child : fresh.children()) parts.push_back(child.get());
  for (eng::Object* part : parts) part->setParent(&object(), false);
  for (const auto& old : built_) {
    if (!old || old->destroyed()) continue;
    old->setActive(false);
    world.destroy(*old);
  }
  built_.assign(parts.begin(), parts.end());
  fresh.setActive(false);
  world.destroy(fresh);
  return true;
}

void CollisionConverter::setBodies(bool on) {
  if (auto* own = object().get<eng::Rigidbody2D>()) own->setEnabled(on);
  for (const auto& child : object().children())
    if (auto* body = child->get<eng::Rigidbody2D>(); body && !child->destroyed()) body->setEnabled(on);
}
