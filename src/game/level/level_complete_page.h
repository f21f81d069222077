// LevelComplte_Tarnwick: the level-complete page; its static counts the stars of the attempt.
#pragma once

class LevelComplte_Tarnwick {
 public:
  /// 3 minus the final failures since the menu last started, never less than 1.
  static inline int StarCount = 3;
};
