// Menu_Tarnwick: the campaign menu's flags that the ride reads.
#pragma once

class Menu_Tarnwick {
 public:
  /// The one-against-one race mode; the menus never switch it on.
  static inline bool IsMultiPlayer = false;
  /// The follow camera's crash zoom: set by a crash, cleared by the bike's first frame.
  static inline bool goingtoFail = false;
};
