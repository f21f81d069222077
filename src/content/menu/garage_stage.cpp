// Composing the garage of the upgrade page, its light baked into the vertices.
#include "content/menu/garage_stage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "content/bike/campaign_bike.h"
#include "content/looks/mesh_kit.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"
#include "game/menus/menu_buttons.h"
#include "game/names/object_names.h"
#include "game/progress/bike_preview.h"

namespace content {
namespace {

using eng::Object;
using eng::vec2;

constexpr float kTurntableTop = 0.14f;     // m above the floor
constexpr float kTurntableRadius = 1.35f;  // m, to the outside of its hazard band
constexpr float kWheelRadius = 0.4f;       // m: the bikes' axles stand this high over their stand
constexpr float kBikeTurn = 12;            // degrees: the front wheel turned toward the viewer
constexpr float kBackWall = 4.4f;          // m along +z
constexpr float kDoorHalfWidth = 1.9f;     // m
constexpr float kWallTop = 3.74f;          // m: seventeen rows of planks
constexpr vec3 kCabinet{-2.2f, 0, 2.9f};
constexpr vec3 kTyres{2.05f, 0, 2.5f};
constexpr vec3 kDrum{3.1f, 0, 3.2f};

/// A lamp whose light is baked into the garage's vertices: full at its place, none at `range` m.
struct Lamp {
  vec3 at;
  float range;
  vec3 colour;  // light added to a face turned full on at the lamp, display values
};

const std::array<Lamp, 6>& lamps() {
  static const std::array<Lamp, 6> kLamps{{
      {{0, 2.6f, 0}, 5.0f, vec3(1.0f, 0.94f, 0.82f) * 1.6f},     // the spot over the turntable
      {{0, 1.4f, 2.8f}, 4.2f, vec3(0.44f, 0.82f, 1.0f) * 1.6f},  // the lit door behind the bike
      {{-2.6f, 2.3f, 2.2f}, 3.0f, vec3(1.0f, 0.75f, 0.44f) * 0.9f},
      {{2.6f, 2.2f, 1.8f}, 3.0f, vec3(1.0f, 0.75f, 0.44f) * 0.9f},
      {{-1.95f, 1.6f, 3.6f}, 2.4f, vec3(0.22f, 0.72f, 1.0f) * 1.0f},  // the pillars' light tubes
      {{1.95f, 1.6f, 3.6f}, 2.4f, vec3(0.22f, 0.72f, 1.0f) * 1.0f},
  }};
  return kLamps;
}

constexpr vec3 kAmbient{0.46f, 0.52f, 0.74f};  // the dark garage's own light, bluish

vec3 lightAt(vec3 p, vec3 n) {
  vec3 light = kAmbient * (0.75f + 0.25f * n.y);
  for (const Lamp& lamp : lamps()) {
    const vec3 to = lamp.at - p;
    const float d = glm::length(to);
    if (d >= lamp.range || d < 1e-4f) continue;
    const float fall = (1 - d / lamp.range) * (1 - d / lamp.range);
    light += lamp.colour * fall * std::max(0.2f, glm::dot(n, to / d));
  }
  return light;
}

/// One mesh of the garage, each corner's colour its albedo times the baked light there.
class Baked {
 public:
  explicit Baked(std::uint32_t seed) : kit_(*mesh_, seed) {}

  /// A quad facing `toward`; `glow` faces give their own colour, unlit.
  void quad(vec3 a, vec3 b, vec3 c, vec3 d, vec4 albedo, vec3 toward, bool glow = false) {
    vec3 n = glm::normalize(glm::cross(b - a, c - a));
    if (glm::dot(n, toward) < 0) {
      std::swap(b, d);
      n = -n;
    }
    const float jitter = 1 + kit_.random(-0.04f, 0.04f);
    for (vec3 p : {a, b, c, a, c, d}) {
      mesh_->indices.push_back(static_cast<std::uint32_t>(mesh_->positions.size()));
      mesh_->positions.push_back(p);
      mesh_->normals.push_back(n);
      const vec3 lit = glow ? vec3(albedo) : vec3(albedo) * lightAt(p, n) * jitter;
      mesh_->colours.push_back(vec4(glm::min(lit, vec3(1)), albedo.a));
    }
  }
  /// A flat sheet from `corner` along `u` and `v`, cut into cells so that it holds the light.
  void sheet(vec3 corner, vec3 u, vec3 v, int cellsU, int cellsV, const std::function<vec4(int, int)>& albedo,
             vec3 toward) {
    for (int i = 0; i < cellsU; ++i)
      for (int k = 0; k < cellsV; ++k) {
        const vec3 a = corner + u * (static_cast<float>(i) / static_cast<float>(cellsU)) +
                       v * (static_cast<float>(k) / static_cast<float>(cellsV));
        const vec3 du = u / static_cast<float>(cellsU), dv = v / static_cast<float>(cellsV);
        quad(a, a + du, a + du + dv, a + dv, albedo(i, k), toward);
      }
  }
  /// A box turned `turn` degrees about the vertical, standing on its base's middle.
  void box(vec3 base, vec3 size, vec4 albedo, float turn = 0) {
    const eng::quat q = eng::euler(0, turn, 0);
    const vec3 h = size * 0.5f;
    auto at = [&](float x, float y, float z) { return base + q * vec3(x * h.x, y * size.y, z * h.z); };
    const vec3 x = q * vec3(1, 0, 0), z = q * vec3(0, 0, 1), y{0, 1, 0};
    quad(at(-1, 1, -1), at(1, 1, -1), at(1, 1, 1), at(-1, 1, 1), albedo, y);
    quad(at(-1, 0, -1), at(1, 0, -1), at(1, 1, -1), at(-1, 1, -1), albedo, -z);
    quad(at(-1, 0, 1), at(1, 0, 1), at(1, 1, 1), at(-1, 1, 1), albedo, z);
    quad(at(-1, 0, -1), at(-1, 0, 1), at(-1, 1, 1), at(-1, 1, -1), albedo, -x);
    quad(at(1, 0, -1), at(1, 0, 1), at(1, 1, 1), at(1, 1, -1), albedo, x);
  }
  /// A ring band about the vertical through `centre`, from radius r0 at height y0 to r1 at y1.
  void band(vec3 centre, float r0, float y0, float r1, float y1, int sides,
            const std::function<vec4(int)>& albedo, bool glow = false) {
    for (int s = 0; s < sides; ++s) {
      const float a0 = eng::kTwoPi * static_cast<float>(s) / static_cast<float>(sides);
      const float a1 = eng::kTwoPi * static_cast<float>(s + 1) / static_cast<float>(sides);
      auto p = [&](float r, float y, float a) { return centre + vec3(r * std::cos(a), y, r * std::sin(a)); };
      const vec3 mid = vec3(std::cos((a0 + a1) / 2), 0, std::sin((a0 + a1) / 2));
      const vec3 outward = r1 == r0   ? mid
                           : y1 == y0 ? vec3(0, 1, 0)
                                      : mid + vec3(0, (r0 - r1) / (y1 - y0), 0);
      quad(p(r0, y0, a0), p(r0, y0, a1), p(r1, y1, a1), p(r1, y1, a0), albedo(s), outward, glow);
    }
  }

  Object& into(Object& parent, std::string name, bool transparent = false) {
    mesh_->recalculateBounds();
    auto material = std::make_shared<eng::Material>();
    material->shading = eng::Shading::Unlit;
    material->fog = false;
    if (transparent) {
      material->blend = eng::Blend::Additive;
      material->depthWrite = false;
      material->doubleSided = true;
    }
    Object& o = parent.addChild(std::move(name));
    o.add<eng::MeshRenderer>(mesh_, material);
    return o;
  }

 private:
  std::shared_ptr<eng::Mesh> mesh_ = std::make_shared<eng::Mesh>();
  MeshKit kit_;
};

/// Planks vary a little from row to row, the same every run.
float plankShade(int row) { return 0.94f + 0.12f * static_cast<float>((row * 7) % 5) / 4.0f; }

void floorAndWalls(Object& root) {
  Baked b(11);
  const vec4 tile = hex("48526c");
  b.sheet({-6, 0, -3}, {12, 0, 0}, {0, 0, 7.4f}, 48, 30,
          [&](int i, int k) { return shade(tile, 1 + 0.1f * static_cast<float>((i / 4 + k / 4) % 2)); },
          {0, 1, 0});
  // Planks either side of the door: dark below, pale above, a wooden rail between.
  constexpr int kRows = 17;
  constexpr float kRow = kWallTop / kRows;
  for (int r = 0; r < kRows; ++r) {
    const vec4 plank = hex(r > 4 ? "3c4c74" : r < 4 ? "2c3450" : "c8783c");
    for (float x0 : {-6.2f, kDoorHalfWidth}) {
      const float shift = static_cast<float>(r % 2) * 0.01f;
      b.sheet({x0 + shift, static_cast<float>(r) * kRow, 4.0f}, {4.3f, 0, 0}, {0, kRow * 0.93f, 0}, 9, 1,
              [&](int, int) { return shade(plank, plankShade(r)); }, {0, 0, -1});
    }
  }
  b.box({0, 0, kBackWall}, {14, 6, 0.2f}, hex("141a2e"));
  // The roller door: slats with a ridge each, lit from the front.
  const vec4 slat = hex("587498");
  for (int i = 0; i < 20; ++i) {
    const float y = static_cast<float>(i) * 0.19f;
    b.sheet({-kDoorHalfWidth, y, 4.15f}, {2 * kDoorHalfWidth, 0, 0}, {0, 0.15f, 0}, 16, 1,
            [&](int, int) { return slat; }, {0, 0, -1});
    b.sheet({-kDoorHalfWidth, y + 0.15f, 4.11f}, {2 * kDoorHalfWidth, 0, 0}, {0, 0.04f, 0.04f}, 16, 1,
            [&](int, int) { return shade(slat, 1.2f); }, {0, -0.7f, -0.7f});
  }
  for (float s : {-1.0f, 1.0f}) {
    b.box({s * 1.95f, 0, 3.95f}, {0.25f, 4, 0.22f}, hex("28304c"));
    // The light tube down the pillar's face.
    b.quad({s * 1.95f - 0.045f, 0.75f, 3.82f}, {s * 1.95f + 0.045f, 0.75f, 3.82f},
           {s * 1.95f + 0.045f, 2.45f, 3.82f}, {s * 1.95f - 0.045f, 2.45f, 3.82f}, hex("d8f8ff"), {0, 0, -1},
           true);
  }
  b.into(root, "Garage");
}

void clutter(Object& root) {
  Baked b(23);
  // The red tool chest and what stands on it.
  constexpr float kChestTurn = -12;  // degrees
  const eng::quat q = eng::euler(0, kChestTurn, 0);
  b.box(kCabinet, {1, 1.0f, 0.55f}, hex("94383c"), kChestTurn);
  b.box(kCabinet + vec3(0, 1.0f, 0), {1.06f, 0.05f, 0.6f}, hex("1c2034"), kChestTurn);
  for (int i = 0; i < 5; ++i) {
    const float y = 0.17f + static_cast<float>(i) * 0.165f;
    b.box(kCabinet + q * vec3(0, y, -0.285f), {0.9f, 0.14f, 0.03f}, hex("a84444"), kChestTurn);
    b.box(kCabinet + q * vec3(0, y + 0.055f, -0.31f), {0.6f, 0.022f, 0.02f}, hex("c9d0dc"), kChestTurn);
  }
  b.box(kCabinet + q * vec3(-0.15f, 1.05f, 0), {0.42f, 0.18f, 0.22f}, hex("486890"), kChestTurn);
  b.band(kCabinet + q * vec3(0.3f, 1.05f, 0), 0.06f, 0, 0.06f, 0.22f, 8, [](int) { return hex("d0a038"); });
  b.band(kCabinet + q * vec3(0.3f, 1.27f, 0), 0.06f, 0, 0.02f, 0.08f, 8, [](int) { return hex("d0a038"); });
  // A stack of tyres lying flat, and an oil drum.
  const vec4 rubber = hex("383c4c");
  for (int i = 0; i < 4; ++i) {
    const vec3 c =
        kTyres + vec3(static_cast<float>((i * 5) % 3 - 1) * 0.03f, static_cast<float>(i) * 0.18f, 0);
    b.band(c, 0.37f, 0.005f, 0.37f, 0.175f, 20, [&](int s) { return shade(rubber, s % 2 ? 1.15f : 1.0f); });
    b.band(c + vec3(0, 0.175f, 0), 0.37f, 0, 0.24f, 0, 20, [&](int) { return shade(rubber, 0.9f); });
  }
  b.band(kDrum, 0.3f, 0, 0.3f, 0.9f, 16,
         [](int s) { return shade(hex("3878a0"), s % 4 == 0 ? 0.85f : 1.0f); });
  b.band(kDrum + vec3(0, 0.9f, 0), 0.3f, 0, 0.0f, 0, 16, [](int) { return hex("2c6080"); });
  b.into(root, "Clutter");
}

/// The turntable: a grey disc in rings, its glowing yellow rim, and the hazard band down to the floor.
Object& turntable(Object& root) {
  Object& stand = root.addChild("Turntable");
  Baked b(31);
  constexpr std::array<float, 7> kRings{0, 0.3f, 0.6f, 0.9f, 1.05f, 1.07f, 1.22f};
  const std::array<vec4, 6> kRingColours{hex("9098b0"), hex("9098b0"), hex("9098b0"),
                                         hex("9098b0"), hex("586078"), hex("7880a0")};
  constexpr int kSides = 48;
  for (size_t i = 0; i + 1 < kRings.size(); ++i)
    b.band({0, 0, 0}, kRings[i + 1], kTurntableTop, kRings[i], kTurntableTop, kSides,
           [&](int) { return kRingColours[i]; });
  b.band(
      {0, 0, 0}, 1.27f, kTurntableTop - 0.015f, 1.22f, kTurntableTop, kSides,
      [](int) { return hex("ffe070"); }, true);
  b.band({0, 0, 0}, 1.33f, kTurntableTop - 0.03f, 1.27f, kTurntableTop - 0.015f, kSides,
         [](int) { return hex("1c2034"); });
  b.band({0, 0, 0}, kTurntableRadius, 0, 1.33f, kTurntableTop - 0.03f, kSides,
         [](int s) { return hex(s % 2 ? "1c2034" : "d8a820"); });
  b.into(stand, "Stand");
  // Small lamps round the rim.
  for (int i = 0; i < kSides; i += 2) {
    const float a = eng::kTwoPi * static_cast<float>(i) / kSides;
    Object& spark = stand.addChild(fmt::format("RimLight{}", i / 2));
    spark.setLocalPosition({1.25f * std::cos(a), kTurntableTop + 0.02f, 1.25f * std::sin(a)});
    auto& s = spark.add<eng::SpriteRenderer>();
    s.texture = eng::Texture::softSpot();
    s.size = vec2(0.22f);
    s.colour = withAlpha(hex("ffb020"), 0.45f);
    s.blend = eng::Blend::Additive;
    s.fog = false;
  }
  return stand;
}

eng::SpriteRenderer& glow(Object& parent, std::string name, vec3 at, float size, const char* colour,
                          float alpha) {
  Object& o = parent.addChild(std::move(name));
  o.setLocalPosition(at);
  auto& s = o.add<eng::SpriteRenderer>();
  s.texture = eng::Texture::softSpot();
  s.size = vec2(size);
  s.colour = withAlpha(hex(colour), alpha);
  s.blend = eng::Blend::Additive;
  s.fog = false;
  return s;
}

/// The two spotlights over the turntable, their beams and the glow on the door behind.
void lights(Object& root) {
  Baked housings(41);
  Baked beams(43);
  const vec3 target{0, kTurntableTop, 0};
  for (float s : {-1.0f, 1.0f}) {
    const vec3 lamp{s * 1.32f, 2.12f, -0.9f};
    // A round lamp head on its stem, its lens a ring of light facing the stand.
    housings.band(lamp + vec3(0, -0.08f, 0), 0.1f, 0, 0.13f, 0.16f, 10, [](int) { return hex("1c2034"); });
    housings.band(
        lamp + vec3(0, -0.08f, 0), 0.1f, 0.0f, 0.0f, 0.0f, 10, [](int) { return hex("fff8e0"); }, true);
    housings.box(lamp + vec3(0, 0.08f, 0), {0.03f, 1.6f, 0.03f}, hex("1c2034"));
    const vec3 down = glm::normalize(target + vec3(s * 0.3f, 0, 0.2f) - lamp);
    const vec3 across = glm::normalize(glm::cross(down, vec3(0, 0, 1)));
    const float length = glm::length(target - lamp) * 1.05f;
    // The beam fades as it widens, drawn as two crossed sheets.
    for (vec3 side : {across, glm::normalize(glm::cross(down, across))}) {
      const vec4 warm = hex("ffe8b8");
      const vec3 a = lamp + down * 0.12f;
      const vec3 e = lamp + down * length;
      beams.quad(a - side * 0.11f, a + side * 0.11f, e + side * 0.85f, e - side * 0.85f, withAlpha(warm, 1),
                 -vec3(0, 0, 1), true);
    }
    glow(root, s < 0 ? "LampGlowLeft" : "LampGlowRight", lamp + down * 0.14f, 1.0f, "ffe0a0", 1.0f);
  }
  housings.into(root, "Lamps");
  // The beams add a little warm light where they pass.
  Object& beamObject = beams.into(root, "Beams", true);
  beamObject.get<eng::MeshRenderer>()->material().colour = vec4(0.07f, 0.065f, 0.05f, 1);
  glow(root, "DoorGlow", {0, 1.5f, 4.0f}, 4.4f, "a8e4ff", 0.42f);
  for (float s : {-1.0f, 1.0f})
    for (int i = 0; i < 6; ++i)
      glow(root, fmt::format("TubeGlow{}{}", s < 0 ? "L" : "R", i),
           {s * 1.95f, 0.85f + 0.3f * static_cast<float>(i), 3.7f}, 0.9f, "38b8ff", 0.45f);
}

/// The ten bikes on the stand, each with its rider, and the preview that shows one of them.
BikeUpgrade_Menu& bikes(Object& stand) {
  Object& holder = stand.addChild("Bikes");
  holder.setLocalPosition({0, kTurntableTop + kWheelRadius, 0});
  holder.setLocalRotation(eng::euler(0, kBikeTurn, 0));
  auto& preview = holder.add<BikeUpgrade_Menu>();
  for (int n = 1; n <= kShopBikes; ++n) {
    Object& bike = holder.addChild(fmt::format("ShowBike{}", n));
    composeShowBike(bike, n);
    bike.setActive(n == 1);
    preview.bikes.emplace_back(&bike);
  }
  for (size_t i = 0; i < preview.helmets.size(); ++i) {
    auto picture = [&](const char* piece) {
      return eng::resources().texture(fmt::format("textures/{}_{:02d}.png", piece, i + 1));
    };
    preview.helmets[i] = picture("helmet");
    preview.jackets[i] = picture("jersey");
    preview.pants[i] = picture("pants");
  }
  // The shadow of bike and rider on the stand.
  Object& shadow = stand.addChild("BikeShadow");
  shadow.setLocalPosition({0, kTurntableTop + 0.005f, 0});
  shadow.setLocalRotation(eng::euler(90, kBikeTurn, 0));
  auto& blob = shadow.add<eng::SpriteRenderer>();
  blob.texture = eng::Texture::softSpot();
  blob.size = {2.8f, 0.9f};
  blob.colour = vec4(0.55f, 0.55f, 0.6f, 1);
  blob.blend = eng::Blend::Multiply;
  blob.billboard = false;
  return preview;
}

/// A chevron standing up and facing the camera, pointing along `side` (+1 right, -1 left).
Object& arrowButton(Object& root, std::string name, vec3 at, float side) {
  Baked b(53);
  const vec4 face = hex("ffc918"), lip = hex("c97f08");
  constexpr float kDepth = 0.06f;  // m, the lip behind the face
  auto chevron = [&](float z, vec4 colour, float grow) {
    constexpr float kSize = 0.55f;  // of a chevron 0.6 m tall
    const float w = 0.14f * grow * kSize, h = 0.3f * grow * kSize, t = 0.12f * kSize;
    const std::array<vec3, 6> p{vec3{-w, h, z},      vec3{-w + t, h, z}, vec3{w + t, 0, z},
                                vec3{-w + t, -h, z}, vec3{-w, -h, z},    vec3{w, 0, z}};
    auto flip = [&](vec3 v) { return vec3(v.x * side, v.y, v.z); };
    b.quad(flip(p[0]), flip(p[1]), flip(p[2]), flip(p[5]), colour, {0, 0, -1}, true);
    b.quad(flip(p[5]), flip(p[2]), flip(p[3]), flip(p[4]), colour, {0, 0, -1}, true);
  };
  chevron(kDepth, lip, 1.08f);
  chevron(0, face, 1);
  Object& o = b.into(root, std::move(name));
  o.setLocalPosition(at);
  auto& hit = o.add<eng::BoxCollider3D>();
  hit.size = {0.4f, 0.5f, 0.2f};
  o.add<OnMouseDowns>();
  return o;
}

/// The sign at the front of the stand that rides: three chevrons pointing on, on a dark plate,
/// standing where the page leaves the stage in view (the item row covers the floor in front).
Object& rideButton(Object& root) {
  Baked b(59);
  const vec4 face = hex("ffc918");
  constexpr float kChevron = 0.11f;  // m, half a chevron's height
  for (int i = 0; i < 3; ++i) {
    const float x = -0.16f + static_cast<float>(i) * 0.13f;
    auto p = [&](float dx, float dy) { return vec3(x + dx, dy, -0.01f); };
    b.quad(p(-0.05f, kChevron), p(0, kChevron), p(0.07f, 0), p(0.02f, 0), face, {0, 0, -1}, true);
    b.quad(p(0.02f, 0), p(0.07f, 0), p(0, -kChevron), p(-0.05f, -kChevron), face, {0, 0, -1}, true);
  }
  b.quad({-0.27f, -0.16f, 0}, {0.23f, -0.16f, 0}, {0.23f, 0.16f, 0}, {-0.27f, 0.16f, 0}, hex("1c2034"),
         {0, 0, -1});
  Object& o = b.into(root, "Ride");
  o.setLocalPosition({1.3f, 0.32f, -0.95f});
  auto& hit = o.add<eng::BoxCollider3D>();
  hit.size = {0.5f, 0.32f, 0.1f};
  o.add<OnMouseDowns>();  // also pressed by Enter
  return o;
}

/// The flash of a change: a burst of light on the stand, shown for a moment by the page.
Object& changeEffect(Object& stand) {
  Object& effect = stand.addChild("BikeUpgradeEffect");
  glow(effect, "Flash", {0, 1.0f, 0.2f}, 3.2f, "fff3b8", 0.55f);
  Object& ring = effect.addChild("Ring");
  ring.setLocalPosition({0, kTurntableTop + 0.01f, 0});
  ring.setLocalRotation(eng::euler(90, 0, 0));
  auto& disc = ring.add<eng::SpriteRenderer>();
  disc.texture = eng::Texture::softSpot();
  disc.size = vec2(3.0f);
  disc.colour = withAlpha(hex("ffc918"), 0.6f);
  disc.blend = eng::Blend::Additive;
  disc.billboard = false;
  disc.fog = false;
  effect.setActive(false);
  return effect;
}

/// The light the bike and rider are drawn in (the garage itself has its light baked): the
/// turntable's spot from above and in front, a cool fill from the door.
void bikeLight(Object& root) {
  auto& env = root.addChild("GarageLight").add<eng::Environment>();
  env.sunDirection = {0.25f, 0.85f, -0.55f};  // toward the spot, above the camera
  env.sunColour = {0.5f, 0.47f, 0.42f};
  env.sunDiscSize = 0;
  env.sunGlowSize = 0;
  env.ambientSky = {0.78f, 0.8f, 0.92f};
  env.ambientGround = {0.42f, 0.44f, 0.58f};
  env.skyTop = env.skyHorizon = env.fogColour = {0.071f, 0.090f, 0.169f};
  env.fogStart = 60;
  env.fogEnd = 400;
  env.heightFogDensity = 0;
}

/// A camera station: where the camera stands and what it looks at.
Object& station(Object& root, std::string name, vec3 at, vec3 lookAt) {
  Object& o = root.addChild(std::move(name));
  o.setLocalPosition(at);
  o.lookAt(root.position() + lookAt);
  return o;
}

/// How far a station sees to the bike: along its view to the upright plane through the middle of
/// the turntable.
float viewDepth(const Object& station) {
  const eng::Pose& p = station.local();
  return -p.position.z / (p.rotation * vec3(0, 0, 1)).z;
}

/// Gives a station the places of the item arrows in its view: where they stand in the whole view,
/// carried into this one and brought nearer with it, so that they keep their place and size on the
/// screen and stay in front of the bike. The page moves them there with the camera.
void keepArrows(Object& station, const Object& whole, const Object& next, const Object& prev) {
  // They come nearer in proportion to the way the camera comes to the plane that stops this far
  // before the bike's, which nothing on the stand reaches.
  constexpr float kReach = 1.5f;  // m
  const float nearer = (viewDepth(station) - kReach) / (viewDepth(whole) - kReach);
  const eng::Pose fromWhole = whole.world().inverse();
  for (auto [arrow, name] :
       {std::pair{&next, names::kNextArrowSpot}, std::pair{&prev, names::kPrevArrowSpot}}) {
    eng::Pose inView = fromWhole * arrow->world();
    inView.position *= nearer;
    inView.scale *= nearer;
    station.addChild(std::string(name)).setLocal(inView);
  }
}

}  // namespace

GarageStage composeGarageStage(Object& root) {
  bikeLight(root);
  floorAndWalls(root);
  clutter(root);
  lights(root);
  Object& stand = turntable(root);
  GarageStage stage;
  stage.preview = &bikes(stand);
  stage.turntable = &stand;
  stage.effect = &changeEffect(stand);
  // For the stage camera's 41 degrees of height: the whole bike fills the middle of the screen
  // between the page's tabs and its stats. The camera comes to the stage at the whole view.
  constexpr vec3 kWholeView{0.05f, 1.62f, -5.3f}, kWholeTarget{0.03f, 0.98f, 0};
  stage.upgradeCamPos = &station(root, "upgradeCamPos", kWholeView, kWholeTarget);
  stage.UPCamPosi = &station(root, "UPCamPosi", kWholeView, kWholeTarget);
  stage.trouserCamPos = &station(root, "trouserCamPos", {0.7f, 1.69f, -3.57f}, {0, 1.3f, 0});
  stage.pantCamPos = &station(root, "pantCamPos", {0.7f, 1.06f, -2.95f}, {0, 0.9f, 0});
  stage.helmetPos = &station(root, "helmetPos", {0.83f, 2.03f, -2.25f}, {0.18f, 1.8f, 0});
  // Beside the bike in the whole view, clear of the page's tabs and its stats.
  Object& buttons = root.addChild("StageButtons");
  stage.buttons = &buttons;
  stage.nextBike = &arrowButton(buttons, "Next_Bike", {1.2f, 0.8f, -0.6f}, 1);
  stage.prevBike = &arrowButton(buttons, "Prev_Bike", {-1.2f, 0.8f, -0.6f}, -1);
  stage.ride = &rideButton(buttons);
  for (Object* view :
       {stage.upgradeCamPos.get(), stage.trouserCamPos.get(), stage.pantCamPos.get(), stage.helmetPos.get()})
    keepArrows(*view, *stage.upgradeCamPos, *stage.nextBike, *stage.prevBike);
  buttons.setActive(false);
  return stage;
}

}  // namespace content
