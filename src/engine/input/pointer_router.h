// Presses on colliders: a finger that goes down on a collider tells its object, through the
// topmost camera that sees it.
#pragma once

namespace eng {

class Engine;

class PointerRouter {
 public:
  static void route(Engine& engine);
};

}  // namespace eng
