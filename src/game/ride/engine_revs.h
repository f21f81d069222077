// EngineRevs: the campaign bike's engine loop on the sound manager's engine channel, started after
// the bike's first frame and pitched every frame from its throttle and speed.
#pragma once

#include "engine/scene/behaviour.h"

class EngineRevs : public eng::Behaviour {
 public:
  // The engine loop is recorded at mid revs; these rates of it span idle to the limiter.
  static constexpr float kIdlePitch = 0.8f;
  static constexpr float kTopPitch = 2.2f;
  /// The engine channel's clip: the loop.
  static constexpr int kLoopClip = 1;

  /// The pitch the engine heads for at this throttle (-1..1), speed (units/s) and grip.
  static float revsFor(float throttle, float speed, bool onGround);

  float pitch() const { return pitch_; }

 protected:
  void onFrame() override;

 private:
  void fallSilent();

  float pitch_ = kIdlePitch;
  bool heardBike_ = false;  // the bike in play has had its first frame
  bool silent_ = false;     // the bike crashed, went or the level ended: the engine stays off
};
