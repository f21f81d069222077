// The base of every behaviour and engine component: its callbacks and its place on an object.
#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "engine/scene/ref.h"

namespace eng {

class Object;
class Engine;
class World;
struct Contact2D;
struct Contact3D;
struct MessageArg;
struct Pointer;

/// Hooks that a component's class may override. The first six the engine calls on every live
/// component in turn, once or more a frame or on the application's pause and quit; the last two
/// stand for the contact hooks of each dimension. Each is called only on components whose class
/// overrides it, so that the thousands of pieces that never use one cost nothing there.
enum class Hook : std::uint8_t {
  PhysicsStep,
  Frame,
  AfterFrame,
  DrawImmediate,
  ApplicationPause,
  ApplicationQuit,
  Contacts2D,  // any of the 2D contact and trigger hooks
  Contacts3D,  // any of the 3D ones
};
inline constexpr int kHookCount = 8;
/// The hooks called in turn on every live component that uses them: the engine keeps a list each.
inline constexpr int kHooksCalledInTurn = 6;

/// What an object carries. The engine calls the hooks of enabled components on active objects,
/// in the order of composition; each hook is optional.
class Component : public Tracked {
 public:
  ~Component() override = default;

  Object& object() const { return *object_; }
  bool enabled() const { return enabled_; }
  /// Switching a component off calls onDisable, and on again onEnable, when its object is active.
  void setEnabled(bool on);
  /// Enabled, on an object that is active with all its ancestors.
  bool isActiveAndEnabled() const;
  /// Whether its class overrides the hook, and so the engine calls it there.
  bool uses(Hook hook) const { return (hooks_ >> static_cast<int>(hook)) & 1u; }

  /// Called by the engine's message dispatch; classes with a `messages` table answer by name.
  bool receive(std::string_view message, const MessageArg& arg);

 protected:
  Component() = default;

  /// A component with nothing to do at a hook for a while leaves the hook's calls, so that the
  /// thousands of pieces at rest along a track cost a frame nothing, and comes back when it has
  /// work again: from this very pass when its place in the order of composition is still to
  /// come, as though it had never left. Only the hooks called in turn can be rested from.
  void rest(Hook hook);
  void wake(Hook hook);
  bool resting(Hook hook) const { return (resting_ >> static_cast<int>(hook)) & 1u; }

  virtual void onCreate() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void onStart() {}
  virtual void onPhysicsStep() {}
  virtual void onFrame() {}
  virtual void onAfterFrame() {}
  virtual void onDrawImmediate() {}
  virtual void onDestroy() {}

  virtual void onContactEnter2D(const Contact2D&) {}
  virtual void onContactStay2D(const Contact2D&) {}
  virtual void onContactExit2D(const Contact2D&) {}
  virtual void onTriggerEnter2D(const Contact2D&) {}
  virtual void onTriggerStay2D(const Contact2D&) {}
  virtual void onTriggerExit2D(const Contact2D&) {}
  virtual void onContactEnter3D(const Contact3D&) {}
  virtual void onContactStay3D(const Contact3D&) {}
  virtual void onContactExit3D(const Contact3D&) {}
  virtual void onTriggerEnter3D(const Contact3D&) {}
  virtual void onTriggerStay3D(const Contact3D&) {}
  virtual void onTriggerExit3D(const Contact3D&) {}
  /// A finger went down on, or came up from, a collider of this object.
  virtual void onPress(const Pointer&) {}
  virtual void onRelease(const Pointer&) {}

  virtual void onApplicationPause(bool /*paused*/) {}
  virtual void onApplicationQuit() {}

 private:
  friend class Object;
  friend class Engine;
  friend class World;
  friend class Physics2D;
  friend class Physics3D;
  friend class PointerRouter;
  friend class ContactRelay;
  using Dispatch = bool (*)(Component&, std::string_view, const MessageArg&);
  template <class T>
  static constexpr std::uint8_t hooksOverriddenBy();

  Object* object_ = nullptr;
  Dispatch dispatch_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  std::uint64_t composed_ = 0;  // its place in the order of composition, which starts keep
  bool enabledCalled_ = false;  // onEnable ran and onDisable has not
  std::uint8_t hooks_ = 0;      // one bit for each Hook that its class overrides
  std::uint8_t resting_ = 0;    // one bit for each hook that it rests from
  std::uint8_t unlisted_ = 0;   // one bit for each hook whose list it has left while resting
};

/// A hook that T inherits from Component unchanged has Component's type; an override names T's
/// class (or a base between). The probe derives from T so that it may name the protected hooks.
template <class T>
constexpr std::uint8_t Component::hooksOverriddenBy() {
  struct Probe : T {
    static constexpr std::uint8_t hooks() {
      using Plain = void (Component::*)();
      using Flag = void (Component::*)(bool);
      using Touch2D = void (Component::*)(const Contact2D&);
      using Touch3D = void (Component::*)(const Contact3D&);
      const bool overrides[kHookCount] = {
          !std::is_same_v<decltype(&Probe::onPhysicsStep), Plain>,
          !std::is_same_v<decltype(&Probe::onFrame), Plain>,
          !std::is_same_v<decltype(&Probe::onAfterFrame), Plain>,
          !std::is_same_v<decltype(&Probe::onDrawImmediate), Plain>,
          !std::is_same_v<decltype(&Probe::onApplicationPause), Flag>,
          !std::is_same_v<decltype(&Probe::onApplicationQuit), Plain>,
          !(std::is_same_v<decltype(&Probe::onContactEnter2D), Touch2D> &&
            std::is_same_v<decltype(&Probe::onContactStay2D), Touch2D> &&
            std::is_same_v<decltype(&Probe::onContactExit2D), Touch2D> &&
            std::is_same_v<decltype(&Probe::onTriggerEnter2D), Touch2D> &&
            std::is_same_v<decltype(&Probe::onTriggerStay2D), Touch2D> &&
            std::is_same_v<decltype(&Probe::onTriggerExit2D), Touch2D>),
          !(std::is_same_v<decltype(&Probe::onContactEnter3D), Touch3D> &&
            std::is_same_v<decltype(&Probe::onContactStay3D), Touch3D> &&
            std::is_same_v<decltype(&Probe::onContactExit3D), Touch3D> &&
            std::is_same_v<decltype(&Probe::onTriggerEnter3D), Touch3D> &&
            std::is_same_v<decltype(&Probe::onTriggerStay3D), Touch3D> &&
            std::is_same_v<decltype(&Probe::onTriggerExit3D), Touch3D>),
      };
      std::uint8_t bits = 0;
      for (int i = 0; i < kHookCount; ++i)
        if (overrides[i]) bits = static_cast<std::uint8_t>(bits | (1u << i));
      return bits;
    }
  };
  return Probe::hooks();
}

}  // namespace eng
