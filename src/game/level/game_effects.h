// GameEffectsControler: the level scene's holder of effect templates: the celebration at the finish
// and the star effect that coin pick-ups move.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

class GameEffectsControler : public eng::Behaviour {
 public:
  static inline eng::Ref<GameEffectsControler> instance;
  /// Celebration effect templates; entry 0 is made at the finish.
  std::vector<std::string> particleSystems;
  eng::Ref<eng::Object> stareffparent;

 protected:
  void onCreate() override { instance = this; }
};
