// Behaviour's waits, kept by the engine's scheduler.
#include "engine/scene/behaviour.h"

#include "engine/scene/engine.h"
#include "engine/scene/scheduler.h"

namespace eng {

void Behaviour::run(Routine routine) { engine().scheduler().start(*this, std::move(routine)); }

void Behaviour::stopRoutines() { engine().scheduler().stopRoutines(*this); }

void Behaviour::schedule(float delay, float period, MethodKey key, std::function<void()> call) {
  Engine& e = engine();
  e.scheduler().addCall({Ref<Component>(this), key, e.time().time() + delay, period, std::move(call)});
}

void Behaviour::cancelCalls(const MethodKey& key) { engine().scheduler().cancel(*this, &key); }

bool Behaviour::hasCall(const MethodKey& key) const { return engine().scheduler().has(*this, key); }

void Behaviour::cancelAll() { engine().scheduler().cancel(*this, nullptr); }

}  // namespace eng
