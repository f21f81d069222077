// The touch controls' visibility and press feedback.
#pragma once

#include <memory>

#include "engine/scene/behaviour.h"

/// On a touch control: shown or hidden by the joystick mode, grown while pressed.
class JoyStickTest : public eng::Behaviour {
 public:
  static inline bool joystickActivated = false;
  bool isJouStick = false;
  bool isNone = false;

  static constexpr float kPressedScale = 1.5f;
  static constexpr float kReleasedScale = 1.3f;
  /// A held button turns the action colour: its first tinted child takes it while pressed.
  static constexpr eng::vec4 kHeldTint{1.0f, 0.788f, 0.094f, 1.0f};

 protected:
  void onCreate() override;
  void onPress(const eng::Pointer&) override;
  void onRelease(const eng::Pointer&) override;

 private:
  void tint(eng::vec4 colour);
};
