// Audiomanger: the level scene's jingles.
#pragma once

#include "engine/scene/behaviour.h"

class Audiomanger : public eng::Behaviour {
 public:
  static inline eng::Ref<Audiomanger> Obj;
  void Levelcompletesound() {}
  void Levelfailsound() {}
};
