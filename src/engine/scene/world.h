// The world: the tree of objects, their life from composition to destruction, the faults, and
// the services that components reach. The engine of frame/engine.h owns the services and runs it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/maths/pose.h"
#include "engine/scene/event.h"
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
class Preferences;
class Http;
class Engine;
namespace ui {
class UiSystem;
}

/// An engine fault: a missing object, resource or receiver that the game relies on.
struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Builds the objects of a template under its root.
using TemplateBuilder = std::function<void(Object& root)>;

struct EngineSetup {
  /// Tests and playtests stop at the first fault; the game logs it and skips the step.
  bool faultsAreFatal = false;
  std::uint64_t seed = 1;
  vec2 logicalSize{1280, 720};
};

/// Where each frame's phases stand; the order of a frame is fixed.
enum class Phase { Idle, Input, Start, Physics, Pointer, Frame, Waits, AfterFrame, Draw, Cleanup };

class World {
 public:
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  virtual ~World();

  /// The world that is running; there is one at a time.
  static World& current();
  static bool exists();

  // Templates, by name, and the objects of the current scene.
  void registerTemplate(std::string name, TemplateBuilder build);
  bool hasTemplate(std::string_view name) const;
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
  std::size_t objectCount() const;
  /// Changes whenever an object or component comes, goes, moves in the tree or is switched on or
  /// off, so that what walks the whole tree can keep what it found until then. No two worlds
  /// share a value.
  std::uint64_t treeVersion() const { return treeVersion_; }

  /// Raises an engine fault: fatal in tests, logged in play.
  [[noreturn]] void raise(const std::string& what);
  /// The faults logged so far in play (a test can read them).
  const std::vector<std::string>& faults() const { return faults_; }
  bool faultsAreFatal() const { return setup_.faultsAreFatal; }
  /// Calls fn, turning an engine fault into a logged, skipped step (or a fatal one in tests).
  void guarded(const std::function<void()>& fn);
  void setApplicationPaused(bool paused);
  void quit();
  /// The game asks to end (the exit dialog's "yes"); the application's loop ends it.
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Services, owned by the engine.
  Time& time() { return time_; }
  Input& input() { return *input_; }
  Physics2D& physics2d() { return *physics2d_; }
  Physics3D& physics3d() { return *physics3d_; }
  Tweens& tweens() { return *tweens_; }
  Random& random() { return *random_; }
  WallClock& clock() { return *clock_; }
  Scheduler& scheduler() { return *scheduler_; }
  Audio& audio() { return *audio_; }
  /// The player's stored preferences.
  Preferences& prefs() { return *prefs_; }
  /// The interface's canvases and widgets.
  ui::UiSystem& ui() { return *ui_; }
  /// Requests over the network, answered at the start of a frame.
  Http& http() { return *http_; }
  /// Drawing; absent when nothing draws (unit tests).
  Renderer* renderer() { return renderer_; }
  vec2 logicalSize() const { return setup_.logicalSize; }
  Phase phase() const { return phase_; }

  /// Raised after every scene load, once the new scene is composed.
  Event<> sceneLoaded;
  /// Raised when a scene is left, before its objects go.
  Event<> sceneUnloaded;

  /// Told when an object stops (deactivated or destroyed), so that services let go of it.
  std::function<void(Object&)> objectStopped;

  // Called by Object and Component; not for behaviours.
  void componentAdded(Component& c);
  void objectActivated(Object& o);
  void objectDeactivated(Object& o);
  void componentEnabled(Component& c, bool on);
  void componentRests(Component& c, Hook hook, bool rest);
  /// Counts the changes of any object's layer, so that a physics world looks its colliders' layers
  /// over only after one.
  void layerChanged() { ++layerVersion_; }
  std::uint64_t layerVersion() const { return layerVersion_; }
  /// Which physics world hears of an object's moves.
  enum class Watcher { Physics2D, Physics3D };
  /// A physics world's side of moves: it watches the objects that carry its bodies and colliders,
  /// and takes the watched ones that moved since it last looked (some more than once), so that a
  /// step need not look at every collider of a long track. Those it leaves flagged as moved it
  /// hands back, to be looked at again.
  void watchMoves(Object& o, Watcher watcher);
  std::vector<Ref<Object>> takeMoved(Watcher watcher) {
    return std::exchange(moved_[static_cast<int>(watcher)], {});
  }
  void stillMoved(Object& o, Watcher watcher) { moved_[static_cast<int>(watcher)].emplace_back(&o); }
  /// Composition: while it lasts, new components wait; at its end they get onCreate and onEnable.
  void beginComposition();
  void endComposition();

 protected:
  explicit World(EngineSetup setup);
  void createPending();
  void createComponent(Component& c);
  void runStarts();
  /// Calls `call` on each started, active and enabled component that overrides `hook`, in the
  /// order of composition. Components added meanwhile wait for the next pass.
  void forEachLive(Hook hook, void (*call)(Component&));
  void sweepDead();
  /// Takes the components that rest from `hook` off its list.
  void dropResting(int hook);
  void treeChanged() { treeVersion_ = ++treeVersions_; }
  void destroyNow(Object& o);
  void removeRoot(Object& o);

  EngineSetup setup_;
  Time time_;
  // The services, owned by the engine; every one is there for as long as the world is.
  Input* input_ = nullptr;
  Physics2D* physics2d_ = nullptr;
  Physics3D* physics3d_ = nullptr;
  Tweens* tweens_ = nullptr;
  Random* random_ = nullptr;
  WallClock* clock_ = nullptr;
  Scheduler* scheduler_ = nullptr;
  Audio* audio_ = nullptr;
  Preferences* prefs_ = nullptr;
  ui::UiSystem* ui_ = nullptr;
  Http* http_ = nullptr;
  Renderer* renderer_ = nullptr;

  std::map<std::string, TemplateBuilder, std::less<>> templates_;
  std::string sceneName_;
  std::vector<std::unique_ptr<Object>> roots_;
  // For each hook, every component whose class overrides it, in order of composition, but for
  // those that rest from it; each with its place in that order, where a woken one goes back.
  struct Hooked {
    Ref<Component> component;
    std::uint64_t composed;
  };
  std::array<std::vector<Hooked>, kHooksCalledInTurn> hooked_;
  std::array<bool, kHooksCalledInTurn> hookedHasResting_{};  // some on the list rest from it
  // The pass over a hook's list under way: the next place and the end, which a component woken
  // during it moves, and the last component composed before it began.
  struct Pass {
    int hook;
    size_t next, end;
    std::uint64_t composedBefore;
  };
  Pass* pass_ = nullptr;
  std::vector<Ref<Component>> pending_;
  // The components created and not yet started: the start pass looks at these alone.
  std::vector<Ref<Component>> unstarted_;
  std::uint64_t composed_ = 0;  // components added so far
  std::uint64_t treeVersion_ = ++treeVersions_;
  std::uint64_t layerVersion_ = 0;
  bool hookedHasDead_ = false;  // an object was destroyed since `hooked_` was last swept
  int composing_ = 0;
  struct DelayedDestroy {
    Ref<Object> object;
    double at;
  };
  std::vector<DelayedDestroy> doomed_;
  std::array<std::vector<Ref<Object>>, 2> moved_;  // for each watcher, objects whose flag rose
  std::vector<std::string> faults_;
  Phase phase_ = Phase::Idle;
  bool quitting_ = false;
  bool quitRequested_ = false;

 private:
  friend class Object;
  friend class Engine;
  static inline World* current_ = nullptr;
  static inline std::uint64_t treeVersions_ = 0;  // the last version handed out, across worlds
};

/// The running world's clock, for behaviours.
inline Time& time() { return World::current().time(); }

}  // namespace eng
