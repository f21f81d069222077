// SelectWorld_TW: the world selection; its static names the world of the level being played.
#pragma once

class SelectWorld_TW {
 public:
  /// The world 1..5 of the campaign level being played.
  static inline int selectedWorld = 1;
};
