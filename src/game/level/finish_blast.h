// Finishblast: the finish line of the scenes ridden with the 3D bike; its static says that the
// ride has finished.
#pragma once

#include "engine/scene/behaviour.h"

class Finishblast : public eng::Behaviour {
 public:
  static inline bool isfinished = false;
};
