// The effects are plain particle bursts: each template plays once where it is made (the star
// effect where it is moved to) and the blast and celebration remove themselves when spent.
#include "content/effects/effect_templates.h"

#include <algorithm>
#include <cmath>

#include "content/looks/mesh_kit.h"
#include "engine/frame/engine.h"
#include "engine/render/image.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace content {
namespace {

using eng::Object;
using Settings = eng::ParticleSystem::Settings;

constexpr float kExplosionLife = 3.5f;     // s until the blast's object is gone
constexpr float kCelebrationLife = 6.0f;   // s
constexpr float kConfettiGravity = -5.0f;  // units/s^2: confetti floats down slower than a bike falls
constexpr int kGlintSize = 32;             // pixels across
constexpr int kConfettiSize = 16;
constexpr int kConfettiEmitters = 10;
constexpr float kConfettiSpacing = 2.6f;  // units along the run-out between emitters

/// A one-off burst: `count` particles at once, no more after.
Settings burst(int count) {
  Settings s;
  s.rate = 0;
  s.bursts = {{.time = 0, .count = count}};
  s.duration = 1;
  s.looping = false;
  s.maxParticles = std::max(count, 1);
  return s;
}

eng::ParticleSystem& emitter(Object& parent, const char* name, Settings s, int order = 0) {
  Object& o = parent.addChild(name);
  auto& fx = o.add<eng::ParticleSystem>(std::move(s));
  fx.sortOrder = order;
  return fx;
}

/// A strip across the middle of a square, so that a camera-facing particle reads as a scrap of paper.
const std::shared_ptr<eng::Texture>& confettiTexture() {
  static const std::shared_ptr<eng::Texture> texture = [] {
    eng::Image image = eng::Image::solid({kConfettiSize, kConfettiSize}, vec4(0));
    for (int y = 5; y < 11; ++y)
      for (int x = 1; x < kConfettiSize - 1; ++x) image.set(x, y, vec4(1));
    auto t = std::make_shared<eng::Texture>(std::move(image), eng::TextureOptions{.wrap = eng::Wrap::Clamp});
    t->name = "confetti";
    return t;
  }();
  return texture;
}

/// The blinding moment of a blast: one still particle that swells from `size` x to y and fades.
void flash(Object& root, float life, eng::vec2 size, eng::vec4 from, eng::vec4 to) {
  Settings f = burst(1);
  f.lifetime = {life, life};
  f.speed = {0, 0};
  f.size = size;
  f.startColour = from;
  f.endColour = to;
  f.blend = eng::Blend::Additive;
  f.fog = false;
  emitter(root, "Flash", f, 3);
}

void composeExplosion(Object& root) {
  flash(root, 0.22f, {5, 9}, {1, 0.95f, 0.8f, 1}, {1, 0.7f, 0.3f, 0});

  Settings fire = burst(36);
  fire.lifetime = {0.35f, 0.8f};
  fire.speed = {2, 7};
  fire.coneAngle = 180;
  fire.emitRadius = 0.4f;
  fire.size = {1.0f, 2.6f};
  fire.sizeFactor = {0.7f, 1.3f};
  fire.startColour = {1, 0.78f, 0.3f, 1};
  fire.endColour = {0.85f, 0.2f, 0.05f, 0};
  fire.gravity = {0, 3, 0};
  fire.drag = 3;
  fire.blend = eng::Blend::Additive;
  emitter(root, "Fire", fire, 2);

  Settings smoke = burst(22);
  smoke.lifetime = {1.4f, 2.6f};
  smoke.speed = {0.8f, 3};
  smoke.direction = {0, 1, 0};
  smoke.coneAngle = 70;
  smoke.emitRadius = 0.5f;
  smoke.size = {1.2f, 4.5f};
  smoke.sizeFactor = {0.8f, 1.2f};
  smoke.startColour = withAlpha(hex("3A2A38"), 0.85f);
  smoke.endColour = withAlpha(hex("84474D"), 0);
  smoke.gravity = {0, 1.5f, 0};
  smoke.drag = 1.2f;
  emitter(root, "Smoke", smoke, 1);

  Settings sparks = burst(40);
  sparks.lifetime = {0.5f, 1.1f};
  sparks.speed = {7, 15};
  sparks.direction = {0, 1, 0};
  sparks.coneAngle = 100;
  sparks.size = {0.18f, 0.05f};
  sparks.startColour = hex("FFE680");
  sparks.endColour = withAlpha(hex("FF8A20"), 0);
  sparks.gravity = {0, -14, 0};
  sparks.drag = 0.6f;
  sparks.blend = eng::Blend::Additive;
  sparks.texture = eng::Texture::disc();
  emitter(root, "Sparks", sparks, 4);

  root.engine().destroy(root, kExplosionLife);
}

/// Waits for the coin pick-up to move it and play it.
void composeStarEffect(Object& root) {
  Settings glints = burst(18);
  glints.playOnStart = false;
  glints.lifetime = {0.35f, 0.7f};
  glints.speed = {1.5f, 4.5f};
  glints.coneAngle = 180;
  glints.size = {0.7f, 0};
  glints.sizeFactor = {0.6f, 1.3f};
  glints.startColour = hex("FFF2B0");
  glints.endColour = withAlpha(hex("FFC918"), 0);
  glints.drag = 2.5f;
  glints.blend = eng::Blend::Additive;
  glints.texture = glintTexture();
  glints.fog = false;
  emitter(root, "Glints", glints, 2);

  Settings ring = burst(1);
  ring.playOnStart = false;
  ring.lifetime = {0.3f, 0.3f};
  ring.speed = {0, 0};
  ring.size = {1.2f, 3.2f};
  ring.startColour = withAlpha(hex("FFC918"), 0.9f);
  ring.endColour = withAlpha(hex("38C0B4"), 0);
  ring.blend = eng::Blend::Additive;
  ring.fog = false;
  emitter(root, "Flash", ring, 1);
}

/// Confetti in the interface's colours shot up along the run-out past the finish, where the bike
/// rolls on, and golden bursts above it in turn.
void composeCelebration(Object& root) {
  const char* colours[] = {"FFC918", "19B4FF", "FF3B24", "FFFFFF", "38C0B4"};
  for (int j = 0; j < kConfettiEmitters; ++j) {
    const char* c = colours[j % 5];
    Settings s;
    s.rate = 8;
    s.bursts = {{.time = 0, .count = 14}};
    s.duration = 1.6f;
    s.looping = false;
    s.lifetime = {2.6f, 3.6f};
    s.speed = {4, 9};
    s.direction = {0.3f, 1, 0};
    s.coneAngle = 55;
    s.emitRadius = 0.6f;
    s.size = {0.32f, 0.28f};
    s.sizeFactor = {0.7f, 1.2f};
    s.startColour = hex(c);
    s.endColour = withAlpha(hex(c), 0.7f);
    s.gravity = {0, kConfettiGravity, 0};
    s.drag = 1.4f;
    s.texture = confettiTexture();
    s.maxParticles = 40;
    s.fog = false;
    Object& o = root.addChild("Confetti " + std::to_string(j + 1));
    o.setLocalPosition({static_cast<float>(j) * kConfettiSpacing, -1, static_cast<float>(j % 2)});
    o.add<eng::ParticleSystem>(s).sortOrder = 2;
  }
  struct Firework {
    vec3 at;  // from the effect's origin
    float time;
    const char* colour;
    const char* fade;
  };
  const Firework fireworks[] = {{{6, 0.8f, 1.5f}, 0.1f, "FFE680", "FF9F20"},
                                {{12, 1.8f, 1.5f}, 0.5f, "7FFFF0", "38C0B4"},
                                {{18, 1.0f, 1.5f}, 0.9f, "FFE680", "FF9F20"},
                                {{24, 2.0f, 1.5f}, 1.3f, "FFFFFF", "FFC918"}};
  for (const Firework& f : fireworks) {
    Settings s = burst(34);
    s.bursts = {{.time = f.time, .count = 34}};
    s.duration = 2;
    s.lifetime = {0.7f, 1.2f};
    s.speed = {4, 7};
    s.coneAngle = 180;
    s.size = {0.45f, 0.05f};
    s.startColour = hex(f.colour);
    s.endColour = withAlpha(hex(f.fade), 0);
    s.gravity = {0, -3, 0};
    s.drag = 1.6f;
    s.blend = eng::Blend::Additive;
    s.texture = glintTexture();
    s.fog = false;
    emitter(root, "Burst", s, 3).object().setLocalPosition(f.at);
  }
  root.engine().destroy(root, kCelebrationLife);
}

/// Chunks of stone and splinters thrown up and out, with a cloud of dust that hangs a little.
void composeDebrisBlast(Object& root) {
  flash(root, 0.15f, {3, 5}, {1, 0.9f, 0.7f, 0.9f}, {1, 0.6f, 0.3f, 0});

  Settings chunks = burst(26);
  chunks.lifetime = {0.6f, 1.2f};
  chunks.speed = {4, 10};
  chunks.direction = {0, 1, 0};
  chunks.coneAngle = 75;
  chunks.emitRadius = 0.5f;
  chunks.size = {0.25f, 0.2f};
  chunks.sizeFactor = {0.6f, 1.6f};
  chunks.startColour = hex("5A4A40");
  chunks.endColour = hex("3A302A");
  chunks.gravity = {0, -14, 0};
  chunks.drag = 0.4f;
  emitter(root, "Chunks", chunks, 2);

  Settings dust = burst(18);
  dust.lifetime = {0.8f, 1.4f};
  dust.speed = {1, 3.5f};
  dust.coneAngle = 180;
  dust.emitRadius = 0.6f;
  dust.size = {1.0f, 3.2f};
  dust.sizeFactor = {0.8f, 1.3f};
  dust.startColour = withAlpha(hex("B8A58C"), 0.75f);
  dust.endColour = withAlpha(hex("D8CCB8"), 0);
  dust.gravity = {0, 0.6f, 0};
  dust.drag = 2;
  emitter(root, "Dust", dust, 1);
}

/// Hot sparks spraying up and back, falling fast: read as steel grinding at a glance.
void composeSparkShower(Object& root) {
  Settings sparks = burst(24);
  sparks.lifetime = {0.25f, 0.6f};
  sparks.speed = {4, 9};
  sparks.direction = {-0.4f, 1, 0};
  sparks.coneAngle = 50;
  sparks.size = {0.14f, 0.04f};
  sparks.startColour = hex("FFF0A0");
  sparks.endColour = withAlpha(hex("FF7A18"), 0);
  sparks.gravity = {0, -16, 0};
  sparks.drag = 0.5f;
  sparks.blend = eng::Blend::Additive;
  sparks.texture = eng::Texture::disc();
  sparks.fog = false;
  emitter(root, "Sparks", sparks, 4);
}

}  // namespace

const std::shared_ptr<eng::Texture>& glintTexture() {
  static const std::shared_ptr<eng::Texture> texture = [] {
    eng::Image image = eng::Image::solid({kGlintSize, kGlintSize}, vec4(0));
    const float c = (kGlintSize - 1) / 2.0f;
    for (int y = 0; y < kGlintSize; ++y) {
      for (int x = 0; x < kGlintSize; ++x) {
        const float dx = std::abs(static_cast<float>(x) - c) / c,
                    dy = std::abs(static_cast<float>(y) - c) / c;
        // Two thin rays crossed over a small round core.
        const float rays = std::max(std::max(0.0f, 1 - dx) * std::max(0.0f, 1 - dy * 9),
                                    std::max(0.0f, 1 - dy) * std::max(0.0f, 1 - dx * 9));
        const float core = std::max(0.0f, 1 - std::sqrt(dx * dx + dy * dy) * 2.2f);
        image.set(x, y, vec4(1, 1, 1, std::min(1.0f, rays + core * core)));
      }
    }
    auto t = std::make_shared<eng::Texture>(std::move(image), eng::TextureOptions{.wrap = eng::Wrap::Clamp});
    t->name = "glint";
    return t;
  }();
  return texture;
}

void registerEffects(eng::Engine& engine) {
  engine.registerTemplate(kFireExplosion, composeExplosion);
  engine.registerTemplate(kStarEffect, composeStarEffect);
  engine.registerTemplate(kLevelCompleteEffect, composeCelebration);
  engine.registerTemplate(kDebrisBlast, composeDebrisBlast);
  engine.registerTemplate(kSparkShower, composeSparkShower);
}

eng::SpriteRenderer& glow(Object& parent, const char* name, eng::vec3 at, float size, eng::vec4 colour) {
  Object& o = parent.addChild(name);
  o.setLocalPosition(at);
  auto& sprite = o.add<eng::SpriteRenderer>();
  sprite.texture = eng::Texture::softSpot();
  sprite.size = eng::vec2(size);
  sprite.colour = colour;
  sprite.blend = eng::Blend::Additive;
  return sprite;
}

}  // namespace content
