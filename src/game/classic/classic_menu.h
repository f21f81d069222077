// Menu: the classic menu of the older generation. Its statics hold the user level's length and
// theme, which the editor, its level text and its scenes share.
#pragma once

#include "engine/scene/behaviour.h"

class Menu : public eng::Behaviour {
 public:
  /// The user level's length: 1, 2 or 3 for 250, 500 or 1000 units; its finish stands at the
  /// scene object "Endpoint" followed by this number.
  static inline int lvldistance = 1;
  /// The user level's theme, 0 to 3.
  static inline int skyboxnumber = 0;
};
