// Particle systems: an emitter of small camera-facing quads (dust, sparks, smoke), simulated in
// game time with its own random source seeded from the engine's, and drawn in one batch.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/tinted.h"
#include "engine/time/random.h"

namespace eng {

class Texture;

/// A value picked evenly between two bounds for each particle.
struct Spread {
  float min = 1;
  float max = 1;
};

class ParticleSystem : public Component, public Tinted {
 public:
  enum class Space {
    World,  // particles stay where they were born when the emitter moves
    Local,  // particles move with the emitter
  };
  struct Burst {
    float time = 0;  // seconds into each cycle
    int count = 10;
  };
  struct Settings {
    float rate = 10;  // particles a second while playing
    std::vector<Burst> bursts;
    float duration = 5;  // seconds of a cycle
    bool looping = true;
    bool playOnStart = true;
    Spread lifetime{1, 1.5f};  // seconds
    Spread speed{1, 2};        // metres a second
    vec3 direction{0, 1, 0};   // the cone's axis, in the emitter's frame
    float coneAngle = 25;      // degrees from the axis
    float emitRadius = 0;      // metres: born anywhere in this ball around the emitter
    vec2 size{0.2f, 0.4f};     // metres across, at birth and at death
    Spread sizeFactor{1, 1};   // each particle's sizes are multiplied by a pick from this
    vec4 startColour{1};
    vec4 endColour{1, 1, 1, 0};
    vec3 gravity{0};  // metres a second squared, in world space
    float drag = 0;   // share of speed lost a second
    Space space = Space::World;
    int maxParticles = 500;
    std::shared_ptr<Texture> texture;  // none draws a soft spot
    Blend blend = Blend::Alpha;
    bool fog = true;
  };
  struct Particle {
    vec3 position{0};  // in the system's space
    vec3 velocity{0};
    float age = 0;
    float lifetime = 1;
    float size = 0;  // a factor on Settings::size, picked per particle
  };

  ParticleSystem() = default;
  explicit ParticleSystem(Settings settings) : settings(std::move(settings)) {}

  Settings settings;
  /// Among transparent things, lower orders draw first.
  int sortOrder = 0;

  void play();
  /// Stops emitting; the living particles finish their lives unless `clear`.
  void stop(bool clear = false);
  /// Emits `count` particles now, playing or not.
  void emit(int count);
  bool isPlaying() const { return playing_; }
  bool alive() const { return playing_ || !particles_.empty(); }
  const std::vector<Particle>& particles() const { return particles_; }
  /// A particle's colour and size across (metres) at its age.
  vec4 colourOf(const Particle& p) const;
  float sizeOf(const Particle& p) const;
  /// The box that holds the living particles as they are drawn, in world space; none when none live.
  Bounds worldBounds() const;

  vec4 tint() const override { return tint_; }
  void setTint(vec4 rgba) override { tint_ = rgba; }

 protected:
  void onCreate() override;
  void onStart() override;
  void onFrame() override;

 private:
  void simulate(float dt);
  void spawn();

  std::vector<Particle> particles_;
  Random random_{1};
  bool playing_ = false;
  float cycleTime_ = 0;
  float owed_ = 0;  // fractional particles carried to the next frame
  vec4 tint_{1};
};

}  // namespace eng
