// A button's states: at rest, under the mouse, held down; a click when the finger comes up on it.
#include "engine/ui/button.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace eng::ui {
namespace {

constexpr float kHoverScale = 1.04f;
constexpr float kPressedScale = 0.94f;
constexpr vec4 kHoverTint{1.08f, 1.08f, 1.08f, 1};
constexpr vec4 kPressedTint{0.82f, 0.82f, 0.86f, 1};

}  // namespace

void Button::onStart() {
  if (!keys.empty()) object().engine().input().bindKeys(object(), keys);
  showState();
}

void Button::onDisable() {
  let();
  hovered_ = false;
  // Switched off, it shows as it does while not interactable, until switched on again.
  displayScale = 1;
  subtreeTint = disabledTint;
}

void Button::onEnable() { showState(); }

void Button::let() {
  if (!pressed_) return;
  pressed_ = false;
  onRelease(object());
}

void Button::showState() {
  if (!interactable) {
    displayScale = 1;
    subtreeTint = disabledTint;
  } else if (pressed_) {
    displayScale = kPressedScale;
    subtreeTint = kPressedTint;
  } else if (hovered_) {
    displayScale = kHoverScale;
    subtreeTint = kHoverTint;
  } else {
    displayScale = 1;
    subtreeTint = vec4(1);
  }
  if (Object* mark = chosenMark.get(); mark && mark->activeSelf() == interactable)
    mark->setActive(!interactable);
}

void Button::click() {
  if (!interactable || !isActiveAndEnabled()) return;
  if (anyClick) anyClick(*this);
  onClick(object());
}

void Button::pointerDown(const Pointer&) {
  pressed_ = interactable;
  showState();
  if (pressed_) onPress(object());
}

void Button::pointerUp(const Pointer&, bool inside) {
  const bool was = pressed_;
  let();
  showState();
  if (was && inside) click();
}

void Button::pointerCancel() {
  let();
  showState();
}

void Button::hoverChanged(bool hovered) {
  hovered_ = hovered;
  showState();
}

}  // namespace eng::ui
