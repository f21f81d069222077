// What the ride throws off: dust from the rear wheel as it digs in, and the soft shadow that the
// bike casts on the ground below it.
#pragma once

#include "engine/scene/behaviour.h"

namespace eng {
class ParticleSystem;
class SpriteRenderer;
}  // namespace eng

/// On the rear wheel's dust emitter: the harder the wheel drives on the ground, the more dust.
class RearWheelDust : public eng::Behaviour {
 public:
  static constexpr float kDustPerSpeed = 9;  // particles a second for each unit/s of speed
  static constexpr float kMinSpeed = 1.5f;   // units/s below which the wheel raises none

 protected:
  void onAfterFrame() override;
};

/// On the shadow under the bike: it lies on the ground straight below, fading as the bike rises.
class BikeShadow : public eng::Behaviour {
 public:
  static constexpr float kReach = 8;         // units below the bike that the shadow can fall
  static constexpr float kDarkness = 0.55f;  // at the ground

 protected:
  void onAfterFrame() override;
};
