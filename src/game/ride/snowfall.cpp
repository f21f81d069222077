// The falling snow follows the main camera.
#include "game/ride/snowfall.h"

#include <cmath>

#include "engine/frame/engine.h"
#include "engine/render/particle_system.h"
#include "game/names/object_names.h"

void Snowfall::onStart() { onAfterFrame(); }

void Snowfall::onAfterFrame() {
  auto* flakes = object().get<eng::ParticleSystem>();
  // Looked up once, not every frame: the search walks the whole scene.
  if (!camera_) camera_ = object().engine().findWithTag(names::kTagMainCamera);
  const eng::Object* camera = camera_.get();
  if (!flakes || !camera) return;
  const eng::vec3 at = camera->position();
  const float dt = object().engine().time().deltaTime();
  // A camera that jumps (a restart at a save point) has no speed to lead by.
  if (!seen_ || glm::length(at - last_) > kJump) {
    velocity_ = eng::vec3(0);
  } else if (dt > 0) {
    velocity_ += ((at - last_) / dt - velocity_) * std::min(1.0f, dt / kSpeedSmoothing);
  }
  last_ = at;
  seen_ = true;
  const float life = (flakes->settings.lifetime.min + flakes->settings.lifetime.max) / 2;
  const eng::vec2 ahead = eng::vec2(velocity_) * life * lead;
  object().setPosition({at.x + ahead.x, at.y + rise + ahead.y, at.z + depth});
  flakes->settings.rate = flakesStill + flakesPerSpeed * glm::length(eng::vec2(velocity_));
}
