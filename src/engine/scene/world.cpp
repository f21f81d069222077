// The world: composition, activation, destruction, finding and faults. The engine that owns
// its services and runs the frame is in frame/engine.cpp.
#include "engine/scene/world.h"

#include <algorithm>
#include <functional>

#include <spdlog/spdlog.h>

#include "engine/scene/scheduler.h"
#include "engine/store/preferences.h"

namespace eng {

// Lets handles raise a fault without knowing the world; with no world running, current() throws a
// Fault of its own.
void fault(const char* what) { World::current().raise(what); }

World::World(EngineSetup setup) : setup_(setup) {}

World::~World() {
  // Another world may have become the current one by now, and must stay so.
  if (current_ == this) current_ = nullptr;
}

World& World::current() {
  if (!current_) throw Fault("no engine is running");
  return *current_;
}

bool World::exists() { return current_ != nullptr; }

// Throws in either mode; whether the fault is fatal or logged is decided by the guarded() call
// around it, if there is one.
void World::raise(const std::string& what) { throw Fault(what); }

// Only a Fault is caught, and only when faults are not fatal; other exceptions pass through. What
// fn did before the fault stays done.
void World::guarded(const std::function<void()>& fn) {
  if (setup_.faultsAreFatal) {
    fn();
    return;
  }
  try {
    fn();
  } catch (const Fault& f) {
    spdlog::error("engine fault: {}", f.what());
    faults_.push_back(f.what());
  }
}

void World::registerTemplate(std::string name, TemplateBuilder build) {
  // A second registration under the same name replaces the first.
  templates_[std::move(name)] = std::move(build);
}

bool World::hasTemplate(std::string_view name) const { return templates_.contains(name); }

Object& World::create(std::string name) {
  treeChanged();
  roots_.push_back(std::make_unique<Object>(*this, std::move(name)));
  return *roots_.back();
}

Object& World::instantiate(std::string_view templateName, Object* parent) {
  auto it = templates_.find(templateName);
  // Raised before composition begins, so a missing name leaves the count of open compositions as
  // it was.
  if (it == templates_.end()) raise("no template named " + std::string(templateName));
  beginComposition();
  Object& root = parent ? parent->addChild(std::string(templateName) + "(Clone)")
                        : create(std::string(templateName) + "(Clone)");
  it->second(root);
  endComposition();
  return root;
}

Object& World::instantiate(std::string_view templateName, vec3 position, quat rotation, Object* parent) {
  // This outer composition keeps the inner instantiate() from ending the last one, so the object
  // is already in its place when its components get onCreate. The template's own scale is kept.
  beginComposition();
  Object& root = instantiate(templateName, parent);
  root.setWorld({position, rotation, root.local().scale}, Move::Jump);
  endComposition();
  return root;
}

void World::destroy(Object& object, float delay) {
  doomed_.push_back({Ref<Object>(object), time_.time() + delay});
}

// The mark goes on the root, whichever object of the tree was given.
void World::keepAcrossLoads(Object& object) { object.root().kept_ = true; }

namespace {
// Only the first segment is matched here: for "A/B/C" the head is "A", and "B/C" is left to
// Object::find. When one "A" has no active "B/C", the next "A" in the list is tried.
Object* findIn(const std::vector<std::unique_ptr<Object>>& list, std::string_view path) {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& o : list) {
    if (o->name() != head || !o->activeInHierarchy()) continue;
    if (slash == std::string_view::npos) return o.get();
    if (Object* f = o->find(path.substr(slash + 1)); f && f->activeInHierarchy()) return f;
  }
  return nullptr;
}

/// The first active object, parents before their children, that `match` takes.
template <typename Match>
Object* findDeep(const std::vector<std::unique_ptr<Object>>& list, const Match& match) {
  for (const auto& o : list) {
    // Skips the whole subtree, not just this object.
    if (!o->activeInHierarchy()) continue;
    if (match(*o)) return o.get();
    if (Object* f = findDeep(o->children(), match)) return f;
  }
  return nullptr;
}

void collectTag(const std::vector<std::unique_ptr<Object>>& list, std::string_view tag,
                std::vector<Object*>& out) {
  for (const auto& o : list) {
    if (!o->activeInHierarchy()) continue;
    if (o->tag == tag) out.push_back(o.get());
    collectTag(o->children(), tag, out);
  }
}
}  // namespace

Object* World::find(std::string_view nameOrPath) const {
  // A path starts at a root, while a bare name matches at any depth.
  if (nameOrPath.find('/') != std::string_view::npos) return findIn(roots_, nameOrPath);
  return findDeep(roots_, [&](const Object& o) { return o.name() == nameOrPath; });
}

Object* World::findWithTag(std::string_view tag) const {
  return findDeep(roots_, [&](const Object& o) { return o.tag == tag; });
}

std::vector<Object*> World::findAllWithTag(std::string_view tag) const {
  std::vector<Object*> all;
  collectTag(roots_, tag, all);
  return all;
}

void World::beginComposition() { ++composing_; }

void World::endComposition() {
  // Compositions nest, as when a template's builder instantiates another; only the outermost end
  // creates components.
  if (--composing_ > 0) return;
  createPending();
}

void World::componentAdded(Component& c) {
  treeChanged();
  // Numbers only rise, so appending keeps each hook's list sorted by them; the binary search in
  // componentRests depends on that.
  c.composed_ = ++composed_;
  for (int hook = 0; hook < kHooksCalledInTurn; ++hook)
    if (c.uses(static_cast<Hook>(hook))) hooked_[hook].push_back({Ref<Component>(&c), c.composed_});
  if (composing_ > 0) {
    pending_.emplace_back(&c);
    return;
  }
  // On an inactive object the component stays uncreated until objectActivated reaches it.
  if (c.object().activeInHierarchy()) createComponent(c);
}

void World::createComponent(Component& c) {
  if (c.created_) return;
  // Set before the hook, so that an activation caused by onCreate does not create the component
  // twice.
  c.created_ = true;
  unstarted_.emplace_back(&c);
  guarded([&] { c.onCreate(); });
  // One that hides its object (or switches itself off) in onCreate gets no onEnable.
  if (c.enabled_ && c.object().activeInHierarchy() && !c.enabledCalled_) {
    // Set before the call, so that a component switching itself off within onEnable still gets its
    // onDisable.
    c.enabledCalled_ = true;
    guarded([&] { c.onEnable(); });
  }
}

void World::createPending() {
  // The list is taken whole first, because hooks may compose more objects and end those
  // compositions, which comes back here with a list of its own.
  auto pending = std::move(pending_);
  pending_.clear();
  for (auto& ref : pending) {
    Component* c = ref.get();
    // One that is inactive now leaves the list for good; objectActivated creates it later.
    if (c && c->object().activeInHierarchy()) createComponent(*c);
  }
}

namespace {
void forSubtree(Object& o, const std::function<void(Object&)>& fn) {
  fn(o);
  // Children may change as hooks run; walk handles.
  std::vector<Ref<Object>> kids;
  for (const auto& child : o.children()) kids.emplace_back(child.get());
  for (auto& k : kids)
    if (Object* child = k.get()) forSubtree(*child, fn);
}
}  // namespace

void World::objectActivated(Object& o) {
  if (composing_ > 0) return;  // composition ends by creating what is active
  forSubtree(o, [&](Object& x) {
    if (!x.activeSelf()) return;
    std::vector<Ref<Component>> comps;
    for (const auto& c : x.components()) comps.emplace_back(c.get());
    for (auto& ref : comps) {
      Component* c = ref.get();
      // Checked for each component, since an earlier hook may have destroyed it or hidden the
      // object. It also leaves out objects that are on themselves but lie below one that is off.
      if (!c || !x.activeInHierarchy()) continue;
      if (!c->created_) {
        createComponent(*c);
      } else if (c->enabled_ && !c->enabledCalled_) {
        c->enabledCalled_ = true;
        guarded([&] { c->onEnable(); });
      }
    }
  });
}

void World::objectDeactivated(Object& o) {
  forSubtree(o, [&](Object& x) {
    if (objectStopped) objectStopped(x);
    for (const auto& cp : x.components()) {
      Component* c = cp.get();
      // Routines end here, but delayed calls are kept and still run while the object is inactive;
      // only destroyNow cancels them.
      scheduler_->stopRoutines(*c);
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        guarded([&] { c->onDisable(); });
      }
    }
  });
}

void World::componentEnabled(Component& c, bool on) {
  treeChanged();
  // Nothing is lost by returning: createComponent and objectActivated read the enabled switch when
  // their turn comes.
  if (!c.object().activeInHierarchy() || !c.created_) return;
  if (on && !c.enabledCalled_) {
    c.enabledCalled_ = true;
    guarded([&] { c.onEnable(); });
  } else if (!on && c.enabledCalled_) {
    c.enabledCalled_ = false;
    guarded([&] { c.onDisable(); });
  }
}

void World::runStarts() {
  // The ones due start in the order they were composed in; one that a start adds, or creates,
  // waits for the next frame's pass.
  std::vector<Ref<Component>> due;
  for (const auto& ref : unstarted_)
    if (Component* c = ref.get(); c && !c->started_ && c->isActiveAndEnabled()) due.push_back(ref);
  // The list is in order of creation, which differs when an object composed early is activated
  // late. No hook runs between gathering and sorting, so each handle still has its target.
  std::sort(due.begin(), due.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
    return a.get()->composed_ < b.get()->composed_;
  });
  for (const auto& ref : due) {
    Component* c = ref.get();
    // An earlier start in this pass may have destroyed this one or switched it off.
    if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
    // Set first, so a start that faults is not tried again.
    c->started_ = true;
    guarded([&] { c->onStart(); });
  }
  // Those that are inactive or disabled stay listed for a later pass.
  std::erase_if(unstarted_, [](const Ref<Component>& c) { return !c || c->started_; });
}

void World::componentRests(Component& c, Hook hook, bool rest) {
  const int h = static_cast<int>(hook);
  if (h >= kHooksCalledInTurn || !c.uses(hook)) return;
  const auto bit = static_cast<std::uint8_t>(1u << h);
  if (rest) {
    // Resting only sets a flag; the entry stays until dropResting, so a pass can go on counting
    // through the list.
    c.resting_ |= bit;
    hookedHasResting_[h] = true;
    return;
  }
  c.resting_ &= static_cast<std::uint8_t>(~bit);
  if (!(c.unlisted_ & bit)) return;  // not yet taken off: it is still in its place
  c.unlisted_ &= static_cast<std::uint8_t>(~bit);
  auto& list = hooked_[h];
  // Finds the place by order of composition: among 3, 7 and 9, a woken 5 goes in at place 1,
  // before the 7.
  const auto at = std::upper_bound(list.begin(), list.end(), c.composed_,
                                   [](std::uint64_t order, const Hooked& e) { return order < e.composed; });
  const auto place = static_cast<size_t>(at - list.begin());
  list.insert(at, {Ref<Component>(&c), c.composed_});
  // A pass under way calls it if it would have done so had it stayed: when it was there as the
  // pass began, and its place is not yet passed.
  if (pass_ && pass_->hook == h && c.composed_ <= pass_->composedBefore) {
    // With next 4, end 10 and an insertion at place 2, the entry just called moves from 3 to 4;
    // next becomes 5 so it is not called twice, and end becomes 11 so the last is not cut off.
    if (place < pass_->next) ++pass_->next;
    ++pass_->end;
  }
}

void World::forEachLive(Hook hook, void (*call)(Component&)) {
  const int h = static_cast<int>(hook);
  const auto& list = hooked_[h];
  // The end is fixed at the size on entry, so components appended by a hook wait for the next
  // pass.
  Pass pass{h, 0, list.size(), composed_};
  // Puts the outer pass back even when a fatal fault unwinds through here.
  struct Under {
    Pass*& current;
    Pass* outer;
    ~Under() { current = outer; }
  } under{pass_, std::exchange(pass_, &pass)};
  while (pass.next < pass.end) {
    // Indexed afresh at each step, because a hook may grow the list and move its storage.
    Component* c = list[pass.next++].component.get();
    if (!c || ((c->resting_ >> h) & 1u) || !c->started_ || !c->isActiveAndEnabled()) continue;
    guarded([&] { call(*c); });
  }
  if (hookedHasResting_[h]) dropResting(h);
}

void World::dropResting(int hook) {
  const auto bit = static_cast<std::uint8_t>(1u << hook);
  std::erase_if(hooked_[hook], [&](const Hooked& e) {
    // Entries whose component is gone are left for sweepDead.
    Component* c = e.component.get();
    if (!c || !(c->resting_ & bit)) return false;
    // Tells componentRests that waking this one means inserting it again.
    c->unlisted_ |= bit;
    return true;
  });
  hookedHasResting_[hook] = false;
}

void World::sweepDead() {
  for (auto& list : hooked_) std::erase_if(list, [](const Hooked& e) { return !e.component; });
  hookedHasDead_ = false;
}

void World::watchMoves(Object& o, Watcher watcher) {
  const bool solid = watcher == Watcher::Physics3D;
  if (std::exchange(solid ? o.watched3D : o.watched2D, true)) return;
  // A move made before the watch began was not queued for this watcher, so it is queued now.
  if (solid ? o.movedSinceSync3D : o.movedSinceSync2D) moved_[static_cast<int>(watcher)].emplace_back(&o);
}

// Counts inactive objects too, unlike the find functions.
std::size_t World::objectCount() const {
  std::size_t n = 0;
  std::function<void(const std::vector<std::unique_ptr<Object>>&)> count =
      [&](const std::vector<std::unique_ptr<Object>>& list) {
        for (const auto& o : list) {
          ++n;
          count(o->children());
        }
      };
  count(roots_);
  return n;
}

void World::destroyNow(Object& o) {
  // Hooks below may ask for the same object again once it is marked.
  if (o.destroyed_) return;
  hookedHasDead_ = true;
  treeChanged();
  // The hooks run parent first, while the whole subtree is still in the tree; memory is freed only
  // after the walk.
  forSubtree(o, [&](Object& x) {
    if (x.activeInHierarchy()) {
      // Every onDisable of an object comes before the first onDestroy on it.
      for (const auto& c : x.components()) {
        if (c->enabledCalled_) {
          c->enabledCalled_ = false;
          guarded([&] { c->onDisable(); });
        }
      }
    }
    for (const auto& c : x.components()) {
      scheduler_->cancel(*c, nullptr);
      scheduler_->stopRoutines(*c);
      // A component that never got onCreate gets no onDestroy either.
      if (c->created_) guarded([&] { c->onDestroy(); });
    }
    if (objectStopped) objectStopped(x);
    x.destroyed_ = true;
  });
  if (Object* parent = o.parent()) {
    auto& kids = parent->children_;
    // The parent owns the object, so this frees it with its subtree; `o` must not be used
    // afterwards.
    std::erase_if(kids, [&](const std::unique_ptr<Object>& k) { return k.get() == &o; });
  } else {
    removeRoot(o);
  }
}

void World::removeRoot(Object& o) {
  std::erase_if(roots_, [&](const std::unique_ptr<Object>& r) { return r.get() == &o; });
}

void World::setApplicationPaused(bool paused) {
  const auto& list = hooked_[static_cast<int>(Hook::ApplicationPause)];
  // Fixed beforehand, so components added by a hook are not called. Unlike forEachLive, this also
  // reaches components that have not started.
  const size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = list[i].component.get();
    if (c && c->isActiveAndEnabled()) guarded([&] { c->onApplicationPause(paused); });
  }
}

void World::quit() {
  const auto& list = hooked_[static_cast<int>(Hook::ApplicationQuit)];
  // As for pausing, components that a hook adds are left out and unstarted ones are called.
  const size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = list[i].component.get();
    if (c && c->isActiveAndEnabled()) guarded([&] { c->onApplicationQuit(); });
  }
  // No frame ends after this one: what the quit stored is written now.
  prefs().commit();
  quitting_ = true;
}

}  // namespace eng
