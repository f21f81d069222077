// Routines: C++20 coroutines that wait in game time and stop with the component that owns them.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/scene/ref.h"

namespace eng {

/// What a suspended routine waits for.
struct Wake {
  enum Kind { NextFrame, GameTime, RealTime, Condition } kind = NextFrame;
  double at = 0;                    // for GameTime and RealTime
  std::function<bool()> condition;  // for Condition
};

/// A coroutine that the engine resumes over frames: `Routine AddBForce() { co_await wait(0.02f); }`.
/// A member routine remembers its object, and dies if that dies first.
class Routine {
 public:
  struct promise_type {
    Wake wake;
    std::weak_ptr<Life> self;  // the component whose member this is, when it is one
    bool hasSelf = false;

    promise_type() = default;
    // A member routine is given its object first; a free routine its first argument.
    template <class C, class... A>
    explicit promise_type(C& owner, A&&...) {
      if constexpr (std::is_base_of_v<Tracked, std::remove_cvref_t<C>>) {
        self = owner.life();
        hasSelf = true;
      }
    }

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() { destroy(); }

  bool done() const { return !handle_ || handle_.done(); }
  Handle handle() const { return handle_; }
  Handle release() { return std::exchange(handle_, {}); }

 private:
  void destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

/// The awaitable behind wait(), waitRealtime(), nextFrame() and waitUntil().
struct WakeAwaiter {
  Wake wake;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept { h.promise().wake = std::move(wake); }
  void await_resume() const noexcept {}
};

/// Waits `seconds` of game time: it resumes in the first frame at or past that time.
WakeAwaiter wait(float seconds);
/// Waits `seconds` of real time, whatever the time scale.
WakeAwaiter waitRealtime(float seconds);
WakeAwaiter nextFrame();
WakeAwaiter waitUntil(std::function<bool()> condition);

}  // namespace eng
