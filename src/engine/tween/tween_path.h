// A path object: a named line of points that move tweens can follow by the path's name.
#pragma once

#include <string>
#include <vector>

#include "engine/maths/pose.h"
#include "engine/scene/component.h"

namespace eng {

/// Registers its points under its name while it is enabled; a move tween names it in `path`, in
/// any case. The points are in this object's space, so the path travels with its object.
class TweenPath : public Component {
 public:
  TweenPath(std::string name, std::vector<vec3> points)
      : name_(std::move(name)), points_(std::move(points)) {}

  const std::string& pathName() const { return name_; }
  /// The points where they lie in the world now.
  std::vector<vec3> worldPoints() const;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  std::string name_;
  std::vector<vec3> points_;
};

}  // namespace eng
