// LevelFinishTrigger: the finish line. The campaign bike's body entering it completes the level.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/event.h"

class LevelFinishTrigger : public eng::Behaviour {
 public:
  /// The finish line of the level editor's tutorial: it only advances the tutorial.
  bool isEditor = false;
  /// Raised as the bike's body crosses the tutorial's finish line; the tutorial, which builds on
  /// the level's classes, listens.
  static inline eng::Event<> tutorialFinished;

 protected:
  void onTriggerEnter2D(const eng::Contact2D& contact) override;
};
