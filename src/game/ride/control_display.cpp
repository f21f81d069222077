// The touch controls' visibility by mode and their press feedback.
#include "game/ride/control_display.h"

#include "engine/scene/object.h"

void JoyStickTest::onCreate() {
  if (!isNone) object().setActive(isJouStick == joystickActivated);
}

void JoyStickTest::onPress(const eng::Pointer&) {
  if (!isJouStick) object().setLocalScale(eng::vec3(kPressedScale));
}

void JoyStickTest::onRelease(const eng::Pointer&) {
  if (!isJouStick) object().setLocalScale(eng::vec3(kReleasedScale));
}
