// Camera maths in the game's left-handed space: +z looks into the screen.
#include "engine/render/camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace eng {

// Builds view and projection matrices from the object's world pose and the camera's settings, and
// uses them to carry points between the world and the logical screen. The viewport holds fractions
// of that screen, origin in xy and size in zw, so screen positions include its offset. Matrices
// are rebuilt on each call, so a moved camera needs no refresh.
vec2 Camera::screenSize() const { return object().engine().logicalSize(); }

mat4 Camera::view() const {
  Pose p = object().world();
  // Without this, a scaled object or parent would stretch the view.
  p.scale = vec3(1);
  return p.inverse().matrix();
}

mat4 Camera::projection() const {
  const vec2 size = screenSize() * vec2(viewport.z, viewport.w);
  const float aspect = size.x / size.y;
  if (orthographic) {
    const float h = orthographicSize, w = h * aspect;
    return glm::orthoLH_NO(-w, w, -h, h, nearPlane, farPlane);
  }
  return glm::perspectiveLH_NO(fieldOfView * kDegToRad, aspect, nearPlane, farPlane);
}

float Camera::viewHeightAt(float distance) const {
  if (orthographic) return 2 * orthographicSize;
  // At 90 degrees and distance 10 this is 2 * 10 * tan(45), or 20.
  return 2 * distance * std::tan(fieldOfView * 0.5f * kDegToRad);
}

std::optional<vec3> Camera::worldToScreen(vec3 world) const {
  const vec4 viewPos = view() * vec4(world, 1);
  // In perspective, clip.w equals this depth: zero would divide by zero, and a negative one would
  // mirror the point onto the screen.
  if (!orthographic && viewPos.z <= 0) return std::nullopt;
  const vec4 clip = projection() * viewPos;
  const vec3 ndc = vec3(clip) / clip.w;
  const vec2 size = screenSize();
  const vec2 origin = size * vec2(viewport.x, viewport.y);
  const vec2 extent = size * vec2(viewport.z, viewport.w);
  return vec3(origin + (vec2(ndc) * 0.5f + 0.5f) * extent, viewPos.z);
}

Ray Camera::screenPointToRay(vec2 screen) const {
  const vec2 size = screenSize();
  const vec2 origin = size * vec2(viewport.x, viewport.y);
  const vec2 extent = size * vec2(viewport.z, viewport.w);
  const vec2 ndc = (screen - origin) / extent * 2.0f - 1.0f;
  const mat4 inv = glm::inverse(projection() * view());
  // Depths -1 and 1 are the near and far planes, so the ray starts on the near plane, not at the
  // camera.
  vec4 nearPoint = inv * vec4(ndc, -1, 1);
  vec4 farPoint = inv * vec4(ndc, 1, 1);
  nearPoint /= nearPoint.w;
  farPoint /= farPoint.w;
  return {vec3(nearPoint), glm::normalize(vec3(farPoint - nearPoint))};
}

}  // namespace eng
