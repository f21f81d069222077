// Static multicast events ("level failed", "coins updated"): handlers subscribe with their owner,
// and a handler whose owner is gone is dropped rather than called.
#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/ref.h"

namespace eng {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  /// Subscribes `method` of `owner`; subscribing the same pair twice adds it twice, as the old
  /// events did, so pair each subscribe with an unsubscribe.
  template <class C>
  void subscribe(C& owner, void (C::*method)(Args...)) {
    handlers_.push_back(
        {owner.life(), &owner, keyOf(method), [&owner, method](Args... a) { (owner.*method)(a...); }});
  }
  template <class C>
  void unsubscribe(C& owner, void (C::*method)(Args...)) {
    // A dead owner's entry may share the address of a new owner made where it was: it goes
    // first, so that the live entry is the one that is removed.
    dropDead();
    const auto key = keyOf(method);
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
      if (it->owner == &owner && it->key == key) {
        handlers_.erase(it);
        return;
      }
    }
  }
  /// Calls every live handler, in the order they subscribed.
  void raise(Args... args) {
    auto snapshot = handlers_;
    for (auto& h : snapshot) {
      auto life = h.life.lock();
      if (life && life->alive) h.call(args...);
    }
    dropDead();
  }
  std::size_t size() const { return handlers_.size(); }
  void clear() { handlers_.clear(); }

 private:
  using Key = std::vector<unsigned char>;
  void dropDead() {
    std::erase_if(handlers_, [](const Entry& h) {
      auto life = h.life.lock();
      return !life || !life->alive;
    });
  }
  template <class M>
  static Key keyOf(M method) {
    Key k(sizeof(method));
    std::memcpy(k.data(), &method, sizeof(method));
    return k;
  }
  struct Entry {
    std::weak_ptr<Life> life;
    const void* owner;
    Key key;
    Handler call;
  };
  std::vector<Entry> handlers_;
};

}  // namespace eng
