// The main-thread queue: producers append under a short lock; the main thread runs each entry
// with no lock held, so an entry may queue more.
#include "game/services/main_thread.h"

#include <exception>
#include <utility>

#include <spdlog/spdlog.h>

#include "engine/frame/engine.h"

namespace {

/// Takes the first entry of `list` under `lock`, so that it runs with no lock held.
template <class T>
bool takeFirst(std::mutex& lock, std::deque<T>& list, T& entry) {
  std::lock_guard hold(lock);
  if (list.empty()) return false;
  entry = std::move(list.front());
  list.pop_front();
  return true;
}

/// A failing entry is logged (or fails a test); it is already off the queue, so the rest still run.
template <class F>
void runEntry(F&& run) {
  try {
    eng::engine().guarded(run);
  } catch (const eng::Fault&) {
    throw;
  } catch (const std::exception& e) {
    spdlog::error("a call queued for the main thread failed: {}", e.what());
  }
}

}  // namespace

void MainThread::Call(Func func) {
  std::lock_guard hold(functionsLock);
  functions.push_back(std::move(func));
}

void MainThread::Call(Function func, std::any parameter) {
  std::lock_guard hold(callsLock);
  calls.push_back({std::move(func), std::move(parameter)});
}

void MainThread::onStart() {
  // Whatever an earlier run left queued belongs to objects that are gone.
  {
    std::lock_guard hold(callsLock);
    calls.clear();
  }
  {
    std::lock_guard hold(functionsLock);
    functions.clear();
  }
  run(Executer());
}

eng::Routine MainThread::Executer() {
  for (;;) {
    co_await eng::wait(kPeriod);
    drain();
  }
}

void MainThread::drain() {
  CallInfo call;
  while (takeFirst(callsLock, calls, call)) runEntry([&] { call.Execute(); });
  Func func;
  while (takeFirst(functionsLock, functions, func)) runEntry([&] { func(); });
}
