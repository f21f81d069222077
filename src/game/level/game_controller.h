// GameController: the outcome hub of a campaign level, and the level state it shares with the
// ride, the pages and the menus.
#pragma once

#include <string>

#include "engine/maths/pose.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/event.h"

class GameController : public eng::Behaviour {
 public:
  /// Raised by NotifyLevelFail; the hub of the running level handles it while enabled.
  static inline eng::Event<> levelFailEvent;
  static inline eng::Event<> levelCompleteEvent;
  /// The last save point reached; (1, 1, 1) means none.
  static inline eng::vec3 savepoint{1, 1, 1};
  static constexpr eng::vec3 kNoSavepoint{1, 1, 1};
  /// The completion latch of the level.
  static inline bool isLevelCompleted = false;
  static inline eng::vec3 lcEffectsPos{0};
  static inline eng::Ref<GameController> Instance;

  /// "Ingame", "Moregames", "Levelcomplete" or "Levelfail".
  std::string Gamestatus = "Ingame";

  /// Reports a crash: raises the level-fail event unless the level is already completed.
  static void NotifyLevelFail();
  /// Reports the finish at `position`: raises the level-complete event.
  static void NotifyLevelComplete(eng::vec3 position);

 protected:
  void onEnable() override;
  void onDisable() override;
  void onStart() override;

 private:
  static constexpr float kCompletePageDelay = 1.5f;  // s of game time after the finish
  void levelFailed();
  void levelCompleted();
  void restart();
  eng::Routine showLevelCompAnim();

  /// Offsets of the celebration along x; only the first is used.
  float zpos[6] = {3, 1.5f, 0, 3, 1.5f, 0};
};
