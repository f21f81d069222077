// Tweens: moves, turns, scales, fades and values over game time, with easing and loops.
#pragma once

namespace eng {

class Object;

class Tweens {
 public:
  /// Advances every tween; `dt` is the frame's game time, `realDt` its unscaled time.
  void update(float dt, float realDt);
  /// Stops the tweens on an object that is deactivated or destroyed.
  void stopOn(Object& object);
};

}  // namespace eng
