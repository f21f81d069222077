// The engine's revs: mostly the road speed through the gearbox, plus the load of the throttle;
// with both wheels in the air the throttle spins the engine up freely.
#include "game/ride/engine_revs.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/frame/engine.h"
#include "engine/time/time.h"
#include "game/level/bike_upgrade.h"
#include "game/level/game_controller.h"
#include "game/menus/menu_tarnwick.h"
#include "game/ride/campaign_bike.h"
#include "game/sound/sound_manager.h"

namespace {

constexpr float kSpeedShare = 0.75f;     // of the rev range that the road speed gives
constexpr float kThrottleShare = 0.25f;  // and that the throttle's load adds
constexpr float kRevUpTime = 0.12f;      // s: the revs' time constant as they rise
constexpr float kRevDownTime = 0.3f;     // s: they fall more slowly, on the flywheel

}  // namespace

float EngineRevs::revsFor(float throttle, float speed, bool onGround) {
  const float load = std::abs(throttle);
  const float road = std::clamp(speed / RBike::kSpeedCap, 0.0f, 1.0f);
  const float share = onGround ? kSpeedShare * road + kThrottleShare * load : std::max(road, load);
  return kIdlePitch + (kTopPitch - kIdlePitch) * std::min(share, 1.0f);
}

void EngineRevs::onFrame() {
  SoundManager* sound = SoundManager::obj.get();
  RBike* bike = RBike::obj.get();
  if (!sound || silent_) return;
  // Until the bike has had its first frame there is nothing to hear; once it is gone, nothing.
  if (!bike) {
    if (heardBike_) fallSilent();
    return;
  }
  heardBike_ = true;
  // A crash sets the fail flag before it lets go of the rider.
  const bool crashed = bike->holded != RBike::Riding || Menu_Tarnwick::goingtoFail;
  if (crashed || GameController::isLevelCompleted) {
    fallSilent();
    return;
  }
  const float target = revsFor(bike->_vertical, glm::length(bike->body->velocity()),
                               bike->frontTouches() || bike->backTouches());
  const float lag = target > pitch_ ? kRevUpTime : kRevDownTime;
  pitch_ += (target - pitch_) * (1 - std::exp(-eng::Time::kFrame / lag));
  sound->setPitch(pitch_);
  // The bike's first frame stops the channel; the pause page stops it too, and a sounds switch
  // that comes back on starts nothing by itself. So while the bike rides, the loop goes on.
  const bool running = sound->SOURCE4 && sound->SOURCE4->isPlaying();
  const bool paused = BikeUpgrade::IsGamePaused || eng::engine().time().timeScale() == 0;
  if (!running && !paused) sound->playBikeSound(kLoopClip, 0, true);
}

void EngineRevs::fallSilent() {
  silent_ = true;
  if (SoundManager* sound = SoundManager::obj.get()) sound->stopBikeSound();
}
