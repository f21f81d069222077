// InventoryList: the editor's panel of piece buttons, and the table of the 22 pieces, whose names
// are the vocabulary of the level text.
#pragma once

#include <array>
#include <string_view>

#include "engine/scene/behaviour.h"

class InventoryList : public eng::Behaviour {
 public:
  /// The pieces in button order; each is the packaged template "OBJECTS/" + its name.
  static constexpr std::array<std::string_view, 22> objectNames{
      "Long1",      "Long2",     "Long3",     "Up1",       "Up2",       "Up4",       "Pipe1",
      "Pipe2",      "SavePoint", "Bomb1",     "Chain1",    "train bogi", "Ramp10",   "Ramp2",
      "Container1", "AnimType2", "AnimType1", "AnimType5", "AnimType4", "AnimType6", "BalancingTrack",
      "FallingTrack"};
  static constexpr std::string_view kTemplateFolder = "OBJECTS/";
  /// The panel is slid down, open.
  static inline bool isOpen = false;
};
