// Walking the components that hear of a contact, by handle, so that none is used once gone.
#include "engine/scene/contact_relay.h"

#include <vector>

#include "engine/scene/world.h"

namespace eng {
namespace {

template <class F>
void forEachListener(Object& own, Object* body, F&& call) {
  std::vector<Ref<Object>> targets{Ref<Object>(&own)};
  if (body && body != &own) targets.emplace_back(body);
  for (auto& target : targets) {
    Object* t = target.get();
    if (!t) continue;
    std::vector<Ref<Component>> comps;
    for (const auto& c : t->components()) comps.emplace_back(c.get());
    for (auto& ref : comps)
      if (Component* c = ref.get()) t->engine().guarded([&] { call(*c); });
  }
}

}  // namespace

void ContactRelay::deliver(Object& own, Object* body, bool trigger, Phase phase, const Contact2D& contact) {
  forEachListener(own, body, [&](Component& c) {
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
  forEachListener(own, body, [&](Component& c) {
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
