// triggercheck: the 3D level triggers; their static is the 3D bike's respawn point.
#pragma once

#include "engine/maths/pose.h"

class triggercheck {
 public:
  /// The 3D bike's respawn point; (0, 0, 0) means none.
  static inline eng::vec3 savepos{0};
};
