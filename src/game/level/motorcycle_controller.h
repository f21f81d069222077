// Motorcycle_Controller: the 3D bike of the older generation; its static says that it has
// crashed.
#pragma once

#include "engine/scene/behaviour.h"

class Motorcycle_Controller : public eng::Behaviour {
 public:
  static inline bool crash = false;
};
