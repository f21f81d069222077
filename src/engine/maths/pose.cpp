// The game's angle conventions, composed from glm's quaternions.
#include "engine/maths/pose.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace eng {

// Turns angles in degrees into rotations and back, and combines poses. euler() turns about z
// first, then x, then y; eulerAngles() undoes exactly that order, so the two must change together.
// The angles it reads back lie from 0 up to, but not including, 360.
quat euler(vec3 d) {
  const quat qx = glm::angleAxis(d.x * kDegToRad, vec3(1, 0, 0));
  const quat qy = glm::angleAxis(d.y * kDegToRad, vec3(0, 1, 0));
  const quat qz = glm::angleAxis(d.z * kDegToRad, vec3(0, 0, 1));
  return qy * qx * qz;
}

float wrapDegrees(float degrees) {
  float w = std::fmod(degrees, 360.0f);
  if (w < 0) w += 360.0f;
  // A tiny negative remainder plus 360 rounds to 360 in float, which must read as 0.
  return w >= 360.0f ? 0.0f : w;
}

vec3 eulerAngles(quat q) {
  // Inverse of qy * qx * qz: read the rotation matrix's columns.
  const glm::mat3 m = glm::mat3_cast(q);
  const float sx = glm::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  // Near x = 90 or -90 degrees cos x is close to 0, so both atan2 calls would read mostly
  // rounding.
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {  // Gimbal lock: fold z into y.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {wrapDegrees(x * kRadToDeg), wrapDegrees(y * kRadToDeg), wrapDegrees(z * kRadToDeg)};
}

float lerpAngle(float a, float b, float t) {
  // From 350 to 10 the difference is -340, which becomes +20, so halfway gives 360: the result
  // isn't wrapped.
  float delta = std::fmod(b - a, 360.0f);
  if (delta > 180) delta -= 360;
  if (delta < -180) delta += 360;
  return a + delta * glm::clamp(t, 0.0f, 1.0f);
}

// Takes unit vectors. Opposite ones leave no axis in their cross product, so any perpendicular one
// serves for the half turn.
quat fromTo(vec3 from, vec3 to) {
  const float c = glm::dot(from, to);
  if (c > 0.99999f) return quat(1, 0, 0, 0);
  if (c < -0.99999f) {
    vec3 axis = glm::cross(vec3(1, 0, 0), from);
    if (glm::length(axis) < 1e-5f) axis = glm::cross(vec3(0, 1, 0), from);
    return glm::angleAxis(kPi, glm::normalize(axis));
  }
  const vec3 axis = glm::cross(from, to);
  return glm::normalize(quat(1 + c, axis.x, axis.y, axis.z));
}

quat lookRotation(vec3 forward, vec3 up) {
  const float length = glm::length(forward);
  if (length < 1e-6f) return quat(1, 0, 0, 0);
  const vec3 f = forward / length;
  vec3 r = glm::cross(up, f);
  // An up parallel to forward gives no sideways axis, so other axes stand in.
  if (glm::length(r) < 1e-6f) r = glm::cross(vec3(0, 0, 1), f);
  if (glm::length(r) < 1e-6f) r = vec3(1, 0, 0);
  r = glm::normalize(r);
  const vec3 u = glm::cross(f, r);
  return glm::quat_cast(glm::mat3(r, u, f));
}

mat4 Pose::matrix() const {
  mat4 m = glm::mat4_cast(rotation);
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = vec4(position, 1);
  return m;
}

Pose Pose::operator*(const Pose& child) const {
  return {apply(child.position), rotation * child.rotation, scale * child.scale};
}

Pose Pose::inverse() const {
  const quat inv = glm::inverse(rotation);
  const vec3 invScale = 1.0f / scale;
  // No scale component may be 0. Without rotation, position 4 at scale 2 becomes -2 at scale 0.5.
  return {invScale * (inv * -position), inv, invScale};
}

Pose Pose::between(const Pose& a, const Pose& b, float t) {
  return {glm::mix(a.position, b.position, t), glm::slerp(a.rotation, b.rotation, t),
          glm::mix(a.scale, b.scale, t)};
}

}  // namespace eng
