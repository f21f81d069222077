// The base of every behaviour and engine component: its callbacks and its place on an object.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/ref.h"

namespace eng {

class Object;
class Engine;
class World;
struct Contact2D;
struct Contact3D;
struct MessageArg;
struct Pointer;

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

  /// Called by the engine's message dispatch; classes with a `messages` table answer by name.
  bool receive(std::string_view message, const MessageArg& arg);

 protected:
  Component() = default;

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

  Object* object_ = nullptr;
  Dispatch dispatch_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  std::uint64_t composed_ = 0;  // its place in the order of composition, which starts keep
  bool enabledCalled_ = false;  // onEnable ran and onDisable has not
};

}  // namespace eng
