// Behaviour's waits, kept by the engine's scheduler.
#include "engine/scene/behaviour.h"

#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace eng {

void Behaviour::run(Routine routine) { World::current().scheduler().start(*this, std::move(routine)); }

void Behaviour::stopRoutines() { World::current().scheduler().stopRoutines(*this); }

void Behaviour::schedule(float delay, float period, MethodKey key, std::function<void()> call) {
  World& e = World::current();
  // The due time is absolute: a delay of 2 s asked for at 10 s falls due at 12 s. A single call
  // comes here with a period of -1. The handle lets the scheduler notice that the component is
  // gone.
  e.scheduler().addCall({Ref<Component>(this), key, e.time().time() + delay, period, std::move(call)});
}

void Behaviour::cancelCalls(const MethodKey& key) { World::current().scheduler().cancel(*this, &key); }

bool Behaviour::hasCall(const MethodKey& key) const { return World::current().scheduler().has(*this, key); }

// A null key stands for all of this behaviour's calls, whatever their method.
void Behaviour::cancelAll() { World::current().scheduler().cancel(*this, nullptr); }

}  // namespace eng
