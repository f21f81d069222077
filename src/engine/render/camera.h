// Cameras: perspective or orthographic views, their screen rectangles, and rays through the screen.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/maths/pose.h"
#include "engine/scene/component.h"

namespace eng {

/// A ray in world space.
struct Ray {
  vec3 origin{0};
  vec3 direction{0, 0, 1};
};

class Camera : public Component {
 public:
  enum class Clear { Sky, Colour, DepthOnly, Nothing };

  bool orthographic = false;
  float fieldOfView = 60;      // degrees, vertical
  float orthographicSize = 5;  // half the view's height in world units
  float nearPlane = 0.3f;
  float farPlane = 1000;
  /// Cameras draw in ascending depth; the topmost (highest) one takes presses first.
  float depth = 0;
  std::uint32_t cullingMask = ~0u;  // object layers that this camera sees
  Clear clear = Clear::Sky;
  vec4 clearColour{0, 0, 0, 1};
  /// The part of the screen it draws to, in screen fractions (x, y from the bottom left, w, h).
  vec4 viewport{0, 0, 1, 1};

  /// The logical screen this camera draws on (1280 x 720 unless the engine says otherwise).
  vec2 screenSize() const;
  mat4 view() const;
  mat4 projection() const;
  /// The height in world units that the view holds at `distance` along it.
  float viewHeightAt(float distance) const;
  /// A world point to screen pixels (y from the bottom) and its depth along the view; none when
  /// it is behind the camera.
  std::optional<vec3> worldToScreen(vec3 world) const;
  /// The ray from the camera through a screen point (pixels, y from the bottom).
  Ray screenPointToRay(vec2 screen) const;
  bool sees(int layer) const { return (cullingMask >> (layer & 31)) & 1u; }
};

}  // namespace eng
