// CreateLevelButtons_TW: the older level list's buttons; its statics count the levels of a world.
#pragma once

class CreateLevelButtons_TW {
 public:
  static inline int totalLevelsInGame = 15;
  static inline int totalLevelsInGameW1 = 15;
  static inline int totalLevelsInGameW2 = 15;
};
