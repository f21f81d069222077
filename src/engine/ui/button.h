// Buttons: a widget that answers a tap with a call, grows under the mouse and sinks when pressed.
#pragma once

#include <functional>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/ref.h"
#include "engine/tween/callback.h"
#include "engine/ui/widget.h"

namespace eng::ui {

class Button : public Widget {
 public:
  Button() { raycastTarget = true; }

  Callback<> onClick;
  /// For a button that acts while it is held (a zoom): told as the finger goes down on it, and as
  /// it comes up again, wherever that is, or is taken from it.
  Callback<> onPress, onRelease;
  bool interactable = true;
  /// What it and its children are tinted by while not interactable: greyed by default.
  vec4 disabledTint{0.55f, 0.55f, 0.6f, 1};
  /// Shown while it is not interactable: in a choice among buttons, the one chosen takes no tap
  /// and shows this mark of it.
  Ref<Object> chosenMark;
  /// Keys that stand for a finger on it while it shows (Enter on a page's main button).
  std::vector<Key> keys;

  /// Told of every click of every button, for the interface's click sound.
  static inline std::function<void(const Button&)> anyClick;

  bool pressed() const { return pressed_; }
  bool hovered() const { return hovered_; }
  /// Clicks it as a tap would.
  void click();

  void pointerDown(const Pointer&) override;
  void pointerUp(const Pointer&, bool inside) override;
  void pointerCancel() override;
  void hoverChanged(bool hovered) override;

 protected:
  void onStart() override;
  /// A button that code makes (un)interactable shows so in the same frame.
  void onFrame() override { showState(); }
  void onEnable() override;
  void onDisable() override;

 private:
  void showState();
  void let();
  bool pressed_ = false, hovered_ = false;
};

}  // namespace eng::ui
