// Routing fingers to the colliders under them, camera by camera from the topmost down.
#include "engine/input/pointer_router.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/input/input.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace eng {
namespace {

void collectCameras(const std::vector<std::unique_ptr<Object>>& list, std::vector<Camera*>& out) {
  for (const auto& o : list) {
    if (!o->activeInHierarchy()) continue;
    if (auto* c = o->get<Camera>(); c && c->enabled()) out.push_back(c);
    collectCameras(o->children(), out);
  }
}

/// The tree's cameras, topmost first. They are gathered from the whole tree again only after it
/// changed: on a long track a walk of its thousands of objects at each press cost more than all
/// the rest of the frame's logic.
std::vector<Camera*> topmostFirst(World& engine) {
  struct Gathered {
    std::uint64_t treeVersion = 0;  // no world's tree has this one
    std::vector<Ref<Camera>> cameras;
  };
  thread_local Gathered gathered;
  if (gathered.treeVersion != engine.treeVersion()) {
    std::vector<Camera*> found;
    collectCameras(engine.roots(), found);
    gathered.cameras.assign(found.begin(), found.end());
    gathered.treeVersion = engine.treeVersion();
  }
  std::vector<Camera*> cameras;
  for (const Ref<Camera>& c : gathered.cameras)
    if (c && c->isActiveAndEnabled()) cameras.push_back(c.get());
  std::ranges::stable_sort(cameras, std::greater<>{}, [](Camera* c) { return c->depth; });
  return cameras;
}

}  // namespace

bool PointerRouter::screenPointOf(World& engine, Object& object, vec2& at) {
  for (Camera* cam : topmostFirst(engine)) {
    if (!cam->sees(object.layer())) continue;
    const auto p = cam->worldToScreen(object.position());
    if (!p) continue;
    const vec2 size = engine.logicalSize();
    if (p->x < 0 || p->y < 0 || p->x > size.x || p->y > size.y) continue;
    at = vec2(*p);
    return true;
  }
  return false;
}

void PointerRouter::route(World& engine) {
  // The cameras are gathered from the whole tree, so only when a finger comes down.
  std::optional<std::vector<Camera*>> cameras;
  for (const Pointer& p : engine.input().touches()) {
    if (p.phase == TouchPhase::Began) {
      if (engine.input().takenByWidgets.contains(p.id)) continue;
      if (!cameras) cameras = topmostFirst(engine);
      for (Camera* cam : *cameras) {
        const Ray ray = cam->screenPointToRay(p.position);
        const RayHit3D hit =
            engine.physics3d().raycast(ray.origin, ray.direction, cam->farPlane, cam->cullingMask, true);
        if (!hit) continue;
        Ref<Object> target = hit.object;
        engine.input().pressedObjects[p.id] = target;
        std::vector<Ref<Component>> comps;
        for (const auto& c : target->components()) comps.emplace_back(c.get());
        for (auto& ref : comps)
          if (Component* c = ref.get()) engine.guarded([&] { c->onPress(p); });
        break;
      }
    } else if (p.phase == TouchPhase::Ended || p.phase == TouchPhase::Canceled) {
      auto& pressed = engine.input().pressedObjects;
      auto it = pressed.find(p.id);
      if (it == pressed.end()) continue;
      if (Object* target = it->second.get()) {
        std::vector<Ref<Component>> comps;
        for (const auto& c : target->components()) comps.emplace_back(c.get());
        for (auto& ref : comps)
          if (Component* c = ref.get()) engine.guarded([&] { c->onRelease(p); });
      }
      pressed.erase(it);
    }
  }
}

}  // namespace eng
