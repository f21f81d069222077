// Switching components on and off, and answering messages by name.
#include "engine/scene/component.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace eng {

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  // Stored before the engine hears of it, because the hooks it runs may ask for the new state.
  // Setting the same value again runs no hook.
  enabled_ = on;
  object_->engine().componentEnabled(*this, on);
}

void Component::rest(Hook hook) { object_->engine().componentRests(*this, hook, true); }

void Component::wake(Hook hook) { object_->engine().componentRests(*this, hook, false); }

bool Component::isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy(); }

// A component without a dispatch function answers false to each message.
bool Component::receive(std::string_view message, const MessageArg& arg) {
  return dispatch_ && dispatch_(*this, message, arg);
}

}  // namespace eng
