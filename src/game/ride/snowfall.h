// Falling snow over the ride: flakes born in the world, where they drift down as the view passes,
// from an emitter kept over the view and ahead of it.
#pragma once

#include "engine/maths/pose.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

/// On a particle emitter of flakes in world space: each frame it stands over the main camera's view,
/// its depth beyond the camera kept, and as far ahead as the camera travels in a share of a flake's
/// life, so that the flakes fill the view when the ride goes fast as when it stands. The faster
/// the camera, the more flakes it gives, since each crosses the view sooner.
class Snowfall : public eng::Behaviour {
 public:
  float flakesStill = 20;       // a second, with the camera still
  float flakesPerSpeed = 2.5f;  // more a second for each unit/s of the camera's speed
  float depth = 17;             // units beyond the camera
  float rise = 1;               // units above the camera
  float lead = 0.4f;            // of a flake's life: how far ahead of the moving camera they are born
  static constexpr float kSpeedSmoothing = 0.4f;  // s for the speed it reads to follow the camera's
  static constexpr float kJump = 6;               // units in a frame: a camera that moves so far jumped

 protected:
  void onStart() override;
  void onAfterFrame() override;

 private:
  eng::Ref<eng::Object> camera_;
  eng::vec3 last_{0};
  eng::vec3 velocity_{0};
  bool seen_ = false;
};
