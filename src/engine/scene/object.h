// Scene objects: a tree of named objects with a tag, a layer, a pose and components.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/maths/pose.h"
#include "engine/scene/component.h"
#include "engine/scene/messages.h"
#include "engine/scene/ref.h"

namespace eng {

class World;
class Engine;

/// How a move reaches the physics bodies under an object: a travel gives kinematic colliders the
/// matching velocity, a jump (a reset, a first placement) gives none.
enum class Move { Travel, Jump };

class Object : public Tracked {
 public:
  Object(World& engine, std::string name);
  ~Object() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  std::string tag = "Untagged";
  /// Which cameras see it and which colliders it meets; a change is heard by the physics.
  int layer() const { return layer_; }
  void setLayer(int layer);

  // Activity.
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void setActive(bool active);

  // Tree.
  Object* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
  /// The topmost ancestor, or this object.
  Object& root();
  /// Moves the object under `parent` (nullptr: the scene root), keeping its world pose.
  void setParent(Object* parent, bool keepWorldPose = true);
  /// A new child, composed and started like anything else made at run time.
  Object& addChild(std::string name);
  /// A direct child by name, or a path "A/B".
  Object* find(std::string_view path) const;
  /// The first object named `name` in this subtree, depth first, this object included.
  Object* findInSubtree(std::string_view name);
  bool isDescendantOf(const Object& ancestor) const;
  /// How many ancestors it has: 0 at the scene's root.
  int depth() const;

  // Components.
  template <class T, class... Args>
  T& add(Args&&... args);
  template <class T>
  T* get() const;
  /// The first T on this object or below it, on active objects only.
  template <class T>
  T* getInChildren() const;
  template <class T>
  T* getInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Pose. Local values are relative to the parent; world values to the scene.
  const Pose& local() const { return local_; }
  void setLocal(const Pose& pose, Move move = Move::Travel);
  void setLocalPosition(vec3 p, Move move = Move::Travel);
  void setLocalRotation(quat r, Move move = Move::Travel);
  void setLocalScale(vec3 s);
  const Pose& world() const;
  vec3 position() const { return world().position; }
  quat rotation() const { return world().rotation; }
  void setWorld(const Pose& pose, Move move = Move::Travel);
  void setPosition(vec3 p, Move move = Move::Travel);
  void setRotation(quat r, Move move = Move::Travel);
  /// Turns the object so that its +z points at `target`.
  void lookAt(vec3 target, vec3 up = vec3(0, 1, 0));
  vec3 forward() const { return rotation() * vec3(0, 0, 1); }
  vec3 up() const { return rotation() * vec3(0, 1, 0); }
  vec3 right() const { return rotation() * vec3(1, 0, 0); }

  /// The pose to draw: the world pose, or a physics body's pose interpolated between steps.
  Pose displayWorld() const;
  void setDisplayOverride(std::optional<Pose> pose) { display_ = pose; }

  // Messages by name: calls every component of this object that answers `name`.
  bool sendMessage(std::string_view name, const MessageArg& arg = {});
  /// The same on this object and then on each ancestor up to the root.
  bool sendMessageUpwards(std::string_view name, const MessageArg& arg = {});

  World& engine() const { return *engine_; }
  bool destroyed() const { return destroyed_; }

  /// Set by every change of pose of this object or an ancestor; each physics world reads and
  /// clears its own pair, so that an object with colliders in both moves in both.
  bool movedSinceSync3D = false;
  bool jumpedSinceSync3D = false;
  bool movedSinceSync2D = false;
  bool jumpedSinceSync2D = false;
  /// Whether each physics world keeps a body or collider here, and so hears of its moves.
  bool watched2D = false;
  bool watched3D = false;

 private:
  friend class World;
  friend class Engine;
  friend class Composition;
  /// Squared length below which a quaternion is taken for a mistake rather than a turn.
  static constexpr float kShortestRotation = 0.25f;
  void markMoved(Move move);
  void checkRotation(quat r) const;
  void registerComponent(Component& c);

  World* engine_;
  int layer_ = 0;
  std::string name_;
  bool active_ = true;
  bool destroyed_ = false;
  bool kept_ = false;  // a root that survives scene loads
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Pose local_;
  mutable Pose world_;
  mutable bool worldDirty_ = true;
  std::optional<Pose> display_;
};

template <class T, class... Args>
T& Object::add(Args&&... args) {
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T& c = *owned;
  Component& base = c;
  base.object_ = this;
  constexpr std::uint8_t hooks = Component::hooksOverriddenBy<T>();  // known when compiled
  base.hooks_ = hooks;
  if constexpr (requires { T::messages; }) {
    base.dispatch_ = [](Component& self, std::string_view name, const MessageArg& arg) {
      return dispatchMessage(static_cast<T&>(self), name, arg);
    };
  }
  components_.push_back(std::move(owned));
  registerComponent(c);
  return c;
}

/// Orders a list of things on objects so that those on ancestors come before those below them,
/// keeping the order otherwise; each object's depth is counted once.
template <class T, class ObjectOf>
void sortAncestorsFirst(std::vector<T>& list, ObjectOf objectOf) {
  std::vector<std::pair<int, T>> keyed;
  keyed.reserve(list.size());
  for (T& item : list) keyed.emplace_back(objectOf(item).depth(), std::move(item));
  std::ranges::stable_sort(keyed, {}, &std::pair<int, T>::first);
  for (size_t i = 0; i < list.size(); ++i) list[i] = std::move(keyed[i].second);
}

template <class T>
T* Object::get() const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
T* Object::getInChildren() const {
  if (!activeInHierarchy()) return nullptr;
  if (T* t = get<T>()) return t;
  for (const auto& child : children_)
    if (T* t = child->getInChildren<T>()) return t;
  return nullptr;
}

template <class T>
T* Object::getInParent() const {
  for (const Object* o = this; o; o = o->parent_)
    if (T* t = o->get<T>()) return t;
  return nullptr;
}

}  // namespace eng
