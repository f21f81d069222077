// The engine: the scene tree, the services, and the frame that calls them in a fixed order.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/maths/pose.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/time/time.h"

namespace eng {

class Input;
class Physics2D;
class Physics3D;
class Renderer;
class Audio;
class Tweens;
class Random;
class WallClock;
class Scheduler;

/// An engine fault: a missing object, resource or receiver that the game relies on.
struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Builds the objects of a scene or a template under `root` (a template) or as roots (a scene).
using SceneBuilder = std::function<void(Engine&)>;
using TemplateBuilder = std::function<void(Object& root)>;

struct EngineSetup {
  /// Tests and playtests stop at the first fault; the game logs it and skips the step.
  bool faultsAreFatal = false;
  std::uint64_t seed = 1;
  vec2 logicalSize{1280, 720};
};

/// Where each frame's phases stand; the order of a frame is fixed.
enum class Phase { Idle, Input, Start, Physics, Pointer, Frame, Waits, AfterFrame, Draw, Cleanup };

class Engine {
 public:
  explicit Engine(EngineSetup setup = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The engine that is running; there is one at a time.
  static Engine& current();
  static bool exists();

  // Scenes and templates, by name.
  void registerScene(std::string name, SceneBuilder build);
  void registerTemplate(std::string name, TemplateBuilder build);
  bool hasTemplate(std::string_view name) const;
  /// Loads a scene at the end of this frame; everything not kept across loads is destroyed.
  void loadScene(std::string_view name);
  /// Starts loading a scene that takes `frames` frames; progress() climbs to 1 and it opens then.
  void loadSceneAsync(std::string_view name, int frames);
  float loadProgress() const;
  const std::string& sceneName() const { return sceneName_; }
  /// Makes a root object of the current scene.
  Object& create(std::string name);
  /// A copy of a template, named with "(Clone)" appended, under `parent` or at the root.
  Object& instantiate(std::string_view templateName, Object* parent = nullptr);
  Object& instantiate(std::string_view templateName, vec3 position, quat rotation, Object* parent = nullptr);
  /// Destroys the object and its subtree at the end of the frame (after `delay` game seconds).
  void destroy(Object& object, float delay = 0);
  void keepAcrossLoads(Object& object);

  // Finding, on active objects.
  Object* find(std::string_view nameOrPath) const;
  Object* findWithTag(std::string_view tag) const;
  std::vector<Object*> findAllWithTag(std::string_view tag) const;
  const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }

  /// Runs one logic frame: input, starts, physics, pointer, frame, waits, after-frame, draw, cleanup.
  void frame();
  /// Raises an engine fault: fatal in tests, logged in play.
  [[noreturn]] void raise(const std::string& what);
  /// The faults logged so far in play (a test can read them).
  const std::vector<std::string>& faults() const { return faults_; }
  bool faultsAreFatal() const { return setup_.faultsAreFatal; }
  void setApplicationPaused(bool paused);
  void quit();

  // Services.
  Time& time() { return time_; }
  Input& input() { return *input_; }
  Physics2D& physics2d() { return *physics2d_; }
  Physics3D& physics3d() { return *physics3d_; }
  Tweens& tweens() { return *tweens_; }
  Random& random() { return *random_; }
  WallClock& clock() { return *clock_; }
  Scheduler& scheduler() { return *scheduler_; }
  Audio& audio() { return *audio_; }
  void setAudio(std::unique_ptr<Audio> audio);
  /// Drawing; absent when nothing draws (unit tests).
  Renderer* renderer() { return renderer_.get(); }
  void setRenderer(std::unique_ptr<Renderer> renderer);
  vec2 logicalSize() const { return setup_.logicalSize; }
  Phase phase() const { return phase_; }
  /// How long the last frame took, in milliseconds of real time: everything, and its drawing.
  struct FrameTiming {
    double totalMs = 0;
    double drawMs = 0;
  };
  const FrameTiming& lastFrameTiming() const { return timing_; }
  std::size_t objectCount() const;

  /// Hooks of the frame for the tools around the engine (the playtest's rider, the app's drawing).
  std::function<void()> beforePhysicsStep;
  std::function<void()> afterSceneLoad;
  bool drawEnabled = true;

  /// Told when an object stops (deactivated or destroyed), so that services let go of it.
  std::function<void(Object&)> objectStopped;

  // Called by Object and Component; not for behaviours.
  void componentAdded(Component& c);
  void objectActivated(Object& o);
  void objectDeactivated(Object& o);
  void componentEnabled(Component& c, bool on);
  /// Calls fn, turning an engine fault into a logged, skipped step (or a fatal one in tests).
  void guarded(const std::function<void()>& fn);
  /// Composition: while it lasts, new components wait; at its end they get onCreate and onEnable.
  void beginComposition();
  void endComposition();

 private:
  friend class Object;
  void createPending();
  void createComponent(Component& c);
  void runStarts();
  void forEachLive(void (*call)(Component&));
  void physicsStep();
  void cleanup();
  void switchScene();
  void destroyNow(Object& o);
  void removeRoot(Object& o);

  EngineSetup setup_;
  Time time_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<Physics2D> physics2d_;
  std::unique_ptr<Physics3D> physics3d_;
  std::unique_ptr<Tweens> tweens_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<WallClock> clock_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<Renderer> renderer_;

  std::map<std::string, SceneBuilder, std::less<>> scenes_;
  std::map<std::string, TemplateBuilder, std::less<>> templates_;
  std::string sceneName_;
  std::string pendingScene_;
  int asyncFramesLeft_ = 0, asyncFrames_ = 0;

  std::vector<std::unique_ptr<Object>> roots_;
  std::vector<Ref<Component>> live_;  // every component, in order of composition
  std::vector<Ref<Component>> pending_;
  int composing_ = 0;
  struct DelayedDestroy {
    Ref<Object> object;
    double at;
  };
  std::vector<DelayedDestroy> doomed_;
  std::vector<std::string> faults_;
  Phase phase_ = Phase::Idle;
  bool quitting_ = false;
  FrameTiming timing_;
  static inline Engine* current_ = nullptr;
};

/// The running engine's services, for behaviours.
inline Engine& engine() { return Engine::current(); }
inline Time& time() { return Engine::current().time(); }

}  // namespace eng
