// The engine: the world's services, owned here, and the frame that calls them in a fixed order.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/world.h"

namespace eng {

/// Builds the objects of a scene as roots of the world.
using SceneBuilder = std::function<void(Engine&)>;

class Engine : public World {
 public:
  explicit Engine(EngineSetup setup = {});
  ~Engine() override;

  /// The engine that is running; there is one at a time.
  static Engine& current() { return static_cast<Engine&>(World::current()); }

  void registerScene(std::string name, SceneBuilder build);
  /// Loads a scene at the end of this frame; everything not kept across loads is destroyed.
  void loadScene(std::string_view name);
  /// Starts loading a scene that takes `frames` frames; progress() climbs to 1 and it opens then.
  void loadSceneAsync(std::string_view name, int frames);
  float loadProgress() const;

  /// Runs one logic frame: input, starts, physics, pointer, frame, waits, after-frame, draw, cleanup.
  void frame();

  /// Draws the frame as it stands: the widgets and immediate drawing, over every camera.
  void draw();

  void setAudio(std::unique_ptr<Audio> audio);
  void setRenderer(std::unique_ptr<Renderer> renderer);
  /// Replaces the store in memory by one opened on a file.
  void setPrefs(std::unique_ptr<Preferences> prefs);

  /// How long the last frame took, in milliseconds of real time: everything, and its drawing.
  struct FrameTiming {
    double totalMs = 0;
    double drawMs = 0;
  };
  const FrameTiming& lastFrameTiming() const { return timing_; }

  /// Whether the frame draws: the app draws the last of the frames it catches up on, the playtest
  /// only when asked.
  bool drawEnabled = true;

 private:
  void physicsStep();
  void cleanup();
  void switchScene();

  std::unique_ptr<Input> ownInput_;
  std::unique_ptr<Physics2D> ownPhysics2d_;
  std::unique_ptr<Physics3D> ownPhysics3d_;
  std::unique_ptr<Tweens> ownTweens_;
  std::unique_ptr<Random> ownRandom_;
  std::unique_ptr<WallClock> ownClock_;
  std::unique_ptr<Scheduler> ownScheduler_;
  std::unique_ptr<Audio> ownAudio_;
  std::unique_ptr<Preferences> ownPrefs_;
  std::unique_ptr<ui::UiSystem> ownUi_;
  std::unique_ptr<Http> ownHttp_;
  std::unique_ptr<Renderer> ownRenderer_;

  std::map<std::string, SceneBuilder, std::less<>> scenes_;
  std::string pendingScene_;
  int asyncFramesLeft_ = 0, asyncFrames_ = 0;
  FrameTiming timing_;
};

/// The running engine, for behaviours.
inline Engine& engine() { return Engine::current(); }

}  // namespace eng
