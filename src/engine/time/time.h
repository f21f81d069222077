// Game time: 60 logic frames a second whatever the display does, scaled by the time scale.
#pragma once

#include <cstdint>

namespace eng {

class Time {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;  // s of real time per logic frame
  static constexpr float kStep = 1.0f / 60.0f;   // s of game time per physics step
  static constexpr int kMaxStepsPerFrame = 4;

  /// Game time since the start, in seconds; it stands still while the time scale is 0.
  double time() const { return time_; }
  /// The length of the current frame in game time; inside a physics step, the step's length.
  float deltaTime() const { return inStep_ ? kStep : frameDelta_; }
  float unscaledDeltaTime() const { return kFrame; }
  /// Real (unscaled) time since the start, counted in logic frames.
  double realtime() const { return realtime_; }
  float timeScale() const { return scale_; }
  void setTimeScale(float scale) { scale_ = scale < 0 ? 0 : scale; }
  std::int64_t frameCount() const { return frames_; }
  /// How far the clock is between the last physics step and the next, 0..1.
  float stepAlpha() const { return static_cast<float>(accumulator_ / kStep); }

 private:
  friend class Engine;
  /// Advances one logic frame and returns the number of physics steps that are due.
  int beginFrame();
  void beginStep() { inStep_ = true; }
  void endStep() { inStep_ = false; }

  double time_ = 0;
  double realtime_ = 0;
  double accumulator_ = 0;
  float frameDelta_ = 0;
  float scale_ = 1;
  bool inStep_ = false;
  std::int64_t frames_ = 0;
};

}  // namespace eng
