// Toggles: a widget that flips on and off at each tap, showing its mark while on.
#pragma once

#include "engine/scene/ref.h"
#include "engine/tween/callback.h"
#include "engine/ui/widget.h"

namespace eng::ui {

class Toggle : public Widget {
 public:
  Toggle() { raycastTarget = true; }

  bool isOn() const { return on_; }
  /// Sets the state; tells `onValueChanged` when it changes and `notify` is set.
  void setIsOn(bool on, bool notify = true);
  /// Shown while on (a tick, a knob on the right).
  Ref<Object> graphic;
  Callback<bool> onValueChanged;
  bool interactable = true;

  void pointerUp(const Pointer&, bool inside) override;

 protected:
  void onStart() override { showState(); }

 private:
  void showState();
  bool on_ = false;
};

}  // namespace eng::ui
