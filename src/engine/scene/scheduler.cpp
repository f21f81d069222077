// Delayed calls and routines, resumed once a frame in the order they were made.
#include "engine/scene/scheduler.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace eng {

// Lets a fault leave the handle's resume(), so it reaches whoever called Scheduler::resume; in
// update() that is World::guarded. The routine then counts as done, and its frame can still be
// destroyed.
void Routine::promise_type::unhandled_exception() { throw; }

// The deadline is fixed when wait() is called: at game time 10, wait(0.5f) gives 10.5.
WakeAwaiter wait(float seconds) { return {{Wake::GameTime, World::current().time().time() + seconds, {}}}; }
WakeAwaiter waitRealtime(float seconds) {
  return {{Wake::RealTime, World::current().time().realtime() + seconds, {}}};
}
WakeAwaiter nextFrame() { return {{Wake::NextFrame, 0, {}}}; }
WakeAwaiter waitUntil(std::function<bool()> condition) {
  return {{Wake::Condition, 0, std::move(condition)}};
}

Scheduler::~Scheduler() { clear(); }

void Scheduler::clear() {
  // start() took these frames out of their Routine, so nothing else destroys them.
  for (auto& r : routines_)
    if (r.handle) r.handle.destroy();
  routines_.clear();
  calls_.clear();
}

void Scheduler::cancel(const Component& owner, const MethodKey* key) {
  std::erase_if(calls_, [&](const Call& c) { return c.owner.get() == &owner && (!key || c.key == *key); });
}

bool Scheduler::has(const Component& owner, const MethodKey& key) const {
  for (const auto& c : calls_)
    if (c.owner.get() == &owner && c.key == key && c.fn) return true;
  return false;
}

// A routine is created suspended; its first stretch runs here, within the caller's own step.
void Scheduler::start(Component& owner, Routine routine) {
  Running r{Ref<Component>(owner), routine.release()};
  if (!r.handle) return;
  if (resume(r)) {
    routines_.push_back(r);
  } else {
    r.handle.destroy();
  }
}

void Scheduler::stopRoutines(const Component& owner) {
  for (auto& r : routines_) {
    if (!r.handle || r.owner.get() != &owner) continue;
    // A coroutine may not be destroyed while it runs, so this one is only marked; resume() then
    // returns false and its caller destroys it.
    if (r.handle == current_) {
      currentStopped_ = true;
      continue;
    }
    r.handle.destroy();
    // Emptied, not erased, so that the places update() is counting through do not shift.
    r.handle = {};
  }
}

// Returns whether the routine is still waiting.
bool Scheduler::resume(Running& r) {
  auto& promise = r.handle.promise();
  if (promise.hasSelf) {
    auto self = promise.self.lock();
    if (!self || !self->alive) return false;
  }
  struct Nest {  // restores the outer routine's state, even when this one faults
    Scheduler& s;
    Routine::Handle outer;
    bool outerStopped;
    ~Nest() {
      s.current_ = outer;
      s.currentStopped_ = outerStopped;
    }
  } nest{*this, std::exchange(current_, r.handle), std::exchange(currentStopped_, false)};
  r.handle.resume();
  // Read before `nest` puts the outer routine's flag back.
  return !currentStopped_ && !r.handle.done();
}

void Scheduler::update(double now, double real) {
  // Calls made during this update wait for the next frame, as do routines started by them.
  const size_t callCount = calls_.size();
  for (size_t i = 0; i < callCount && i < calls_.size(); ++i) {
    Call& c = calls_[i];
    // The margin absorbs rounding: a call due at 0.1 + 0.2 = 0.30000000000000004 still runs at
    // 0.3.
    if (!c.fn || c.at > now + 1e-9) continue;
    if (!c.owner) {
      c.fn = nullptr;
      continue;
    }
    // A copy, because the call may add others and move the vector's storage; `c` is not touched
    // after it runs.
    auto fn = c.fn;
    if (c.period >= 0) {
      // Counted from the deadline, not from now, so lateness does not add up: due at 2.0 with
      // period 0.5 and run at 2.01, it is next due at 2.5.
      c.at += c.period > 0 ? c.period : Time::kFrame;
    } else {
      c.fn = nullptr;
    }
    World::current().guarded(fn);
  }
  std::erase_if(calls_, [](const Call& c) { return !c.fn || !c.owner; });

  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    Running r = routines_[i];
    if (!r.handle) continue;
    Component* owner = r.owner.get();
    // An inactive object ends its routines; they are not paused.
    bool keep = owner && owner->object().activeInHierarchy();
    if (keep) {
      const Wake& w = r.handle.promise().wake;
      bool due = w.kind == Wake::NextFrame || (w.kind == Wake::GameTime && now + 1e-9 >= w.at) ||
                 (w.kind == Wake::RealTime && real + 1e-9 >= w.at) ||
                 (w.kind == Wake::Condition && w.condition && w.condition());
      if (due) {
        // Stays false if the routine faults, so a faulted routine is dropped.
        bool waiting = false;
        World::current().guarded([&] { waiting = resume(r); });
        keep = waiting;
      }
    }
    if (!keep && routines_[i].handle) {
      routines_[i].handle.destroy();
      routines_[i].handle = {};
    }
  }
  std::erase_if(routines_, [](const Running& r) { return !r.handle; });
}

}  // namespace eng
