// The waits of behaviours: delayed and repeated calls, and running routines, all in game time.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"

namespace eng {

class Scheduler {
 public:
  struct Call {
    Ref<Component> owner;
    MethodKey key;
    double at;
    float period;  // < 0: once
    std::function<void()> fn;
  };
  struct Running {
    Ref<Component> owner;
    Routine::Handle handle;
  };

  ~Scheduler();
  void addCall(Call call) { calls_.push_back(std::move(call)); }
  void cancel(const Component& owner, const MethodKey* key);  // key null: all of owner's calls
  bool has(const Component& owner, const MethodKey& key) const;
  /// Resumes a new routine up to its first wait and keeps it if it is not done.
  void start(Component& owner, Routine routine);
  void stopRoutines(const Component& owner);
  /// Runs the calls and routines that are due at game time `now` (real time `real`).
  void update(double now, double real);
  void clear();

 private:
  bool resume(Running& r);
  std::vector<Call> calls_;
  // A routine that stops itself (by deactivating its own object) is destroyed once it yields.
  Routine::Handle current_;
  bool currentStopped_ = false;
  std::vector<Running> routines_;
};

}  // namespace eng
