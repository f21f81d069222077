// MenuShortcut: until the menu's carousels exist, the menu goes straight on to the newest open level
// of the campaign.
#pragma once

#include "engine/scene/behaviour.h"

class MenuShortcut : public eng::Behaviour {
 public:
  /// Levels that each world has so far; the newest open level is held within them.
  std::vector<int> levelsPerWorld;

  /// The world and 0-based level that the newest open level is.
  std::pair<int, int> newestOpenLevel() const;

 protected:
  void onStart() override;
};
