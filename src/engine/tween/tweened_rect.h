// A rectangle of an immediate-mode screen that slides to new places over game time.
#pragma once

#include <optional>
#include <vector>

#include "engine/maths/pose.h"
#include "engine/tween/ease.h"

namespace eng {

/// x, y, width and height in pixels from the top left. A slide that begins takes over from
/// wherever the rectangle is then, so a slide-out may cut a slide-in short. Slides count game time
/// on the running engine's clock.
class TweenedRect {
 public:
  TweenedRect() = default;
  explicit TweenedRect(vec4 rect) : rest_(rect) {}

  /// Slides the corner to `corner` in `seconds`, starting `delay` seconds from now.
  void moveTo(vec2 corner, float seconds, Ease ease = Ease::OutQuad, float delay = 0);
  /// Puts the rectangle at `rect` at once, ending every slide.
  void set(vec4 rect);
  /// The rectangle now.
  vec4 rect() const;

 private:
  struct Slide {
    vec2 to;
    double start;  // game time, s
    float seconds;
    Ease ease;
  };
  vec2 cornerAt(const Slide& slide, vec2 from, double now) const;
  void catchUp(double now) const;

  // A slide that has begun and what it began from; those still to come, in order of start.
  mutable vec4 rest_{0};
  mutable std::optional<Slide> current_;
  mutable vec2 from_{0};
  mutable std::vector<Slide> coming_;
};

}  // namespace eng
