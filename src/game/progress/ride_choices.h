// The bike and the outfit that the upgrade shop chose for the rides to come: the shop and its
// preview set them, and the level's bike display wears them.
#pragma once

struct RideChoices {
  // The choices of the upgrade page, 1-based; not stored.
  static inline int current_bike = 1;
  static inline int current_jacket = 1;
  static inline int current_pant = 1;
  static inline int current_helmet = 1;
};
