// Positions, rotations and the game's angle conventions (degrees, left-handed, y up).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

using glm::mat4;
using glm::quat;
using glm::vec2;
using glm::vec3;
using glm::vec4;

constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2 * kPi;
constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

/// An Euler rotation in degrees: z about the z axis, then x about x, then y about y.
quat euler(vec3 degrees);
inline quat euler(float x, float y, float z) { return euler(vec3(x, y, z)); }
/// The inverse of euler(): each angle in 0..360.
vec3 eulerAngles(quat q);

/// Interpolates with t limited to 0..1.
inline float lerp(float a, float b, float t) { return a + (b - a) * glm::clamp(t, 0.0f, 1.0f); }
inline vec3 lerp(vec3 a, vec3 b, float t) { return a + (b - a) * glm::clamp(t, 0.0f, 1.0f); }
/// Interpolates angles in degrees along the shorter arc.
float lerpAngle(float a, float b, float t);
/// An angle folded into 0..360.
float wrapDegrees(float degrees);

/// The shortest rotation that turns unit vector `from` onto unit vector `to`.
quat fromTo(vec3 from, vec3 to);

/// The rotation whose +z looks along `forward`, with +y as close to `up` as it can be.
quat lookRotation(vec3 forward, vec3 up = vec3(0, 1, 0));

/// A position, rotation and scale; composes parent * child.
struct Pose {
  vec3 position{0};
  quat rotation{1, 0, 0, 0};
  vec3 scale{1};

  mat4 matrix() const;
  vec3 apply(vec3 point) const { return position + rotation * (scale * point); }
  Pose operator*(const Pose& child) const;
  Pose inverse() const;
  static Pose between(const Pose& a, const Pose& b, float t);
};

}  // namespace eng
