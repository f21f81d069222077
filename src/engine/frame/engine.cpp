// The engine's frame: the services it owns, its phases in their fixed order, and scene loads.
#include "engine/frame/engine.h"

#include <algorithm>
#include <chrono>

#include <spdlog/spdlog.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/input/input.h"
#include "engine/input/pointer_router.h"
#include "engine/net/http.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/immediate_layer.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/scheduler.h"
#include "engine/store/preferences.h"
#include "engine/time/random.h"
#include "engine/time/wall_clock.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"

namespace eng {

// Runs the world frame by frame over the services it owns. frame() takes its phases in one fixed
// order, and components join in through the hooks that forEachLive visits. Scene loads are only
// noted when asked for: cleanup(), the last phase, counts down and then calls switchScene(), so
// the earlier phases of a frame never see one scene swapped for another. Each owning pointer has a
// plain pointer beside it, which the phases use.
Engine::Engine(EngineSetup setup)
    : World(setup),
      ownInput_(std::make_unique<Input>()),
      ownPhysics2d_(std::make_unique<Physics2D>()),
      ownPhysics3d_(std::make_unique<Physics3D>()),
      ownTweens_(std::make_unique<Tweens>()),
      ownRandom_(std::make_unique<Random>(setup.seed)),
      ownClock_(std::make_unique<WallClock>()),
      ownScheduler_(std::make_unique<Scheduler>()),
      ownAudio_(Audio::silent()),
      ownPrefs_(std::make_unique<Preferences>()),
      ownUi_(std::make_unique<ui::UiSystem>()),
      ownHttp_(std::make_unique<Http>()) {
  input_ = ownInput_.get();
  physics2d_ = ownPhysics2d_.get();
  physics3d_ = ownPhysics3d_.get();
  tweens_ = ownTweens_.get();
  random_ = ownRandom_.get();
  clock_ = ownClock_.get();
  scheduler_ = ownScheduler_.get();
  audio_ = ownAudio_.get();
  prefs_ = ownPrefs_.get();
  ui_ = ownUi_.get();
  http_ = ownHttp_.get();
  World::current_ = this;
  objectStopped = [this](Object& o) { tweens_->stopOn(o); };
  input_->screenHeight = setup.logicalSize.y;
  // A widget is found on its canvas; anything else through the camera that draws it, unless the
  // interface covers that point.
  input_->locate = [this](Object& o, vec2& at) {
    if (ui::placementOf(o)) return ui_->locate(o, at);
    // The order matters: screenPointOf fills `at` before covers() reads it.
    return PointerRouter::screenPointOf(*this, o, at) && !ui_->covers(at);
  };
}

// Members are destroyed after this body, in reverse order of declaration, so tweens, physics and
// audio still stand while roots_ empties.
Engine::~Engine() {
  // Objects first: their components hand bodies and sounds back to services that still exist.
  scheduler_->clear();
  quitting_ = true;
  treeChanged();
  roots_.clear();
  for (auto& list : hooked_) list.clear();
  unstarted_.clear();
  renderer_ = nullptr;
  ownRenderer_.reset();
  // Whatever is still in flight is dropped, and quitting doesn't wait for a slow server.
  http_ = nullptr;
  ownHttp_.reset();
}

void Engine::setAudio(std::unique_ptr<Audio> audio) {
  // Must come before the move below, which destroys the old Audio that audio_ still points at.
  audio->adoptSources(*audio_);
  ownAudio_ = std::move(audio);
  audio_ = ownAudio_.get();
}

void Engine::setPrefs(std::unique_ptr<Preferences> prefs) {
  ownPrefs_ = std::move(prefs);
  prefs_ = ownPrefs_.get();
}

// Null is allowed: draw() and switchScene() test renderer_ first.
void Engine::setRenderer(std::unique_ptr<Renderer> renderer) {
  ownRenderer_ = std::move(renderer);
  renderer_ = ownRenderer_.get();
}

// ----- Scenes and templates

void Engine::registerScene(std::string name, SceneBuilder build) {
  scenes_[std::move(name)] = std::move(build);
}

// Checks the name now, so that switchScene() can look it up without a test. A later request
// replaces this one, and resetting the countdown makes a running async load open at the next
// cleanup.
void Engine::loadScene(std::string_view name) {
  if (!scenes_.contains(name)) raise("no scene named " + std::string(name));
  pendingScene_ = std::string(name);
  asyncFramesLeft_ = 0;
}

void Engine::loadSceneAsync(std::string_view name, int frames) {
  loadScene(name);
  // At least 1, which opens at the next cleanup just as loadScene() does.
  asyncFrames_ = asyncFramesLeft_ = std::max(1, frames);
}

float Engine::loadProgress() const {
  if (pendingScene_.empty() || asyncFrames_ == 0) return 1;
  // With 4 frames this reads 0 at first, then 0.25, 0.5 and 0.75 after successive cleanups; the
  // fourth switches the scene and leaves no pending name, which reads as 1.
  return 1.0f - static_cast<float>(asyncFramesLeft_) / static_cast<float>(asyncFrames_);
}

// ----- Composition and the life of components

// ----- The frame

void Engine::physicsStep() {
  time_.beginStep();
  // The hooks run before the sync, so that what they move counts in this very step; contacts wait
  // until both physics worlds have stepped.
  forEachLive(Hook::PhysicsStep, [](Component& c) { c.onPhysicsStep(); });
  physics2d_->syncFromScene(*this);
  physics3d_->syncFromScene(*this);
  physics2d_->step(Time::kStep);
  physics3d_->step(Time::kStep);
  physics2d_->deliverContacts();
  physics3d_->deliverContacts();
  time_.endStep();
}

void Engine::frame() {
  using Clock = std::chrono::steady_clock;
  const auto began = Clock::now();
  phase_ = Phase::Input;
  guarded([&] { http_->deliver(); });
  input_->beginFrame(*this);

  phase_ = Phase::Start;
  runStarts();

  phase_ = Phase::Physics;
  const int steps = time_.beginFrame();
  for (int i = 0; i < steps; ++i) physicsStep();
  physics2d_->syncToScene(time_.stepAlpha());
  physics3d_->syncToScene(time_.stepAlpha());

  phase_ = Phase::Pointer;
  ui_->route(*this);
  PointerRouter::route(*this);

  phase_ = Phase::Frame;
  forEachLive(Hook::Frame, [](Component& c) { c.onFrame(); });

  phase_ = Phase::Waits;
  scheduler_->update(time_.time(), time_.realtime());
  guarded([&] { tweens_->update(time_.deltaTime(), time_.unscaledDeltaTime()); });

  phase_ = Phase::AfterFrame;
  forEachLive(Hook::AfterFrame, [](Component& c) { c.onAfterFrame(); });
  audio_->update(*this);

  phase_ = Phase::Draw;
  const auto drawBegan = Clock::now();
  if (drawEnabled) draw();
  const auto drawEnded = Clock::now();

  phase_ = Phase::Cleanup;
  cleanup();
  prefs_->commit();
  phase_ = Phase::Idle;
  using Ms = std::chrono::duration<double, std::milli>;
  // Written last, so code that asks during a frame still gets the previous frame's timing.
  timing_.drawMs = Ms(drawEnded - drawBegan).count();
  timing_.totalMs = Ms(Clock::now() - began).count();
}

void Engine::draw() {
  if (!renderer_) return;
  ui_->draw(renderer_->immediate());
  forEachLive(Hook::DrawImmediate, [](Component& c) { c.onDrawImmediate(); });
  guarded([&] { renderer_->draw(*this); });
}

void Engine::cleanup() {
  const double now = time_.time();
  std::vector<Ref<Object>> due;
  // Due objects are only gathered here: destroying them inside erase_if could change doomed_ while
  // it is walked. Entries whose object is already gone are dropped.
  std::erase_if(doomed_, [&](const DelayedDestroy& d) {
    if (!d.object) return true;
    // The tolerance absorbs rounding: an object due at 2.0 goes when now is 1.9999999995.
    if (d.at > now + 1e-9) return false;
    due.push_back(d.object);
    return true;
  });
  for (auto& ref : due)
    if (Object* o = ref.get()) destroyNow(*o);
  if (hookedHasDead_) sweepDead();

  if (!pendingScene_.empty()) {
    if (asyncFramesLeft_ > 0) {
      --asyncFramesLeft_;
      if (asyncFramesLeft_ > 0) return;
    }
    switchScene();
  }
}

void Engine::switchScene() {
  // Emptied before anything else runs, so a loadScene() called by a handler or the builder is kept
  // for the next cleanup.
  const std::string name = std::exchange(pendingScene_, {});
  asyncFrames_ = 0;
  // Raised while the old objects still live; the first load has no scene to unload.
  if (!sceneName_.empty()) sceneUnloaded.raise();
  std::vector<Ref<Object>> gone;
  for (const auto& r : roots_)
    if (!r->kept_) gone.emplace_back(r.get());
  for (auto& ref : gone)
    if (Object* o = ref.get()) destroyNow(*o);
  sweepDead();
  sceneName_ = name;
  // Fingers and keys held in the old scene end here; the next frame reports them as Ended and
  // released.
  input_->releaseAll();
  beginComposition();
  scenes_.find(name)->second(*this);
  endComposition();
  sceneLoaded.raise();
  // What the new scene took is held by it now; what only the caches still hold served the scenes
  // left behind.
  resources().forgetUnused();
  AudioClip::forgetUnused();
  if (renderer_) renderer_->immediate().atlas().compact();
}

}  // namespace eng
