/*
 * Turns simple shapes into the objects that set pieces are made of. The mesh helpers append boxes,
 * quads and triangles to a MeshKit, and are meant to be called inside the draw function given to
 * drawn(), which wraps the finished mesh in a child object. The physics helpers add colliders
 * separately, so a part's look and its contact shape have to be kept in step by the piece that
 * composes them.
 */
#include "content/track/piece_kit.h"

#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/names/object_names.h"
#include "game/track/relay_triggers.h"

namespace content::pieces {
namespace {

constexpr float kPlankPitch = 0.34f;  // units of deck per plank, as on the track's own decks
constexpr float kEdge = 0.07f;        // the bright top edge of a deck
constexpr float kSolidDepth = 3;      // units across the track of a solid's 3D box
constexpr float kSensorWidth = 0.6f;  // units along the line of a sensor: a wheel meets it at any speed

// One material shared by all drawn parts; colours are passed to the mesh kit instead, so a change
// made to this material would show on every part.
std::shared_ptr<eng::Material> litMaterial() {
  static auto m = std::make_shared<eng::Material>();
  return m;
}

}  // namespace

Palette Palette::of(const WorldLook& look) {
  const vec4 steel = mix(look.trestle, hex("8C96A0"), 0.6f);
  return {
      .deck = look.plank,
      .deck2 = look.plank2,
      .deckEdge = look.plankEdge,
      .frame = look.trestle,
      .frameDark = shade(look.trestle, 0.7f),
      .metal = steel,
      .metalDark = shade(steel, 0.55f),
      .moving = look.accent,
      .movingDark = shade(look.accent, 0.6f),
      // Danger is the same in every world: it must never be mistaken for scenery.
      .danger = hex("E8402C"),
      .dangerDark = hex("2A2024"),
  };
}

eng::Object& drawn(eng::Object& parent, std::string name, const std::function<void(MeshKit&)>& draw,
                   std::uint32_t seed) {
  // Each call makes its own mesh. The seed feeds the kit's random numbers, so parts that should
  // not look identical, such as neighbouring bridge links, pass different seeds.
  auto mesh = std::make_shared<eng::Mesh>();
  MeshKit kit(*mesh, seed);
  draw(kit);
  mesh->recalculateBounds();
  eng::Object& o = parent.addChild(std::move(name));
  o.add<eng::MeshRenderer>(std::move(mesh), litMaterial());
  return o;
}

void deck(MeshKit& kit, vec3 centre, vec3 size, const Palette& p) {
  // Rounds to whole planks, then stretches the pitch to fill the length exactly: a 4.6 unit deck
  // gives 13.5, so 14 planks of about 0.329. A very short deck still gets one.
  const int planks = std::max(1, static_cast<int>(std::round(size.x / kPlankPitch)));
  const float pitch = size.x / static_cast<float>(planks);
  const float x0 = centre.x - size.x / 2;
  for (int i = 0; i < planks; ++i) {
    const float x = x0 + pitch * (static_cast<float>(i) + 0.5f);
    // Only ever lowers a plank, so that none rises into the bright edge, which fills the top 0.07
    // units.
    const float sag = kit.random(-0.015f, 0.0f);
    kit.box({x, centre.y - kEdge / 2 + sag, centre.z}, {pitch * 0.92f, size.y - kEdge, size.z},
            i % 2 ? p.deck : p.deck2);
  }
  // The bright edge along the top, toward the viewer: where the wheels go, at a glance.
  kit.box({centre.x, centre.y + size.y / 2 - kEdge / 2, centre.z - size.z / 2 + 0.05f}, {size.x, kEdge, 0.1f},
          p.deckEdge);
}

void stripedBox(MeshKit& kit, vec3 centre, vec3 size, vec4 a, vec4 b, float stripe) {
  kit.box(centre, size * vec3(1, 1, 0.98f), b);
  // The stripes: parallelograms on the front face, leaning 45 degrees, clipped to the face.
  const float z = centre.z - size.z / 2 - 0.005f;
  const float left = centre.x - size.x / 2, right = centre.x + size.x / 2;
  const float bottom = centre.y - size.y / 2, top = centre.y + size.y / 2;
  const float h = size.y;
  // Starts one height left of the face, because a band shifts right by h on its way up and the
  // upper left corner would otherwise stay bare. Each step covers one stripe of a and one gap
  // showing b, so stripe must be above zero for the loop to advance.
  for (float s = left - h; s < right; s += 2 * stripe) {
    // The band between x = s + t and x = s + t + stripe along the height t from bottom to top.
    auto at = [&](float x, float y) { return vec3(std::clamp(x, left, right), y, z); };
    kit.quad(at(s, bottom), at(s + stripe, bottom), at(s + stripe + h, top), at(s + h, top), a, {0, 0, -1});
  }
  (void)bottom;
}

void chevrons(MeshKit& kit, vec3 from, vec3 to, float size, vec4 colour, int count) {
  const vec3 d = to - from;
  // The floor avoids dividing by zero when both ends coincide.
  const float len = std::max(1e-4f, std::hypot(d.x, d.y));
  const vec2 dir(d.x / len, d.y / len), side(-dir.y, dir.x);
  for (int i = 0; i < count; ++i) {
    // Spreads the chevrons from end to end, so three stand at t = 0, 0.5 and 1; a single one sits
    // midway, which also avoids dividing by zero.
    const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.5f;
    const vec2 c = vec2(from) + vec2(d) * t;
    const vec2 tip = c + dir * (size * 0.5f), back = c - dir * (size * 0.5f);
    const vec2 w = side * (size * 0.6f), thick = dir * (size * 0.45f);
    auto v = [&](vec2 q) { return vec3(q.x, q.y, from.z); };
    kit.quad(v(back + w), v(back + w + thick), v(tip + thick), v(tip), colour, {0, 0, -1});
    kit.quad(v(tip), v(tip + thick), v(back - w + thick), v(back - w), colour, {0, 0, -1});
  }
}

void drum(MeshKit& kit, vec3 centre, float radius, float z0, float z1, vec4 side, vec4 face, int sides) {
  auto rim = [&](int i, float z) {
    const float a = eng::kTwoPi * static_cast<float>(i) / static_cast<float>(sides);
    return vec3(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a), z);
  };
  for (int i = 0; i < sides; ++i) {
    const vec3 a = rim(i, z0), b = rim(i + 1, z0), c = rim(i + 1, z1), d = rim(i, z1);
    const vec3 mid = (a + c) * 0.5f;
    // The side's normal points from the axis through the middle of the facet. The end faces below
    // list their rim points in opposite orders because they face opposite ways, z0 toward the
    // viewer, so z0 should be the smaller.
    kit.quad(a, b, c, d, side, vec3(mid.x - centre.x, mid.y - centre.y, 0));
    kit.triangle(vec3(centre.x, centre.y, z0), a, b, face, {0, 0, -1});
    kit.triangle(vec3(centre.x, centre.y, z1), d, c, face, {0, 0, 1});
  }
}

// Adds no rigid body; a part that moves gets one from its caller. The tag is overwritten here, so
// a caller that wants another must set it afterwards, as the bridge links do.
eng::BoxCollider2D& solid(eng::Object& o, vec2 size, vec2 offset) {
  auto& box = o.add<eng::BoxCollider2D>();
  box.size = size;
  box.offset = offset;
  box.material.friction = 1;
  auto& box3 = o.add<eng::BoxCollider3D>();
  box3.size = {size.x, size.y, kSolidDepth};
  box3.centre = {offset.x, offset.y, 0};
  o.tag = std::string(names::kTagGround);
  return box;
}

eng::Object& sensor(eng::Object& parent, std::string name, vec2 at, float height) {
  eng::Object& o = parent.addChild(std::move(name));
  // Lowers the box by one unit so that it also covers the space just under the line: with the
  // default height of 6 it runs from 1 below at.y to 5 above.
  o.setLocalPosition({at.x, at.y + height / 2 - 1, 0}, eng::Move::Jump);
  auto& box = o.add<eng::BoxCollider2D>();
  box.size = {kSensorWidth, height};
  box.isTrigger = true;
  return o;
}

eng::Object& relay(eng::Object& parent, vec2 at, eng::Object& piece, float height) {
  eng::Object& o = sensor(parent, "Relay", at, height);
  o.add<Checktriggeraction>().Refobj = &piece;
  return o;
}

// Emits nothing over time, only one burst of count particles, and the particle limit equals count
// so that the whole burst fits. Playing it is left to the caller, by play() or by switching
// playOnStart on.
eng::ParticleSystem& burst(eng::Object& parent, vec3 at, vec4 colour, int count, float speed) {
  eng::ParticleSystem::Settings puff;
  puff.rate = 0;
  puff.bursts = {{.time = 0, .count = count}};
  puff.duration = 1;
  puff.looping = false;
  puff.playOnStart = false;
  puff.lifetime = {0.4f, 0.9f};
  puff.speed = {speed * 0.4f, speed};
  puff.coneAngle = 70;
  puff.size = {0.35f, 0.9f};
  puff.startColour = withAlpha(colour, 0.8f);
  puff.endColour = withAlpha(colour, 0);
  puff.gravity = {0, -2, 0};
  puff.drag = 2.5f;
  puff.maxParticles = count;
  eng::Object& o = parent.addChild("Burst");
  o.setLocalPosition(at);
  return o.add<eng::ParticleSystem>(puff);
}

std::shared_ptr<const eng::AudioClip> sound(std::string_view file) {
  return eng::AudioClip::load("sounds/" + std::string(file) + ".ogg");
}

// Declared noreturn, so raise() must not come back here.
void fault(eng::Object& o, const std::string& what) { o.engine().raise(o.name() + ": " + what); }

}  // namespace content::pieces
