// Input fields: a line of text that the player types after tapping it.
#pragma once

#include <string>

#include "engine/scene/ref.h"
#include "engine/tween/callback.h"
#include "engine/ui/widget.h"

namespace eng::ui {

class Text;

class InputField : public Widget {
 public:
  InputField() { raycastTarget = true; }

  std::string text;
  /// Letters at most (0: no limit), counted as characters, not bytes.
  int characterLimit = 0;
  /// Where the typed text shows, and the hint shown while it is empty.
  Ref<Text> textComponent, placeholder;
  Callback<std::string> onValueChanged, onEndEdit;

  bool focused() const { return focused_; }
  void focus();
  /// Ends the editing, telling onEndEdit.
  void endEdit();

  void pointerUp(const Pointer&, bool inside) override;

 protected:
  void onFrame() override;
  void onDisable() override;

 private:
  void show();
  bool focused_ = false;
  float blink_ = 0;
};

}  // namespace eng::ui
