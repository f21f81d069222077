// Walking the components that hear of a contact, by handle, so that none is used once gone.
#include "engine/scene/contact_relay.h"

#include <vector>

#include "engine/scene/world.h"

namespace eng {
namespace {

bool anyHears(const Object* o, Hook hook) {
  if (!o) return false;
  for (const auto& c : o->components())
    if (c->uses(hook)) return true;
  return false;
}

/// Calls the components of the collider's own object and of its body's that hear contacts.
template <class F>
void forEachListener(Object& own, Object* body, Hook hook, F&& call) {
  // Most contacts are between pieces that nobody listens to: those cost a look and no more.
  if (!anyHears(&own, hook) && (body == &own || !anyHears(body, hook))) return;
  std::vector<Ref<Object>> targets{Ref<Object>(&own)};
  if (body && body != &own) targets.emplace_back(body);
  for (auto& target : targets) {
    Object* t = target.get();
    if (!t) continue;
    std::vector<Ref<Component>> comps;
    for (const auto& c : t->components()) comps.emplace_back(c.get());
    for (auto& ref : comps)
      if (Component* c = ref.get(); c && c->uses(hook)) t->engine().guarded([&] { call(*c); });
  }
}

}  // namespace

void ContactRelay::deliver(Object& own, Object* body, bool trigger, Phase phase, const Contact2D& contact) {
  forEachListener(own, body, Hook::Contacts2D, [&](Component& c) {
    switch (phase) {
      case Phase::Enter:
        trigger ? c.onTriggerEnter2D(contact) : c.onContactEnter2D(contact);
        break;
      case Phase::Stay:
        trigger ? c.onTriggerStay2D(contact) : c.onContactStay2D(contact);
        break;
      case Phase::Exit:
        trigger ? c.onTriggerExit2D(contact) : c.onContactExit2D(contact);
        break;
    }
  });
}

void ContactRelay::deliver(Object& own, Object* body, bool trigger, Phase phase, const Contact3D& contact) {
  forEachListener(own, body, Hook::Contacts3D, [&](Component& c) {
    switch (phase) {
      case Phase::Enter:
        trigger ? c.onTriggerEnter3D(contact) : c.onContactEnter3D(contact);
        break;
      case Phase::Stay:
        trigger ? c.onTriggerStay3D(contact) : c.onContactStay3D(contact);
        break;
      case Phase::Exit:
        trigger ? c.onTriggerExit3D(contact) : c.onContactExit3D(contact);
        break;
    }
  });
}

}  // namespace eng
