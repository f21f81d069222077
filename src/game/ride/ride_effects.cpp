// Dust and shadow follow the campaign bike in play.
#include "game/ride/ride_effects.h"

#include <cmath>

#include "engine/frame/engine.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/names/object_names.h"
#include "game/ride/campaign_bike.h"

void RearWheelDust::onAfterFrame() {
  auto* dust = object().get<eng::ParticleSystem>();
  RBike* bike = RBike::obj.get();
  if (!dust) return;
  const bool digging = bike && bike->holded == RBike::Riding && bike->backTouches();
  const float speed = digging ? std::abs(bike->body->velocity().x) : 0;
  dust->settings.rate =
      speed > kMinSpeed ? speed * kDustPerSpeed * (0.4f + 0.6f * std::max(0.0f, bike->_vertical)) : 0;
  if (digging) {
    // The dust leaves where the tyre meets the ground, behind the wheel.
    const eng::vec2 at = bike->rayHit_back.point;
    object().setPosition({at.x - 0.25f, at.y + 0.08f, object().position().z});
  }
}

void BikeShadow::onAfterFrame() {
  auto* sprite = object().get<eng::SpriteRenderer>();
  RBike* bike = RBike::obj.get();
  if (!sprite || !bike || !bike->body) return;
  const eng::vec2 from = bike->body->worldCentreOfMass();
  const eng::RayHit2D hit =
      eng::engine().physics2d().raycast(from, {0, -1}, kReach, ~(1u << layers::kBike2D));
  if (!hit) {
    sprite->colour.a = 0;
    return;
  }
  const float height = glm::clamp((from.y - hit.point.y - 0.4f) / kReach, 0.0f, 1.0f);
  sprite->colour = eng::vec4(eng::vec3(1 - kDarkness * (1 - height)), 1);
  const float slope = std::atan2(-hit.normal.x, hit.normal.y) * eng::kRadToDeg;
  object().setPosition({hit.point.x, hit.point.y + 0.03f, 0});
  // The sprite lies in its plane facing -z; turned onto the ground it faces up, tilted with it.
  object().setRotation(eng::euler(0, 0, slope) * eng::euler(90, 0, 0));
  object().setLocalScale(eng::vec3(1 + height));
}
