// LevelsManager: builds the chosen level of the chosen world when the level scene is created.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

class LevelsManager : public eng::Behaviour {
 public:
  /// The 0-based level within the selected world (0..14) of the campaign level to build.
  static inline int levelToLoad = 0;

  /// Template names of each world's levels, indexed [world - 1][level]; set on the scene.
  std::vector<std::vector<std::string>> levelTemplates;

 protected:
  void onCreate() override;
};
