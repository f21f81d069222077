// The touch controls' visibility by mode and their press feedback.
#include "game/ride/control_display.h"

#include "engine/scene/object.h"
#include "engine/scene/tinted.h"

// isNone leaves the control as the scene set it. Otherwise joysticks show when joystickActivated
// is true and buttons when it is false.
void JoyStickTest::onCreate() {
  if (!isNone) object().setActive(isJouStick == joystickActivated);
}

void JoyStickTest::tint(eng::vec4 colour) {
  for (const auto& child : object().children())
    if (auto* t = child->get<eng::Tinted>()) {
      // Stops at the first match, so further tinted children keep their own colours.
      t->setTint(colour);
      return;
    }
}

void JoyStickTest::onPress(const eng::Pointer&) {
  if (isJouStick) return;
  object().setLocalScale(eng::vec3(kPressedScale));
  tint(kHeldTint);
}

void JoyStickTest::onRelease(const eng::Pointer&) {
  if (isJouStick) return;
  object().setLocalScale(eng::vec3(kReleasedScale));
  tint(eng::vec4(1));
}
