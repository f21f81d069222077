// The first finger as the menu's 3D world reads it (the mouse's button, or the first touch), and
// what lies under it.
#pragma once

#include "engine/input/input.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

/// Where the first finger is, and whether it went down, is held or came up in this frame.
struct FirstPointer {
  bool down = false;      // went down in this frame
  bool held = false;      // is down, this frame's press included
  bool up = false;        // came up in this frame
  eng::vec2 position{0};  // px, y from the bottom

  static FirstPointer read(const eng::Input& input) {
    FirstPointer p;
    if (input.touches().empty()) return p;
    const eng::Pointer& first = input.touches().front();
    p.position = first.position;
    p.down = first.phase == eng::TouchPhase::Began;
    p.up = first.phase == eng::TouchPhase::Ended || first.phase == eng::TouchPhase::Canceled;
    p.held = !p.up;
    return p;
  }
};

/// The nearest collider within `reach` units along the ray from the camera on `camera` through
/// `at` (px, y from the bottom); none without a camera.
inline eng::RayHit3D hitUnder(const eng::Object* camera, eng::vec2 at, float reach) {
  const eng::Camera* lens = camera ? camera->get<eng::Camera>() : nullptr;
  if (!lens) return {};
  const eng::Ray ray = lens->screenPointToRay(at);
  return camera->engine().physics3d().raycast(ray.origin, ray.direction, reach, lens->cullingMask);
}
