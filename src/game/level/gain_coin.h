// GainCoinScript: a coin pick-up on the track, collected by the bike's head or star collider.
#pragma once

#include "engine/scene/behaviour.h"

class GainCoinScript : public eng::Behaviour {
 public:
  static constexpr int kCoins = 1000;     // paid for one pick-up
  static constexpr float kLinger = 3.0f;  // s between the pick-up and its destruction

 protected:
  void onTriggerEnter2D(const eng::Contact2D& contact) override;

 private:
  /// Paid once, even when both colliders enter in the same step.
  bool collected_ = false;
};
