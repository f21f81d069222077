// MainThread: the queue through which other threads hand their work to the main thread.
#pragma once

#include <any>
#include <deque>
#include <functional>
#include <mutex>

#include "engine/scene/behaviour.h"

/// A component on the services hub's object that runs, every 0.01 s of game time, what any thread
/// queued with Call. While the time scale is 0 the queue waits with the clock.
class MainThread : public eng::Behaviour {
 public:
  using Func = std::function<void()>;
  using Function = std::function<void(const std::any&)>;
  struct CallInfo {
    Function func;
    std::any parameter;
    void Execute() const { func(parameter); }
  };

  /// Queues `func`; callable from any thread, returns at once.
  static void Call(Func func);
  /// Queues `func(parameter)`; callable from any thread, returns at once.
  static void Call(Function func, std::any parameter);

  static constexpr float kPeriod = 0.01f;  // s of game time between passes

 protected:
  void onStart() override;

 private:
  eng::Routine Executer();
  /// One pass: every CallInfo, then every Func, including those queued while the pass runs.
  static void drain();

  static inline std::mutex callsLock, functionsLock;
  static inline std::deque<CallInfo> calls;
  static inline std::deque<Func> functions;
};
