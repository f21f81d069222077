// The canyon that every view of the menu shares: its floor, the river through it, buttes in three
// layers of distance with the arch among them, and clouds lit from below by the low sun.
#include <cmath>
#include <random>

#include "content/looks/cloud_bank.h"
#include "content/menu/menu_sections.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/resources/model.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"

namespace content::menu {
namespace {

using eng::Object;
using namespace place;

constexpr float kWest = -460, kEast = 420;         // m of x that the backdrop spans
constexpr float kNearest = -450, kFarthest = 520;  // m of z: the upgrade stage stands inside
constexpr float kFloorBelowRiver = 0.3f;           // m
constexpr float kLandmarkCell = 120;               // m across a piece of the landmarks, which each view culls
// A band is drawn in pieces a third as wide as they are far: a view holds about twice the distance
// across, so it draws little of a band that it does not show.
constexpr float kPiecePerDistance = 1.0f / 3;

/// The river's middle line: it sweeps past the riverside and on across the canyon.
float riverMiddle(float x) { return 19 + 7 * std::sin(x * 0.011f) + 5 * std::sin(x * 0.031f + 1.3f); }
constexpr float kRiverHalfWidth = 16.5f;  // m

void floorAndRiver(Object& root, const WorldLook& look) {
  auto mesh = std::make_shared<eng::Mesh>();
  MeshKit kit(*mesh, 88u, 0.03f);
  const float floor = kRiverLevel - kFloorBelowRiver;
  const vec4 ground = mix(look.far, look.mid, 0.45f);
  const float step = 40;
  for (float x = kWest; x < kEast; x += step)
    for (float z = kNearest; z < kFarthest; z += step)
      kit.quad({x, floor, z}, {x + step, floor, z}, {x + step, floor, z + step}, {x, floor, z + step},
               shade(ground, 0.92f + 0.08f * std::sin(x * 0.07f + z * 0.05f)), {0, 1, 0});
  // The river in short pieces, so that it bends; a pale streak runs down each bank.
  const float riverStep = 10;
  const vec4 streak = mix(look.water, hex("FFE3C4"), 0.45f);
  for (float x = kWest; x < kEast; x += riverStep) {
    const float a = riverMiddle(x), b = riverMiddle(x + riverStep);
    auto band = [&](float from, float to, vec4 c, float lift) {
      kit.quad({x, kRiverLevel + lift, a + from}, {x + riverStep, kRiverLevel + lift, b + from},
               {x + riverStep, kRiverLevel + lift, b + to}, {x, kRiverLevel + lift, a + to}, c, {0, 1, 0});
    };
    band(-kRiverHalfWidth, kRiverHalfWidth, look.water, 0);
    band(-kRiverHalfWidth + 1.5f, -kRiverHalfWidth + 2.2f, streak, 0.02f);
    band(kRiverHalfWidth - 3.2f, kRiverHalfWidth - 2.4f, streak, 0.02f);
    if (static_cast<int>(x / riverStep) % 3 == 0) band(-2, -1.2f, streak, 0.02f);
  }
  mesh->recalculateBounds();
  meshChild(root, "Canyon Floor", mesh);
}

/// Buttes of one distance placed along x, merged into a few meshes that are culled as pieces.
struct Band {
  float z, spread;  // distance and how far it wanders either way
  float halfWidth;  // m of x either side of the middle that the views can see at this distance
  float spacing;    // m between props along x
  float scaleLo, scaleHi;
  std::vector<const char*> props;
  const char* name;
};

void band(Object& root, const eng::Model& model, const Band& b, std::uint32_t seed) {
  std::mt19937 rng(seed);
  auto r = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  constexpr float kChunk = 160;  // m of x placed from one start
  const float floor = kRiverLevel - kFloorBelowRiver;
  MergedProps props;
  for (float c0 = -b.halfWidth; c0 < b.halfWidth; c0 += kChunk) {
    for (float x = c0 + r(0, b.spacing); x < std::min(c0 + kChunk, b.halfWidth);
         x += b.spacing * r(0.7f, 1.3f)) {
      const char* prop = b.props[static_cast<size_t>(r(0, static_cast<float>(b.props.size()) - 0.01f))];
      const float s = r(b.scaleLo, b.scaleHi);
      props.add(model, prop,
                {{x, floor - 1, b.z + r(-b.spread, b.spread)},
                 eng::euler(0, r(0, 360), 0),
                 vec3(s, s * r(0.8f, 1.15f), s)});
    }
  }
  addStrip(root, b.name, props, b.z * kPiecePerDistance, std::make_shared<eng::Material>());
}

}  // namespace

void composeCanyonBackdrop(Object& root) {
  const WorldLook& look = worldLook(1);
  Object& backdrop = root.addChild("Canyon Backdrop");
  floorAndRiver(backdrop, look);
  auto model = eng::resources().model("models/canyon_props.glb");
  const std::vector<Band> bands{
      {75, 12, 230, 48, 0.8f, 1.1f, {"Butte.B", "Butte.C", "Butte.C"}, "Mid Buttes"},
      {170, 25, 340, 85, 1.0f, 1.3f, {"Butte.A", "Butte.B.Far"}, "Far Buttes"},
      {420, 40, 420, 280, 1.8f, 2.3f, {"Mesa.Wide"}, "Horizon Mesas"},
  };
  for (size_t i = 0; i < bands.size(); ++i)
    band(backdrop, *model, bands[i], 9000u + static_cast<std::uint32_t>(i) * 31u);
  // The canyon's landmark off to the right of the logo, and buttes that close the carousels' sides.
  auto landmarks = std::make_shared<eng::Mesh>();
  appendProp(*landmarks, *model, "Arch", {{95, kRiverLevel - 1, 140}, eng::euler(0, 200, 0), vec3(1.5f)});
  for (const vec3 at : {vec3(-90, 0, -60), vec3(120, 0, -40), vec3(-80, 0, -190), vec3(95, 0, -210)})
    appendProp(*landmarks, *model, "Butte.B",
               {at + vec3(0, kRiverLevel - 1, 0), eng::euler(0, at.x, 0), vec3(1.1f)});
  int piece = 0;
  for (auto& cell : splitIntoCells(*landmarks, vec2(kLandmarkCell)))
    meshChild(backdrop, "Landmarks " + std::to_string(++piece), std::move(cell));
  composeCloudBank(backdrop, {.x0 = kWest - 100,
                              .x1 = kEast + 100,
                              .gapMin = 60,
                              .gapMax = 130,
                              .halfWidthMin = 60,
                              .halfWidthMax = 150,
                              .halfHeightMin = 3,
                              .halfHeightMax = 6,
                              .lowest = 60,
                              .rise = 130,
                              .depth = 640,
                              .seed = 2718});
}

}  // namespace content::menu
