// LevelsManager: builds the chosen level of the chosen world when the level scene is created,
// with that world's sky and background.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

class LevelsManager : public eng::Behaviour {
 public:
  /// The 0-based level within the selected world (0..14) of the campaign level to build.
  static inline int levelToLoad = 0;

  /// Each world's sky and background templates, index world - 1.
  std::vector<std::string> WorldSky, Levels_Bg;
  /// The level templates of worlds 1 to 5, index levelToLoad.
  std::vector<std::string> levels_w1, levels_w2, levels_w3, levels_w4, levels_w5;
  eng::Ref<eng::Object> gob;

  /// The absolute number 1..75 of a world's level, 0 for a world that isn't one.
  static int absoluteLevel(int world, int levelIndex);
  static std::string GetThemeFrmLvl(int) { return {}; }

 protected:
  void onCreate() override;
  void onStart() override;
};
