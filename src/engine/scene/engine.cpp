// The engine's frame: its phases in their fixed order, composition, scenes and faults.
#include "engine/scene/engine.h"

#include <algorithm>
#include <chrono>

#include <spdlog/spdlog.h>

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/input/pointer_router.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/renderer.h"
#include "engine/scene/scheduler.h"
#include "engine/time/random.h"
#include "engine/time/wall_clock.h"
#include "engine/tween/tween.h"

namespace eng {
namespace {
Engine* gCurrent = nullptr;
}  // namespace

void fault(const char* what) { Engine::current().raise(what); }

Engine::Engine(EngineSetup setup)
    : setup_(setup),
      input_(std::make_unique<Input>()),
      physics2d_(std::make_unique<Physics2D>()),
      physics3d_(std::make_unique<Physics3D>()),
      tweens_(std::make_unique<Tweens>()),
      random_(std::make_unique<Random>(setup.seed)),
      clock_(std::make_unique<WallClock>()),
      scheduler_(std::make_unique<Scheduler>()),
      audio_(Audio::silent()) {
  // The engine built last is the current one.
  gCurrent = this;
  input_->screenHeight = setup.logicalSize.y;
  input_->locate = [this](Object& o, vec2& at) { return PointerRouter::screenPointOf(*this, o, at); };
}

Engine::~Engine() {
  // Objects first: their components hand bodies and sounds back to services that still exist.
  scheduler_->clear();
  // Set before the objects go, so it already holds while their components are torn down.
  quitting_ = true;
  roots_.clear();
  live_.clear();
  renderer_.reset();
  // If another engine was built since, it stays the current one.
  if (gCurrent == this) gCurrent = nullptr;
}

Engine& Engine::current() {
  if (!gCurrent) throw Fault("no engine is running");
  return *gCurrent;
}

bool Engine::exists() { return gCurrent != nullptr; }

void Engine::setAudio(std::unique_ptr<Audio> audio) {
  // Sources move over while the old audio still exists; the assignment below frees it.
  audio->adoptSources(*audio_);
  audio_ = std::move(audio);
}
void Engine::setRenderer(std::unique_ptr<Renderer> renderer) { renderer_ = std::move(renderer); }

void Engine::raise(const std::string& what) { throw Fault(what); }

// With fatal faults the exception leaves the frame. Otherwise a Fault is logged and kept in
// `faults_`, and the caller carries on with the next component. Exceptions of other types pass
// through in both cases.
void Engine::guarded(const std::function<void()>& fn) {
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

// ----- Scenes and templates

void Engine::registerScene(std::string name, SceneBuilder build) {
  scenes_[std::move(name)] = std::move(build);
}

void Engine::registerTemplate(std::string name, TemplateBuilder build) {
  templates_[std::move(name)] = std::move(build);
}

bool Engine::hasTemplate(std::string_view name) const { return templates_.contains(name); }

void Engine::loadScene(std::string_view name) {
  // Checked here so that switchScene can look the name up without a test.
  if (!scenes_.contains(name)) raise("no scene named " + std::string(name));
  // Only noted for now: the switch comes in cleanup, so the calling object lives on to the end of
  // the frame. A later request before then replaces this one.
  pendingScene_ = std::string(name);
  asyncFramesLeft_ = 0;
}

void Engine::loadSceneAsync(std::string_view name, int frames) {
  loadScene(name);
  // Must follow loadScene, which sets the frames left to zero. At least one frame is counted.
  asyncFrames_ = asyncFramesLeft_ = std::max(1, frames);
}

float Engine::loadProgress() const {
  if (pendingScene_.empty() || asyncFrames_ == 0) return 1;
  // With 4 frames asked for, the cleanups bring this to 0.25, 0.5 and 0.75; the fourth switches
  // the scene, and the result is 1.
  return 1.0f - static_cast<float>(asyncFramesLeft_) / static_cast<float>(asyncFrames_);
}

Object& Engine::create(std::string name) {
  roots_.push_back(std::make_unique<Object>(*this, std::move(name)));
  // The object has its own allocation, so the reference outlives any growth of `roots_`.
  return *roots_.back();
}

Object& Engine::instantiate(std::string_view templateName, Object* parent) {
  auto it = templates_.find(templateName);
  if (it == templates_.end()) raise("no template named " + std::string(templateName));
  // Holds back onCreate until the builder has put the whole tree together.
  beginComposition();
  Object& root = parent ? parent->addChild(std::string(templateName) + "(Clone)")
                        : create(std::string(templateName) + "(Clone)");
  it->second(root);
  endComposition();
  return root;
}

Object& Engine::instantiate(std::string_view templateName, vec3 position, quat rotation, Object* parent) {
  // Compositions nest: the inner instantiate ends its own without creating anything, so onCreate
  // already finds the object at its position.
  beginComposition();
  Object& root = instantiate(templateName, parent);
  // The scale that the template gave its root is kept.
  root.setWorld({position, rotation, root.local().scale}, Move::Jump);
  endComposition();
  return root;
}

void Engine::destroy(Object& object, float delay) {
  // Nothing is destroyed here, even with no delay; cleanup does it at the end of a frame. The
  // handle lets an object that went earlier drop out.
  doomed_.push_back({Ref<Object>(object), time_.time() + delay});
}

// The mark goes on the root because switchScene looks at roots only, so the whole tree around the
// object is kept.
void Engine::keepAcrossLoads(Object& object) { object.root().kept_ = true; }

namespace {
Object* findIn(const std::vector<std::unique_ptr<Object>>& list, std::string_view path) {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& o : list) {
    if (o->name() != head || !o->activeInHierarchy()) continue;
    if (slash == std::string_view::npos) return o.get();
    // For "a/b/c" the root is "a" and "b/c" is sought below it. When that fails, the next root
    // named "a" gets its turn.
    if (Object* f = o->find(path.substr(slash + 1)); f && f->activeInHierarchy()) return f;
  }
  return nullptr;
}

// Depth first, a parent before its children. An inactive object hides its whole subtree from the
// search.
Object* findDeep(const std::vector<std::unique_ptr<Object>>& list, std::string_view name) {
  for (const auto& o : list) {
    if (!o->activeInHierarchy()) continue;
    if (o->name() == name) return o.get();
    if (Object* f = findDeep(o->children(), name)) return f;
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

Object* Engine::find(std::string_view nameOrPath) const {
  if (nameOrPath.find('/') != std::string_view::npos) return findIn(roots_, nameOrPath);
  return findDeep(roots_, nameOrPath);
}

Object* Engine::findWithTag(std::string_view tag) const {
  std::vector<Object*> all;
  collectTag(roots_, tag, all);
  return all.empty() ? nullptr : all.front();
}

std::vector<Object*> Engine::findAllWithTag(std::string_view tag) const {
  std::vector<Object*> all;
  collectTag(roots_, tag, all);
  return all;
}

// ----- Composition and the life of components

void Engine::beginComposition() { ++composing_; }

void Engine::endComposition() {
  // Only the end of the outermost composition creates components.
  if (--composing_ > 0) return;
  createPending();
}

void Engine::componentAdded(Component& c) {
  // Listed even while its object is inactive. The order of this list is the order in which hooks
  // are called.
  live_.emplace_back(&c);
  if (composing_ > 0) {
    pending_.emplace_back(&c);
    return;
  }
  // One on an inactive object is created later, by objectActivated.
  if (c.object().activeInHierarchy()) createComponent(c);
}

void Engine::createComponent(Component& c) {
  if (c.created_) return;
  // Set before the hook, so that an onCreate which switches its object off and on does not run a
  // second time.
  c.created_ = true;
  guarded([&] { c.onCreate(); });
  // One that hides its object (or switches itself off) in onCreate gets no onEnable.
  if (c.enabled_ && c.object().activeInHierarchy() && !c.enabledCalled_) {
    c.enabledCalled_ = true;
    guarded([&] { c.onEnable(); });
  }
}

void Engine::createPending() {
  // Moved out first, as an onCreate may instantiate a template and fill `pending_` anew. That
  // inner composition creates its own components before this loop goes on.
  auto pending = std::move(pending_);
  pending_.clear();
  for (auto& ref : pending) {
    Component* c = ref.get();
    // Components on inactive objects are dropped from the list and wait for objectActivated.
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

void Engine::objectActivated(Object& o) {
  if (composing_ > 0) return;  // composition ends by creating what is active
  forSubtree(o, [&](Object& x) {
    // An object switched off itself stays inactive under an active parent. The walk still visits
    // its children, which the hierarchy test below turns away.
    if (!x.activeSelf()) return;
    std::vector<Ref<Component>> comps;
    for (const auto& c : x.components()) comps.emplace_back(c.get());
    for (auto& ref : comps) {
      Component* c = ref.get();
      // Tested for each component, because the hook of the one before may have destroyed it or
      // hidden the object.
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

void Engine::objectDeactivated(Object& o) {
  forSubtree(o, [&](Object& x) {
    tweens_->stopOn(x);
    for (const auto& cp : x.components()) {
      Component* c = cp.get();
      // Only routines stop here; delayed calls go on while the object is inactive.
      scheduler_->stopRoutines(*c);
      // A component that never had its onEnable gets no onDisable, which keeps the two in pairs.
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        guarded([&] { c->onDisable(); });
      }
    }
  });
}

void Engine::componentEnabled(Component& c, bool on) {
  // The new state is already stored in the component, and creation or activation will read it
  // later.
  if (!c.object().activeInHierarchy() || !c.created_) return;
  if (on && !c.enabledCalled_) {
    c.enabledCalled_ = true;
    guarded([&] { c.onEnable(); });
  } else if (!on && c.enabledCalled_) {
    c.enabledCalled_ = false;
    guarded([&] { c.onDisable(); });
  }
}

void Engine::runStarts() {
  // The count is taken first, so components added by an onStart wait for the next frame. Indices
  // are used because such additions may move the vector's storage.
  const size_t count = live_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = live_[i].get();
    if (!c || c->started_ || !c->created_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    guarded([&] { c->onStart(); });
  }
}

void Engine::forEachLive(void (*call)(Component&)) {
  const size_t count = live_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = live_[i].get();
    // A component created in the middle of a frame has not started, so its frame hooks begin only
    // after the next runStarts.
    if (!c || !c->started_ || !c->isActiveAndEnabled()) continue;
    guarded([&] { call(*c); });
  }
}

// ----- The frame

void Engine::physicsStep() {
  time_.beginStep();
  if (beforePhysicsStep) guarded(beforePhysicsStep);
  forEachLive([](Component& c) { c.onPhysicsStep(); });
  // Comes after the hooks, so that what they moved in the scene reaches the bodies before the
  // step.
  physics2d_->syncFromScene();
  physics3d_->syncFromScene();
  physics2d_->step(Time::kStep);
  physics3d_->step(Time::kStep);
  // Contacts are told once both worlds have stepped, so a hook that destroys objects does not do
  // so in the middle of a step.
  physics2d_->deliverContacts();
  physics3d_->deliverContacts();
  time_.endStep();
}

void Engine::frame() {
  using Clock = std::chrono::steady_clock;
  const auto began = Clock::now();
  phase_ = Phase::Input;
  input_->beginFrame(*this);

  phase_ = Phase::Start;
  // Starts come before physics, so a component's onStart precedes its first onPhysicsStep and
  // onFrame.
  runStarts();

  phase_ = Phase::Physics;
  // A frame may hold several physics steps or none, so onPhysicsStep does not keep pace with
  // onFrame.
  const int steps = time_.beginFrame();
  for (int i = 0; i < steps; ++i) physicsStep();
  physics2d_->syncToScene(time_.stepAlpha());
  physics3d_->syncToScene(time_.stepAlpha());

  phase_ = Phase::Pointer;
  PointerRouter::route(*this);

  phase_ = Phase::Frame;
  forEachLive([](Component& c) { c.onFrame(); });

  phase_ = Phase::Waits;
  scheduler_->update(time_.time(), time_.realtime());
  guarded([&] { tweens_->update(time_.deltaTime(), time_.unscaledDeltaTime()); });

  phase_ = Phase::AfterFrame;
  forEachLive([](Component& c) { c.onAfterFrame(); });
  audio_->update(*this);

  phase_ = Phase::Draw;
  const auto drawBegan = Clock::now();
  // Without a renderer, or with drawing off, the onDrawImmediate hooks are skipped as well.
  if (renderer_ && drawEnabled) {
    forEachLive([](Component& c) { c.onDrawImmediate(); });
    guarded([&] { renderer_->draw(*this); });
  }
  const auto drawEnded = Clock::now();

  phase_ = Phase::Cleanup;
  // Due objects and the old scene go last, once the other phases are done with them.
  cleanup();
  phase_ = Phase::Idle;
  using Ms = std::chrono::duration<double, std::milli>;
  timing_.drawMs = Ms(drawEnded - drawBegan).count();
  // Includes cleanup, so a frame that switches scenes shows the cost of the load.
  timing_.totalMs = Ms(Clock::now() - began).count();
}

std::size_t Engine::objectCount() const {
  std::size_t n = 0;
  // A std::function, because the lambda has to call itself. Inactive objects are counted too.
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

void Engine::destroyNow(Object& o) {
  if (o.destroyed_) return;
  // Runs the hooks parent first while the whole subtree still exists; the memory goes only with
  // the erase below.
  forSubtree(o, [&](Object& x) {
    if (x.activeInHierarchy()) {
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
      // One whose object was never active had no onCreate, and so gets no onDestroy.
      if (c->created_) guarded([&] { c->onDestroy(); });
    }
    tweens_->stopOn(x);
    x.destroyed_ = true;
  });
  // Erasing the owning pointer frees the object and its subtree; `o` must not be used after this.
  if (Object* parent = o.parent()) {
    auto& kids = parent->children_;
    std::erase_if(kids, [&](const std::unique_ptr<Object>& k) { return k.get() == &o; });
  } else {
    removeRoot(o);
  }
}

void Engine::removeRoot(Object& o) {
  std::erase_if(roots_, [&](const std::unique_ptr<Object>& r) { return r.get() == &o; });
}

void Engine::cleanup() {
  const double now = time_.time();
  std::vector<Ref<Object>> due;
  // Due objects are gathered before any is destroyed, since an onDestroy may call destroy and add
  // to `doomed_`. What it adds waits for the next cleanup.
  std::erase_if(doomed_, [&](const DelayedDestroy& d) {
    if (!d.object) return true;
    // The margin absorbs rounding. With no delay, an object doomed at 10 s is due at 10 s and goes
    // in this same cleanup.
    if (d.at > now + 1e-9) return false;
    due.push_back(d.object);
    return true;
  });
  for (auto& ref : due)
    if (Object* o = ref.get()) destroyNow(*o);
  // Emptied handles are removed here, where no loop is walking `live_` by index.
  std::erase_if(live_, [](const Ref<Component>& c) { return !c; });

  if (!pendingScene_.empty()) {
    if (asyncFramesLeft_ > 0) {
      // Of 3 frames asked for, two cleanups leave 2 and then 1 and return; the third reaches 0 and
      // switches.
      --asyncFramesLeft_;
      if (asyncFramesLeft_ > 0) return;
    }
    switchScene();
  }
}

void Engine::switchScene() {
  // Emptied before the hooks and the builder run, so a load they ask for is kept for a later
  // cleanup.
  const std::string name = std::exchange(pendingScene_, {});
  asyncFrames_ = 0;
  // Handles are gathered first because destroyNow erases from `roots_`.
  std::vector<Ref<Object>> gone;
  for (const auto& r : roots_)
    if (!r->kept_) gone.emplace_back(r.get());
  for (auto& ref : gone)
    if (Object* o = ref.get()) destroyNow(*o);
  std::erase_if(live_, [](const Ref<Component>& c) { return !c; });
  sceneName_ = name;
  input_->releaseAll();
  // No onCreate runs until the builder has finished the scene, so components can find each other
  // in it.
  beginComposition();
  scenes_.find(name)->second(*this);
  endComposition();
  // By now the active components have had onCreate and onEnable, but their onStart waits for the
  // next frame.
  if (afterSceneLoad) afterSceneLoad();
}

void Engine::setApplicationPaused(bool paused) {
  const size_t count = live_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = live_[i].get();
    // Unlike the frame hooks, this also reaches components that have not started yet.
    if (c && c->isActiveAndEnabled()) guarded([&] { c->onApplicationPause(paused); });
  }
}

void Engine::quit() {
  const size_t count = live_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = live_[i].get();
    if (c && c->isActiveAndEnabled()) guarded([&] { c->onApplicationQuit(); });
  }
  // Set only after the hooks have been called.
  quitting_ = true;
}

}  // namespace eng
