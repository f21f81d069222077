// Presses on colliders: a finger that goes down on a collider tells its object, through the
// topmost camera that sees it.
#pragma once

#include "engine/maths/pose.h"

namespace eng {

class World;
class Object;

class PointerRouter {
 public:
  static void route(World& engine);
  /// Where an object stands on the screen (pixels, y from the bottom) through the topmost camera
  /// that draws its layer; false when no camera shows it on the screen.
  static bool screenPointOf(World& engine, Object& object, vec2& at);
};

}  // namespace eng
