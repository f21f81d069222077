// Particle systems: emission by rate and bursts, motion under gravity and drag, and the colour and
// size of each particle over its life.
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace eng {

void ParticleSystem::onCreate() {
  // Its own source, split from the engine's, so that the same seed gives the same particles
  // without the particles shifting anyone else's numbers.
  random_.seed(object().engine().random().split());
}

void ParticleSystem::onStart() {
  if (settings.playOnStart) play();
}

void ParticleSystem::onFrame() {
  simulate(object().engine().time().deltaTime());
  // Stopped with none alive, it has nothing to do until it plays or emits again.
  if (!alive()) rest(Hook::Frame);
}

void ParticleSystem::play() {
  wake(Hook::Frame);
  if (playing_) return;
  playing_ = true;
  cycleTime_ = 0;
  owed_ = 0;
}

void ParticleSystem::stop(bool clear) {
  playing_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::emit(int count) {
  if (count > 0) wake(Hook::Frame);
  for (int i = 0; i < count; ++i) spawn();
}

vec4 ParticleSystem::colourOf(const Particle& p) const {
  const float t = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
  return glm::mix(settings.startColour, settings.endColour, t);
}

float ParticleSystem::sizeOf(const Particle& p) const {
  const float t = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
  return glm::mix(settings.size.x, settings.size.y, t) * p.size;
}

Bounds ParticleSystem::worldBounds() const {
  Bounds box = Bounds::none();
  if (particles_.empty()) return box;
  const bool local = settings.space == Space::Local;
  const mat4 toWorld = local ? object().displayWorld().matrix() : mat4(1);
  float reach = 0;
  for (const Particle& p : particles_) {
    box.include(local ? vec3(toWorld * vec4(p.position, 1)) : p.position);
    reach = std::max(reach, sizeOf(p));
  }
  // A quad faces the camera, so half its diagonal is as far as it reaches from its centre.
  const float half = reach * 0.5f * std::sqrt(2.0f);
  box.min -= half;
  box.max += half;
  return box;
}

void ParticleSystem::spawn() {
  if (static_cast<int>(particles_.size()) >= settings.maxParticles) return;
  const auto pick = [&](Spread s) { return random_.range(std::min(s.min, s.max), std::max(s.min, s.max)); };
  // A direction in the cone: heights evenly spread on the sphere's cap, then turned onto the axis.
  const float cosCone = std::cos(std::clamp(settings.coneAngle, 0.0f, 180.0f) * kDegToRad);
  const float z = random_.range(cosCone, 1.0f);
  const float around = random_.range(0.0f, 2.0f * glm::pi<float>());
  const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  const vec3 axis = glm::length(settings.direction) > 0 ? settings.direction : vec3(0, 1, 0);
  const vec3 direction = lookRotation(axis) * vec3(r * std::cos(around), r * std::sin(around), z);
  vec3 offset(0);
  if (settings.emitRadius > 0) {
    do {
      offset = vec3(random_.range(-1.0f, 1.0f), random_.range(-1.0f, 1.0f), random_.range(-1.0f, 1.0f));
    } while (glm::dot(offset, offset) > 1);
    offset *= settings.emitRadius;
  }
  Particle p;
  p.lifetime = pick(settings.lifetime);
  p.size = pick(settings.sizeFactor);
  const float speed = pick(settings.speed);
  if (settings.space == Space::World) {
    const Pose& world = object().world();
    p.position = world.apply(offset);
    p.velocity = world.rotation * direction * speed;
  } else {
    p.position = offset;
    p.velocity = direction * speed;
  }
  particles_.push_back(p);
}

void ParticleSystem::simulate(float dt) {
  if (dt <= 0) return;
  vec3 gravity = settings.gravity;
  if (settings.space == Space::Local) gravity = glm::inverse(object().world().rotation) * gravity;
  const float keep = std::max(0.0f, 1.0f - settings.drag * dt);
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity = (p.velocity + gravity * dt) * keep;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (!playing_) return;
  const float from = cycleTime_;
  const float to = cycleTime_ + dt;
  const auto burstsBetween = [&](float a, float b) {
    for (const Burst& burst : settings.bursts)
      if (burst.time >= a && burst.time < b) emit(burst.count);
  };
  owed_ += settings.rate * dt;
  const int due = static_cast<int>(owed_);
  owed_ -= static_cast<float>(due);
  emit(due);
  if (to < settings.duration) {
    burstsBetween(from, to);
    cycleTime_ = to;
  } else if (settings.looping && settings.duration > 0) {
    burstsBetween(from, settings.duration);
    cycleTime_ = std::fmod(to, settings.duration);
    burstsBetween(0, cycleTime_);
  } else {
    burstsBetween(from, settings.duration);
    playing_ = false;
  }
}

}  // namespace eng
