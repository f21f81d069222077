// LevelFinishTrigger: the finish line. The campaign bike's body entering it completes the level.
#pragma once

#include "engine/scene/behaviour.h"

class LevelFinishTrigger : public eng::Behaviour {
 public:
  /// The finish line of the level editor's tutorial: it only advances the tutorial.
  bool isEditor = false;

 protected:
  void onTriggerEnter2D(const eng::Contact2D& contact) override;
};
