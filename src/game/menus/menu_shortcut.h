// MenuShortcut: until the menu's carousels exist, the menu's one way on is the newest open level of
// the campaign: its PLAY button, or straight away after a level's "Next".
#pragma once

#include "engine/scene/behaviour.h"

class MenuShortcut : public eng::Behaviour {
 public:
  /// Levels that each world has so far; the newest open level is held within them.
  std::vector<int> levelsPerWorld;
  /// Pop-ups that keep the menu where it is while they show (the rating).
  std::vector<eng::Ref<eng::Object>> holdWhileShown;

  /// The world and 0-based level that the newest open level is.
  std::pair<int, int> newestOpenLevel() const;
  /// Chooses the newest open level and loads it, as a tap on its tile would.
  void goOn();

 protected:
  void onStart() override;

 private:
  static constexpr float kTitleTime = 0.6f;  // s that the title shows first
};
