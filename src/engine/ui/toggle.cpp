// A toggle flips when a finger comes up on it.
#include "engine/ui/toggle.h"

#include "engine/scene/object.h"
#include "engine/ui/button.h"

namespace eng::ui {

void Toggle::setIsOn(bool on, bool notify) {
  const bool changed = on != on_;
  on_ = on;
  showState();
  if (changed && notify) onValueChanged(object(), on_);
}

void Toggle::showState() {
  if (Object* g = graphic.get()) g->setActive(on_);
}

void Toggle::pointerUp(const Pointer&, bool inside) {
  if (!inside || !interactable) return;
  setIsOn(!on_);
}

}  // namespace eng::ui
