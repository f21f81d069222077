// Behaviour: a component that waits. It runs routines and calls its own methods after a delay.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <typeinfo>

#include "engine/maths/pose.h"
#include "engine/scene/component.h"
#include "engine/scene/messages.h"
#include "engine/scene/routine.h"

namespace eng {

/// Identifies a member function so that its delayed calls can be found and cancelled.
struct MethodKey {
  const std::type_info* type = nullptr;
  std::array<unsigned char, 16> bytes{};
  bool operator==(const MethodKey& o) const { return *type == *o.type && bytes == o.bytes; }

  template <class C>
  static MethodKey of(void (C::*method)()) {
    static_assert(sizeof(method) <= 16);
    MethodKey key{&typeid(C), {}};
    std::memcpy(key.bytes.data(), &method, sizeof(method));
    return key;
  }
};

class Behaviour : public Component {
 public:
  /// Starts a routine owned by this behaviour: it runs at once up to its first wait, and stops
  /// when this object is deactivated or destroyed.
  void run(Routine routine);
  /// Stops every routine that this behaviour owns.
  void stopRoutines();

 protected:
  /// Calls `method` on this behaviour after `seconds` of game time. The call comes even while
  /// the object is inactive, and dies with it.
  template <class C>
  void after(float seconds, void (C::*method)()) {
    schedule(seconds, -1, MethodKey::of(method), [this, method] { (static_cast<C*>(this)->*method)(); });
  }
  /// Calls `method` after `first` seconds and then every `period` seconds.
  template <class C>
  void every(float first, float period, void (C::*method)()) {
    schedule(first, period, MethodKey::of(method), [this, method] { (static_cast<C*>(this)->*method)(); });
  }
  template <class C>
  void cancel(void (C::*method)()) {
    cancelCalls(MethodKey::of(method));
  }
  template <class C>
  bool isWaiting(void (C::*method)()) const {
    return hasCall(MethodKey::of(method));
  }
  void cancelAll();

 private:
  void schedule(float delay, float period, MethodKey key, std::function<void()> call);
  void cancelCalls(const MethodKey& key);
  bool hasCall(const MethodKey& key) const;
};

}  // namespace eng
