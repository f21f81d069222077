// Inventory: the editor's creation of pieces, a tap on the editing area making one of the kind
// chosen on the piece panel.
#pragma once

#include "engine/scene/behaviour.h"

class Inventory : public eng::Behaviour {
 public:
  /// True while a test ride is on or a piece is selected: taps then create nothing. The editor's
  /// view keeps it.
  static inline bool IsTestingModeEnabled = false;
};
