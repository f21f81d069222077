// LevelSelection_Tarnwick: the older 2D level list; its static is the 1-based level it last chose.
#pragma once

class LevelSelection_Tarnwick {
 public:
  /// Written when a tile of the 2D list is centred and by the daily challenge; the 3D carousel
  /// doesn't write it.
  static inline int SelectedLevel = 0;
};
