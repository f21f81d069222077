// Scene objects: activity, the tree, poses and messages.
#include "engine/scene/object.h"

#include "engine/scene/world.h"

namespace eng {

// Implements the tree, pose and message side of scene objects. Each object is owned by its
// parent's child list, or by the engine's root list when it has no parent, and only local poses
// are stored as truth. A pose setter goes through markMoved, which flags the whole subtree for
// physics and marks cached world poses stale; world() then rebuilds them on demand. Changes to the
// tree, activity or layer are reported to the engine, which does the follow-up work.
Object::Object(World& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

Object::~Object() = default;

bool Object::activeInHierarchy() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return !destroyed_;
}

void Object::setActive(bool active) {
  if (active_ == active) return;
  engine_->treeChanged();
  // Under an inactive parent only the flag changes: the object was not running before and is not
  // now, so the engine is not notified.
  const bool parentActive = !parent_ || parent_->activeInHierarchy();
  active_ = active;
  if (!parentActive) return;
  if (active) {
    engine_->objectActivated(*this);
  } else {
    engine_->objectDeactivated(*this);
  }
}

Object& Object::root() {
  Object* o = this;
  while (o->parent_) o = o->parent_;
  return *o;
}

int Object::depth() const {
  int d = 0;
  for (const Object* o = parent_; o; o = o->parent_) ++d;
  return d;
}

bool Object::isDescendantOf(const Object& ancestor) const {
  for (const Object* o = parent_; o; o = o->parent_)
    if (o == &ancestor) return true;
  return false;
}

void Object::setParent(Object* parent, bool keepWorldPose) {
  // Moving an object under itself or a descendant would make a cycle that owns itself, cut off
  // from the roots.
  if (parent == parent_ || parent == this || (parent && parent->isDescendantOf(*this))) return;
  // Both are read before the move, since afterwards they would reflect the new parent.
  const Pose worldPose = world();
  const bool wasActive = activeInHierarchy();
  std::unique_ptr<Object> self;
  auto& from = parent_ ? parent_->children_ : engine_->roots_;
  for (auto it = from.begin(); it != from.end(); ++it) {
    if (it->get() == this) {
      self = std::move(*it);
      from.erase(it);
      break;
    }
  }
  if (!self) return;
  engine_->treeChanged();
  parent_ = parent;
  (parent ? parent->children_ : engine_->roots_).push_back(std::move(self));
  if (keepWorldPose) {
    local_ = parent ? parent->world().inverse() * worldPose : worldPose;
  }
  // Re-parenting keeps the world pose, so bodies below do not move: no velocity, no jump.
  worldDirty_ = true;
  markMoved(Move::Travel);
  const bool nowActive = activeInHierarchy();
  if (wasActive && !nowActive) engine_->objectDeactivated(*this);
  if (!wasActive && nowActive) engine_->objectActivated(*this);
}

Object& Object::addChild(std::string name) {
  engine_->treeChanged();
  auto child = std::make_unique<Object>(*engine_, std::move(name));
  // The list holds pointers, so this reference stays valid when the list grows.
  Object& c = *child;
  c.parent_ = this;
  children_.push_back(std::move(child));
  return c;
}

Object* Object::find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& child : children_) {
    if (child->destroyed_ || child->name_ != head) continue;
    if (slash == std::string_view::npos) return child.get();
    // Siblings may share a name. For "A/B", a first A without a B does not end the search; the
    // next A is tried.
    if (Object* found = child->find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Object* Object::findInSubtree(std::string_view name) {
  if (name_ == name && !destroyed_) return this;
  for (const auto& child : children_)
    if (Object* found = child->findInSubtree(name)) return found;
  return nullptr;
}

void Object::registerComponent(Component& c) { engine_->componentAdded(c); }

void Object::setLayer(int layer) {
  if (std::exchange(layer_, layer) != layer) engine_->layerChanged();
}

void Object::markMoved(Move move) {
  // One resting in the 2D physics stays flagged as moved; a jump wakes it, for it may land anywhere.
  if (watched2D && (!movedSinceSync2D || (move == Move::Jump && !jumpedSinceSync2D)))
    engine_->stillMoved(*this, World::Watcher::Physics2D);
  if (watched3D && !movedSinceSync3D) engine_->stillMoved(*this, World::Watcher::Physics3D);
  // Set only after the tests above, which need the old values to report an object once rather than
  // on each move.
  movedSinceSync3D = movedSinceSync2D = true;
  // A later Travel does not clear a pending jump.
  if (move == Move::Jump) jumpedSinceSync3D = jumpedSinceSync2D = true;
  worldDirty_ = true;
  for (const auto& child : children_) child->markMoved(move);
}

void Object::checkRotation(quat r) const {
  // A turn drawn from a zero quaternion looks like no turn at all, but the physics divide by its
  // length; a `{}` where a rotation belongs is caught here rather than as a collider in no place.
  if (glm::dot(r, r) < kShortestRotation)
    engine().raise(name_ + " was given a rotation that is no turn (a quaternion of length " +
                   std::to_string(glm::length(r)) + ")");
}

void Object::setLocal(const Pose& pose, Move move) {
  // Checked before the assignment, so a rejected rotation is never stored.
  checkRotation(pose.rotation);
  local_ = pose;
  markMoved(move);
}
void Object::setLocalPosition(vec3 p, Move move) {
  local_.position = p;
  markMoved(move);
}
void Object::setLocalRotation(quat r, Move move) {
  checkRotation(r);
  local_.rotation = r;
  markMoved(move);
}
void Object::setLocalScale(vec3 s) {
  local_.scale = s;
  markMoved(Move::Travel);
}

const Pose& Object::world() const {
  // A rebuild first refreshes stale ancestors through the recursion. This relies on markMoved
  // reaching every descendant; a change to local_ without it would leave old poses here.
  if (worldDirty_) {
    world_ = parent_ ? parent_->world() * local_ : local_;
    worldDirty_ = false;
  }
  return world_;
}

void Object::setWorld(const Pose& pose, Move move) {
  Pose p = pose;
  if (parent_) {
    const Pose& pw = parent_->world();
    p = pw.inverse() * pose;
    // Under a parent the local scale is kept and the scale in `pose` is ignored; a root takes it.
    p.scale = local_.scale;
  }
  setLocal(p, move);
}

void Object::setPosition(vec3 p, Move move) {
  setLocalPosition(parent_ ? parent_->world().inverse().apply(p) : p, move);
}

void Object::setRotation(quat r, Move move) {
  // World rotation is parent times local, so the parent's inverse goes on the left; quaternion
  // order matters.
  setLocalRotation(parent_ ? glm::inverse(parent_->world().rotation) * r : r, move);
}

void Object::lookAt(vec3 target, vec3 up) { setRotation(lookRotation(target - position(), up)); }

Pose Object::displayWorld() const {
  // The override is already in world terms, and children without their own follow it through the
  // recursion, so they are drawn attached to the interpolated body.
  if (display_) return *display_;
  return parent_ ? parent_->displayWorld() * local_ : local_;
}

bool Object::sendMessage(std::string_view name, const MessageArg& arg) {
  if (!activeInHierarchy()) return false;
  bool answered = false;
  // A receiver may add components; walk a snapshot of handles.
  std::vector<Ref<Component>> snapshot;
  for (const auto& c : components_) snapshot.emplace_back(c.get());
  // A handle whose component has gone yields null and is skipped. `|=` does not short-circuit, so
  // one answer does not stop the rest from being called.
  for (auto& ref : snapshot)
    if (Component* c = ref.get()) answered |= c->receive(name, arg);
  return answered;
}

bool Object::sendMessageUpwards(std::string_view name, const MessageArg& arg) {
  bool answered = false;
  // An inactive object answers false, but the walk still goes on to its parent. The parent is read
  // after the handlers run, so re-parenting in one changes the route.
  for (Ref<Object> o(this); o; o = o->parent_) answered |= o->sendMessage(name, arg);
  return answered;
}

}  // namespace eng
