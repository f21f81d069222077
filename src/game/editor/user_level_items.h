// The items of the user-level lists: a level created on this device, and the editing state that
// its edit button sets.
#pragma once

#include <string>

#include "engine/scene/behaviour.h"

/// An item of the created-levels list.
class prevCreated : public eng::Behaviour {
 public:
  /// True: the editor works on the stored level `overwriteLevelName`, and saves overwrite it.
  /// False: the next save draws a new id.
  static inline bool lvledit = false;
  static inline std::string overwriteLevelName;
};
