// The HUD of the scenes ridden outside the campaign, the editor's test ride among them: the pause
// button and page (pausing the editor saves its level), the finish clip, and the HUD's restart.
#pragma once

#include "engine/maths/pose.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/event.h"
#include "engine/scene/messages.h"
#include "game/services/back_stack.h"

class Editortarget : public eng::Behaviour {
 public:
  /// The scene is paused; the editor's view, zoom and camera stop reacting while it is.
  static inline bool ispaused = false;
  /// Raised as the pause page opens; the editor keeps its level then.
  static inline eng::Event<> gamePaused;
  static constexpr float kFirstCheck = 1;     // s from the first frame to the pause button's first check
  static constexpr float kCheckEvery = 0.4f;  // s between its checks
  static constexpr float kButtonLift = 10;    // units that MovePauseBtnDown lifts the button

  eng::Ref<eng::Object> PauseObject;
  eng::Ref<eng::Object> pauseBtn;
  eng::vec3 pauseOrgPos{0};

  void ShowPauseButton();
  void PauseGame();
  void continueGame();
  void GoHome();
  void moreGames();
  void Pause();
  void MovePauseBtnDown();
  void BackToPlace();
  void Changeclip();
  void clickcontrol(float, float) {}

  static inline const eng::Messages<Editortarget> messages{{"Changeclip", &Editortarget::Changeclip}};

 protected:
  void onStart() override;
  void onEnable() override;
  void onDisable() override;

 private:
  /// The back key: it pauses the ride or the editing, and on the pause page it resumes.
  void back();
  BackEntry backEntry_;
};

/// Restarts the legacy HUD's countdown in the user-level scene, and clears the rider's user-level
/// completion, on its first frame.
class TimerScript : public eng::Behaviour {
 protected:
  void onStart() override;
};
