// The world carousel: five small dioramas on floating rocks (canyon buttes, harbour with its
// lighthouse and boats, forest with its fall, glacier, night city), each a tile with a collider,
// its padlock and the place of its star text, in the row that the carousel lays out; the star
// total's place above the row and the 3D back button.
#include <cmath>
#include <functional>
#include <random>

#include "content/menu/menu_sections.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/resources/model.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"

namespace content::menu {
namespace {

using eng::Object;

// A diorama is modelled at full size on its rock, facing -z, the rock's top at y = 0.
constexpr float kRockHalfWidth = 14, kRockHalfDepth = 9;  // m
constexpr float kRockDepth = 9;                           // m from the top to its lowest point
// The carousel scales a tile by (s/10, s/10, s); a child at (k, k, k/10) scales evenly by k s/10.
// The dioramas are drawn larger than they are modelled, as large as the row's spacing allows.
constexpr float kDioramaScale = 1.45f;
constexpr vec3 kEvenScale{kDioramaScale, kDioramaScale, kDioramaScale / 10};
constexpr float kFrontSize = 1.5f;  // the carousel's size factor of the tile in front
constexpr int kWorlds = 5;

/// A cone of `sides` faces, its faces lit and shaded in turn: pines' tiers, ice peaks, roofs.
void cone(MeshKit& kit, vec3 base, float radius, float height, int sides, vec4 light, vec4 dark) {
  const vec3 apex = base + vec3(0, height, 0);
  for (int k = 0; k < sides; ++k) {
    const float a0 = glm::two_pi<float>() * (static_cast<float>(k) + kit.random(-0.15f, 0.15f)) / sides;
    const float a1 = glm::two_pi<float>() * static_cast<float>(k + 1) / sides;
    const vec3 p0 = base + vec3(std::cos(a0), 0, std::sin(a0)) * radius;
    const vec3 p1 = base + vec3(std::cos(a1), 0, std::sin(a1)) * radius;
    const vec3 out = (p0 + p1) * 0.5f - base;
    kit.triangle(apex, p0, p1, mix(light, dark, std::sin(a0) * 0.5f + 0.5f), out + vec3(0, radius * 0.3f, 0));
  }
}

/// An upright ring-lofted column, `r0` at its foot and `r1` at its top.
void column(MeshKit& kit, vec3 base, float r0, float r1, float height, int sides,
            const std::function<vec4(int row)>& colour, int rows = 1) {
  std::vector<std::vector<vec3>> rings;
  for (int i = 0; i <= rows; ++i) {
    const float t = static_cast<float>(i) / rows, r = r0 + (r1 - r0) * t;
    std::vector<vec3> ring;
    for (int k = 0; k <= sides; ++k) {
      const float a = glm::two_pi<float>() * static_cast<float>(k) / sides;
      ring.push_back(base + vec3(std::cos(a) * r, height * t, std::sin(a) * r));
    }
    rings.push_back(ring);
  }
  kit.loft(
      rings, [&](int i, int) { return colour(i); },
      [&](vec3 p) { return p - base - vec3(0, p.y - base.y, 0); });
  std::vector<vec3>& top = rings.back();
  for (size_t k = 0; k + 1 < top.size(); ++k)
    kit.triangle(base + vec3(0, height, 0), top[k], top[k + 1], colour(rows), {0, 1, 0});
}

/// The floating rock that every diorama stands on: a jittered ring loft, its top coloured `top`
/// and its strata darkening downward.
void rock(MeshKit& kit, vec4 top, vec4 upper, vec4 lower) {
  constexpr int kSides = 14;
  const float heights[] = {0, -0.9f, -3.2f, -6.2f, -kRockDepth};
  const float widths[] = {1, 0.97f, 0.82f, 0.52f, 0.12f};
  std::vector<std::vector<vec3>> rings;
  for (size_t i = 0; i < std::size(heights); ++i) {
    std::vector<vec3> ring;
    for (int k = 0; k < kSides; ++k) {
      const float a = glm::two_pi<float>() * static_cast<float>(k) / kSides;
      const float j = i == 0 ? 1 : kit.random(0.9f, 1.08f);
      ring.push_back({std::cos(a) * kRockHalfWidth * widths[i] * j, heights[i],
                      std::sin(a) * kRockHalfDepth * widths[i] * j});
    }
    ring.push_back(ring.front());  // closes the ring
    rings.push_back(ring);
  }
  kit.loft(
      rings,
      [&](int i, int) { return i == 0 ? shade(top, 0.85f) : mix(upper, lower, static_cast<float>(i) / 3); },
      [](vec3 p) { return vec3(p.x, 0, p.z); });
  for (size_t k = 0; k + 1 < rings[0].size(); ++k)
    kit.triangle({0, 0, 0}, rings[0][k], rings[0][k + 1], top, {0, 1, 0});
}

/// A flat patch on the rock's top: water, a path, a quay's floor.
void patch(MeshKit& kit, float x0, float x1, float z0, float z1, float y, vec4 colour) {
  kit.quad({x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}, colour, {0, 1, 0});
}

/// A short stretch of the world's track across the rock: a ledge in its edge colour with a dark
/// face, and a plank kicker on a trestle at its end, so that each diorama reads as a place to ride.
void trackStretch(MeshKit& kit, float z, vec4 edge, vec4 face, vec4 plank, vec4 trestle) {
  constexpr float kTop = 1.3f, kHalf = 1.4f, kKickerRise = 1.5f;
  kit.box({-5, kTop / 2, z}, {14, kTop, 2 * kHalf}, face);
  kit.box({-5, kTop + 0.06f, z}, {14, 0.12f, 2 * kHalf}, edge);
  const vec3 a{2, kTop, z}, b{6.5f, kTop + kKickerRise, z};
  for (int i = 0; i < 6; ++i) {
    const vec3 p = a + (b - a) * (static_cast<float>(i) / 6),
               q = a + (b - a) * ((static_cast<float>(i) + 0.85f) / 6);
    kit.quad(p + vec3(0, 0, -kHalf), q + vec3(0, 0, -kHalf), q + vec3(0, 0, kHalf), p + vec3(0, 0, kHalf),
             i % 2 ? plank : shade(plank, 0.88f), {-0.3f, 1, 0});
  }
  for (float s : {-1.0f, 1.0f})
    kit.beam(b + vec3(0, 0, s * (kHalf - 0.2f)), {b.x, 0, z + s * (kHalf - 0.2f)}, 0.25f, 0.25f, trestle);
  kit.beam({b.x - 2, 0.1f, z - kHalf}, b + vec3(0, -0.2f, -kHalf), 0.15f, 0.15f, trestle);
}

void pine(MeshKit& kit, vec3 base, float height, vec4 needles, vec4 shadow, vec4 trunk) {
  kit.beam(base, base + vec3(0, height * 0.3f, 0), height * 0.07f, height * 0.07f, trunk);
  for (int tier = 0; tier < 3; ++tier) {
    const float t = static_cast<float>(tier);
    cone(kit, base + vec3(0, height * (0.2f + 0.24f * t), 0), height * (0.32f - 0.07f * t), height * 0.42f, 7,
         needles, shadow);
  }
}

void canyon(MeshKit& kit, eng::Mesh& mesh, const eng::Model& props) {
  const WorldLook& look = worldLook(1);
  rock(kit, look.top, look.lip, look.face[5]);
  patch(kit, -13, 13, -6.2f, -4.8f, 0.03f, look.water);
  trackStretch(kit, -1.5f, look.edge, look.face[2], look.plank, look.trestle);
  appendProp(mesh, props, "Butte.C", {{-8, -0.5f, 3.5f}, eng::euler(0, 30, 0), vec3(0.75f, 0.7f, 0.75f)});
  appendProp(mesh, props, "Butte.C", {{9, -0.5f, 4.5f}, eng::euler(0, 110, 0), vec3(0.55f, 0.5f, 0.55f)});
  appendProp(mesh, props, "Butte.B", {{-2, -1, 6.5f}, eng::euler(0, 200, 0), vec3(0.22f, 0.3f, 0.22f)});
  appendProp(mesh, props, "Arch", {{1.5f, -0.3f, 4.5f}, eng::euler(0, 0, 0), vec3(0.15f)});
  appendProp(mesh, props, "Cactus.A", {{-11, 0, -3.5f}, eng::euler(0, 20, 0), vec3(1.7f)});
  appendProp(mesh, props, "Cactus.B", {{10, 0, -3}, eng::euler(0, 200, 0), vec3(1.8f)});
  appendProp(mesh, props, "Rock.C", {{5, 0, -4}, {}, vec3(1.8f)});
  appendProp(mesh, props, "Flag", {{-3, 1.4f, -2.4f}, {}, vec3(1.4f)});
}

void harbour(MeshKit& kit) {
  const WorldPalette& p = worldPalette(2);
  const vec4 sea = mix(p.near, p.skyTop, 0.45f), white = hex("F2F4F6"), quay = p.far;
  rock(kit, sea, p.mid, p.near);
  // The quay along the back, its edge striped in the harbour's yellow.
  kit.box({0, 0.7f, 4.8f}, {24, 1.4f, 6}, quay);
  kit.box({0, 1.43f, 1.85f}, {24, 0.06f, 0.3f}, p.edge);
  const vec4 containers[] = {p.accent, p.mid, p.edge, p.near, shade(p.accent, 0.8f)};
  int n = 0;
  for (float x = -3; x < 11; x += 2.7f)
    for (int level = 0; level < (x > 4 ? 2 : 3); ++level)
      kit.box({x, 2.1f + 1.35f * static_cast<float>(level), 5 + (level % 2) * 0.4f}, {2.5f, 1.3f, 2.4f},
              containers[(n++) % 5]);
  // The crane over the containers.
  const vec4 crane = p.accent;
  for (float x : {-8.5f, -6.5f}) kit.beam({x, 1.4f, 6.5f}, {x, 11, 6.5f}, 0.35f, 0.35f, crane);
  kit.beam({-10.5f, 11, 6.5f}, {2, 11, 6.5f}, 0.4f, 0.5f, crane);
  kit.beam({-7.5f, 11, 6.5f}, {-7.5f, 13, 6.5f}, 0.3f, 0.3f, crane);
  kit.beam({-7.5f, 13, 6.5f}, {1.5f, 11, 6.5f}, 0.12f, 0.12f, shade(crane, 0.7f));
  kit.beam({0.5f, 11, 6.5f}, {0.5f, 7.5f, 6.5f}, 0.06f, 0.06f, hex("2A3440"));
  // The lighthouse on its rock, banded white and red, its lamp lit.
  column(kit, {-10, 0, -3.5f}, 1.6f, 1.9f, 1.2f, 8, [&](int) { return p.mid; });
  column(
      kit, {-10, 1.2f, -3.5f}, 1.15f, 0.8f, 8.5f, 10, [&](int row) { return row % 2 ? p.accent : white; }, 5);
  column(kit, {-10, 9.7f, -3.5f}, 0.75f, 0.75f, 1.0f, 8, [&](int) { return hex("FFF2B0"); });
  cone(kit, {-10, 10.7f, -3.5f}, 0.95f, 1.0f, 8, p.near, shade(p.near, 0.7f));
  // Two boats on the water: a tug and a small fishing boat.
  auto boat = [&](vec3 at, float length, vec4 hull) {
    kit.box(at + vec3(0, 0.35f, 0), {length, 0.7f, length * 0.38f}, hull);
    kit.box(at + vec3(-length * 0.1f, 1.05f, 0), {length * 0.35f, 0.7f, length * 0.28f}, white);
    kit.box(at + vec3(-length * 0.1f, 1.45f, 0), {length * 0.37f, 0.1f, length * 0.3f}, p.near);
    kit.beam(at + vec3(length * 0.05f, 1.4f, 0), at + vec3(length * 0.05f, 2.6f, 0), 0.12f, 0.12f,
             hex("2A3440"));
  };
  trackStretch(kit, -0.6f, p.edge, p.near, hex("C8D0D8"), p.mid);
  boat({2.5f, 0, -5.5f}, 5, p.accent);
  boat({9.5f, 0, -4.5f}, 3.4f, p.mid);
}

void forest(MeshKit& kit) {
  const WorldPalette& p = worldPalette(3);
  const vec4 grass = hex("6FA65A"), needles = hex("2E6A4E"), shadow = p.near, trunk = hex("6B4A36");
  rock(kit, grass, p.mid, p.near);
  // The cliff at the back with its fall into a pool, and a path of the track's pale earth.
  kit.box({2.5f, 3.2f, 5.5f}, {9, 6.4f, 4.5f}, p.mid);
  kit.box({2.5f, 6.5f, 5.5f}, {9.2f, 0.3f, 4.7f}, grass);
  kit.quad({1.5f, 6.3f, 3.2f}, {3.5f, 6.3f, 3.2f}, {3.7f, 0.1f, 2.8f}, {1.3f, 0.1f, 2.8f}, hex("EAF8F8"),
           {0, 0.2f, -1});
  patch(kit, -0.5f, 6, -1.5f, 2.7f, 0.04f, mix(p.far, hex("5AB8C8"), 0.5f));
  trackStretch(kit, -4.2f, p.edge, hex("4A6A3A"), hex("E8C48C"), trunk);
  std::mt19937 rng(303);
  auto r = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  const vec3 spots[] = {{-10, 0, 2}, {-7, 0, 4.5f}, {-5, 0, 0.5f}, {-11, 0, -4},     {9, 0, 1.5f},
                        {11, 0, -3}, {8, 0, 5},     {-3, 0, 5.5f}, {12, 6.5f, 5.5f}, {0, 6.5f, 6.5f}};
  for (vec3 at : spots) pine(kit, at, r(5, 8.5f), needles, shadow, trunk);
  // A log ramp with the accent on its cut ends.
  for (int i = 0; i < 3; ++i) {
    const float y = 0.35f + 0.6f * static_cast<float>(i);
    kit.beam({-6.5f + static_cast<float>(i) * 0.6f, y, -5}, {-6.5f + static_cast<float>(i) * 0.6f, y, -1.5f},
             0.6f, 0.6f, trunk);
    kit.box({-6.5f + static_cast<float>(i) * 0.6f, y, -5.05f}, {0.5f, 0.5f, 0.05f}, p.accent);
  }
}

void glacier(MeshKit& kit) {
  const WorldPalette& p = worldPalette(4);
  const vec4 snow = p.edge, ice = p.mid, deep = p.near, pale = p.far;
  rock(kit, snow, pale, deep);
  patch(kit, -12, 12, -7.5f, -4.2f, 0.03f, mix(deep, ice, 0.5f));
  const struct {
    vec3 at;
    float radius, height;
  } peaks[] = {{{-5, 0, 4}, 5.5f, 12}, {{3, 0, 5}, 4.5f, 9.5f}, {{9, 0, 3}, 3.5f, 7}, {{-11, 0, 2}, 2.5f, 5}};
  for (const auto& peak : peaks) {
    cone(kit, peak.at, peak.radius, peak.height, 6, pale, ice);
    cone(kit, peak.at + vec3(0, peak.height * 0.62f, 0), peak.radius * 0.4f, peak.height * 0.38f, 6, snow,
         pale);
  }
  for (float x = -10; x < 11; x += 3.3f)
    kit.box({x, 0.2f, -6 + std::sin(x) * 1.0f}, {1.6f, 0.25f, 1.2f}, snow);
  trackStretch(kit, -2.6f, snow, ice, hex("DDE6F6"), deep);
  for (float x : {-3.5f, 6.5f}) kit.box({x, 1.1f, 0.5f}, {2.2f, 2.2f, 2.2f}, mix(ice, snow, 0.4f));
  pine(kit, {11, 0, -1}, 6, snow, deep, hex("3A3050"));
  pine(kit, {-9, 0, -1.5f}, 5, snow, deep, hex("3A3050"));
  for (float x : {-1.0f, 2.0f, 5.0f}) {
    kit.beam({x, 0, -0.6f}, {x, 2.4f, -0.6f}, 0.08f, 0.08f, hex("2A2A3A"));
    kit.triangle({x, 2.4f, -0.6f}, {x, 1.8f, -0.6f}, {x + 0.9f, 2.1f, -0.6f}, p.accent, {0, 0, -1});
  }
}

void city(MeshKit& kit) {
  const WorldPalette& p = worldPalette(5);
  const vec4 street = mix(p.near, p.mid, 0.5f), lit = p.accent, unlit = shade(p.mid, 0.8f);
  rock(kit, street, p.mid, p.near);
  std::mt19937 rng(505);
  auto r = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  const struct {
    float x, z, w, d, h;
  } blocks[] = {{-9.5f, 3, 4, 4, 9},      {-4.5f, 5, 4, 3.5f, 13}, {0.5f, 4, 3.6f, 4, 7.5f},
                {5, 5, 4, 3.5f, 11},      {10, 3, 3.5f, 4, 8},     {-9, -5.5f, 3.5f, 2.5f, 4},
                {9.5f, -4.5f, 3.5f, 3, 5}};
  for (const auto& b : blocks) {
    const vec4 wall = r(0, 1) < 0.5f ? p.mid : p.far;
    kit.box({b.x, b.h / 2, b.z}, {b.w, b.h, b.d}, wall);
    kit.box({b.x, b.h + 0.08f, b.z}, {b.w + 0.2f, 0.16f, b.d + 0.2f}, p.edge);
    const float front = b.z - b.d / 2 - 0.02f;
    for (float y = 1.2f; y < b.h - 0.8f; y += 1.5f)
      for (float x = b.x - b.w / 2 + 0.5f; x < b.x + b.w / 2 - 0.4f; x += 1.1f)
        kit.quad({x, y, front}, {x + 0.6f, y, front}, {x + 0.6f, y + 0.8f, front}, {x, y + 0.8f, front},
                 r(0, 1) < 0.6f ? lit : unlit, {0, 0, -1});
  }
  // The water tower on the low roof, and a neon sign's bar.
  column(kit, {-9, 4, -5.5f}, 1.1f, 1.1f, 1.8f, 8, [&](int) { return hex("7A4A5A"); });
  cone(kit, {-9, 5.8f, -5.5f}, 1.25f, 0.8f, 8, p.mid, p.near);
  kit.box({9.5f, 6.4f, -6.1f}, {0.3f, 2.6f, 0.2f}, p.edge);
  trackStretch(kit, -3.2f, p.edge, p.near, hex("8A9AC8"), p.far);
}

/// One world's tile: the diorama evenly scaled under the carousel's stretched tile, the padlock
/// shown while the world is locked, and where its star text stands.
Object& worldTile(Object& row, int world, const eng::Model& props) {
  Object& tile = row.addChild("World_" + std::to_string(world));
  Object& diorama = tile.addChild("Diorama");
  diorama.setLocalScale(kEvenScale);
  auto mesh = std::make_shared<eng::Mesh>();
  MeshKit kit(*mesh, 4000u + static_cast<std::uint32_t>(world));
  switch (world) {
    case 1:
      canyon(kit, *mesh, props);
      break;
    case 2:
      harbour(kit);
      break;
    case 3:
      forest(kit);
      break;
    case 4:
      glacier(kit);
      break;
    default:
      city(kit);
      break;
  }
  meshChild(diorama, "Scene", mesh);
  if (world == 2) glow(diorama, "Lighthouse Lamp", {-10, 10.2f, -4.4f}, 4, withAlpha(hex("FFE8A0"), 0.8f));
  if (world == 5) glow(diorama, "Moon", {7, 17, 8}, 7, withAlpha(hex("FFF2D0"), 0.9f));

  // In the tile's stretched frame a diorama's front lies at z = -0.9 kDioramaScale.
  Object& lock = tile.addChild("Lock_N_Unlock");
  lock.setLocal({vec3(0, 2.2f, -1.15f) * kDioramaScale, {1, 0, 0, 0}, kEvenScale});
  auto padlockMesh = std::make_shared<eng::Mesh>();
  MeshKit lockKit(*padlockMesh, 17u, 0);
  padlock(lockKit, {0, 0, -0.6f}, 5.5f, false, 1.0f);
  meshChild(lock, "Padlock", padlockMesh);
  // A locked world lies in shade, as the interface's overlays shade what they cover.
  Object& veil = lock.addChild("Veil");
  veil.setLocalPosition({0, 1.5f, 0.6f});
  auto& shade = veil.add<eng::SpriteRenderer>();
  shade.texture = eng::Texture::softSpot();
  shade.size = {40, 40};
  shade.colour = hex("7C64A0");
  shade.blend = eng::Blend::Multiply;
  shade.fog = false;
  lock.setActive(world != 1);

  Object& text = tile.addChild("Star_text");
  // On the rock's face, in front of it and above the lake that hides the rock's foot.
  text.setLocal({vec3(0, -2.5f, -1.1f) * kDioramaScale, {1, 0, 0, 0}, kEvenScale});

  auto& box = tile.add<eng::BoxCollider3D>();
  box.size = vec3(2 * kRockHalfWidth, 22, 2 * kRockHalfDepth / 10) * kDioramaScale;
  box.centre = vec3(0, 3, 0) * kDioramaScale;
  return tile;
}

}  // namespace

void composeWorldRow(Object& root, MenuWorld& w) {
  Object& row = root.addChild("All_Worlds");
  w.All_Worlds = &row;
  auto props = eng::resources().model("models/canyon_props.glb");
  // Laid out as the carousel lays them at rest on the first world, so that the row reads the same
  // before the carousel's first frame.
  const float spacing = (kWorldRowLastX - kWorldRowFirstX) / (kWorlds - 1);
  for (int i = 0; i < kWorlds; ++i) {
    Object& tile = worldTile(row, i + 1, *props);
    const float d = static_cast<float>(i);
    const float size = kFrontSize * (4 - std::min(d, 4.0f));
    tile.setLocal({{kWorldRowFirstX + spacing * d, kWorldRowHeight + (1 - std::min(d, 2.0f)) * -0.3f,
                    kWorldRowDepth + (110 - std::min(d, 4.0f)) * 0.005f},
                   {1, 0, 0, 0},
                   {size / 10, size / 10, size}});
    w.worlds[static_cast<size_t>(i)] = &tile;
  }
  // A still lake under the row, so that the dioramas float over water rather than dust.
  auto lake = std::make_shared<eng::Mesh>();
  MeshKit lakeKit(*lake, 31u, 0.03f);
  const WorldLook& look = worldLook(1);
  const float water = place::kRiverLevel, x0 = kWorldRowFirstX - 90, x1 = kWorldRowLastX + 90;
  const float z0 = kWorldRowDepth - 60, z1 = kWorldRowDepth + 45;
  for (float x = x0; x < x1; x += 30)
    lakeKit.quad({x, water, z0}, {x + 30, water, z0}, {x + 30, water, z1}, {x, water, z1},
                 mix(look.water, look.skyHorizon, 0.12f), {0, 1, 0});
  for (float x = x0; x < x1; x += 15)
    lakeKit.quad({x, water, z1}, {x + 15, water, z1}, {x + 15, water + 0.8f, z1 + 6},
                 {x, water + 0.8f, z1 + 6}, look.lip, {0, 1, -1});
  meshChild(row, "Lake", lake);
  for (int i = 0; i < 5; ++i)
    glow(row, "Glint", {kWorldRowFirstX - 20 + 10.0f * i, water + 0.1f, kWorldRowDepth + 10 + 5.0f * (i % 2)},
         5, withAlpha(hex("FFE4C0"), 0.3f));
  w.TotalStarCount =
      &marker(row, "TotalStarCount", {kWorldRowFirstX, kWorldRowHeight + 9.6f, kWorldRowDepth});

  Object& back = row.addChild("Wrld_Back");
  back.setLocal(
      {{kWorldRowFirstX - 12.5f, kWorldRowHeight - 4.2f, kWorldRowDepth - 9}, eng::euler(0, -18, 0)});
  auto mesh = std::make_shared<eng::Mesh>();
  MeshKit kit(*mesh, 23u, 0);
  const float hw = 1.15f, hh = 0.75f;
  prism(kit, {{-hw, -hh - 0.18f}, {hw, -hh - 0.18f}, {hw, hh - 0.18f}, {-hw, hh - 0.18f}}, 0.05f, 0.4f,
        {ink::kInk, ink::kInk, ink::kInk}, kButtonSlant);
  prism(kit, {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}}, -0.05f, 0.4f,
        {ink::kSecondary, ink::kPanel, ink::kPanel}, kButtonSlant);
  // The back mark: an arrow head with its shaft.
  prism(kit, {{-0.55f, 0}, {-0.05f, 0.45f}, {-0.05f, -0.45f}}, -0.12f, 0.08f,
        {ink::kText, ink::kMuted, ink::kMuted}, kButtonSlant);
  prism(kit, {{-0.1f, -0.16f}, {0.55f, -0.16f}, {0.55f, 0.16f}, {-0.1f, 0.16f}}, -0.12f, 0.08f,
        {ink::kText, ink::kMuted, ink::kMuted}, kButtonSlant);
  meshChild(back, "Face", mesh);
  auto& box = back.add<eng::BoxCollider3D>();
  box.size = {2 * hw + 0.3f, 2 * hh + 0.3f, 0.6f};
  w.Wrld_Back = &back;
}

}  // namespace content::menu
