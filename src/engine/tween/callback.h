// The calls that a tween makes as it runs and as it ends, bound to an owner they never outlive.
#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/scene/messages.h"
#include "engine/scene/ref.h"

namespace eng {

class Object;

/// Delivers a tween's call by name to `target`; a message that nobody answers is an engine fault.
void sendTweenMessage(Object& target, const std::string& name, const MessageArg& arg);

/// A call from a tween, in one of four forms:
///   {this, &Pingpong::youBlink1}   a method of a component; skipped once the component is gone
///   {this, [this] { ... }}         any call, skipped once `this` is gone (or a Ref's target)
///   [] { ... }                     owned by the tweened object itself, which it cannot outlive
///   Callback<>::message("ResetVal") a message by name to the tweened object, for names that
///                                  arrive as text
/// Two calls are equal when they have the same owner and the same method, message or lambda type,
/// so that a request repeated by the same line of code counts as the same request.
template <class... A>
class Callback {
 public:
  Callback() = default;

  template <std::derived_from<Tracked> C>
  Callback(C* owner, void (C::*method)(A...))
      : owner_(lifeOf(owner)),
        bound_(true),
        type_(&typeid(C)),
        call_([owner, method](Object&, A... args) { (owner->*method)(args...); }) {
    static_assert(sizeof(method) <= sizeof(key_));
    std::memcpy(key_.data(), &method, sizeof(method));
  }

  template <std::invocable<A...> F>
  Callback(const Tracked* owner, F fn)
      : owner_(lifeOf(owner)),
        bound_(true),
        type_(&typeid(F)),
        call_([fn = std::move(fn)](Object&, A... args) mutable { fn(args...); }) {}

  template <class C, std::invocable<A...> F>
  Callback(const Ref<C>& owner, F fn) : Callback(static_cast<const Tracked*>(owner.get()), fn) {}

  template <std::invocable<A...> F>
  Callback(F fn)
      : type_(&typeid(F)), call_([fn = std::move(fn)](Object&, A... args) mutable { fn(args...); }) {}

  static Callback message(std::string name) {
    static_assert(sizeof...(A) <= 1, "a message carries one argument at most");
    Callback c;
    c.name_ = name;
    c.call_ = [name = std::move(name)](Object& target, A... args) {
      sendTweenMessage(target, name, MessageArg{{args...}});
    };
    return c;
  }

  explicit operator bool() const { return static_cast<bool>(call_); }

  /// Makes the call for a tween on `target`, unless the owner is gone.
  void operator()(Object& target, A... args) const {
    if (!call_ || (bound_ && owner_.expired())) return;
    call_(target, args...);
  }

  bool operator==(const Callback& other) const {
    const bool sameOwner = !owner_.owner_before(other.owner_) && !other.owner_.owner_before(owner_);
    const bool sameType = type_ == other.type_ || (type_ && other.type_ && *type_ == *other.type_);
    return static_cast<bool>(call_) == static_cast<bool>(other.call_) && bound_ == other.bound_ &&
           sameOwner && sameType && key_ == other.key_ && name_ == other.name_;
  }

 private:
  static std::weak_ptr<Life> lifeOf(const Tracked* owner) {
    return owner ? std::weak_ptr<Life>(owner->life()) : std::weak_ptr<Life>();
  }

  std::weak_ptr<Life> owner_;
  bool bound_ = false;  // an owner was named: the call dies with it (a null owner never calls)
  const std::type_info* type_ = nullptr;
  std::array<unsigned char, 16> key_{};
  std::string name_;
  std::function<void(Object&, A...)> call_;
};

}  // namespace eng
