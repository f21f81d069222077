// Path objects: their registration with the engine's tweens, and their points in the world.
#include "engine/tween/tween_path.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"

namespace eng {

std::vector<vec3> TweenPath::worldPoints() const {
  const Pose& pose = object().world();
  std::vector<vec3> world;
  world.reserve(points_.size());
  for (vec3 p : points_) world.push_back(pose.apply(p));
  return world;
}

void TweenPath::onEnable() { object().engine().tweens().addPath(*this); }
void TweenPath::onDisable() { object().engine().tweens().removePath(*this); }

}  // namespace eng
