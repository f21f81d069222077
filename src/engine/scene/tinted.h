// Anything drawn with a colour that fades and colour tweens may change: meshes, sprites, widgets.
#pragma once

#include "engine/maths/pose.h"

namespace eng {

/// Implemented by components beside Component (multiple inheritance), so that a fade finds them
/// with object.get<Tinted>().
class Tinted {
 public:
  virtual ~Tinted() = default;
  virtual vec4 tint() const = 0;
  virtual void setTint(vec4 rgba) = 0;
};

}  // namespace eng
