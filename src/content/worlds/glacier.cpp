// The glacier: a clear blue sky over dark ice cliffs, a row of blue ice columns and white peaks, a
// far range, the research hut as its landmark, icy water below the track, the mouth of the ice
// cave that the ride starts from, an overhang of ice now and then, and a light fall of snow.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "content/worlds/backdrop_band.h"
#include "content/worlds/world_kit.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "engine/resources/model.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"
#include "game/ride/snowfall.h"

namespace content {
namespace {

constexpr float kWaterDepth = 18;        // the floor, below the track's lowest point
constexpr float kLandmarkSpacing = 420;  // units of ride between huts
// The ice nearest the ride rises from the water close below the track, and the columns behind it
// higher still, so that their snowy tops stand about the riding line.
constexpr float kShelf = -6;
constexpr float kColumnShelf = -7;
constexpr float kPeakRise = -12;
constexpr float kHutShelf = -11;

constexpr const char* kBow = "IceCave.Near";  // a bow of ice: a leg that sweeps round into a roof
constexpr float kLegHeight = 1;      // units up the bow's leg from its foot where its breadth is taken
constexpr float kGroundStep = 0.5f;  // units between the samples of the ground under a roof

/// A prop as it stands when placed at `place`, for measuring where it reaches before it is placed
/// for good.
std::unique_ptr<eng::Mesh> placedProp(const eng::Model& model, const char* name, const eng::Pose& place) {
  auto mesh = std::make_unique<eng::Mesh>();
  appendProp(*mesh, model, name, place);
  return mesh;
}

/// How far along x the foot of the bow's leg reaches, from its back to its front, in the mesh's
/// own frame.
struct Foot {
  float back = 1e9f, front = -1e9f;
};
Foot footOf(const eng::Mesh& mesh) {
  Foot foot;
  for (const vec3& p : mesh.positions)
    if (p.y < kLegHeight) {
      foot.back = std::min(foot.back, p.x);
      foot.front = std::max(foot.front, p.x);
    }
  return foot;
}

/// The lowest point of `mesh` among those that `counts` picks, or nothing when it picks none.
template <typename Picks>
std::optional<float> lowestOf(const eng::Mesh& mesh, Picks counts) {
  std::optional<float> lowest;
  for (const vec3& p : mesh.positions)
    if (counts(p) && (!lowest || p.y < *lowest)) lowest = p.y;
  return lowest;
}

// The ride starts out of an ice cave: its mouth, a bow of ice whose leg stands before the track's
// first ground, which the bike never rides back past, and whose roof sweeps high over the start.
// It stands in front of the line, so it is drawn big, framing the first view from the top left.
constexpr float kCaveScale = 0.7f;
constexpr float kCaveZ = -2.5f;        // in front of the line, toward the camera
constexpr float kCaveHeadroom = 2.8f;  // units from the start of the line up to the lowest icicle over it
constexpr float kCaveClear = 1.5f;     // units between its leg and the track's first ground

void composeCaveMouth(eng::Object& root, const eng::Model& model, const TrackLayout& layout) {
  if (layout.runs.empty()) return;
  const eng::vec2 first = layout.runs.front().top.front();
  const eng::Pose upright{vec3(0), eng::euler(0, 0, 0), vec3(kCaveScale)};
  const auto placed = placedProp(model, kBow, upright);
  const eng::Mesh& trial = *placed;
  const float x = first.x - kCaveClear - footOf(trial).front;
  const std::optional<float> lowest = lowestOf(trial, [&](vec3 p) { return x + p.x >= first.x; });
  if (!lowest) return;
  // The line may climb under the roof: it keeps its headroom over the highest ground there.
  float highest = first.y;
  for (float at = first.x; at <= x + trial.bounds.max.x; at += kGroundStep) {
    float y = 0;
    if (layout.surfaceAt(at, y)) highest = std::max(highest, y);
  }
  auto mesh = std::make_shared<eng::Mesh>();
  const vec3 at{x, highest + kCaveHeadroom - *lowest, kCaveZ};
  appendProp(*mesh, model, kBow, eng::Pose{at, upright.rotation, upright.scale});
  meshChild(root, "Cave Mouth", mesh);
}

// Now and then the ice leans out over the line: the same bow as the cave's mouth, its leg behind
// the line and its roof reaching ahead and out toward the viewer, so that it frames the top of the
// view as the ride passes under it. All of it stands behind the line, so the bike, the ground it
// lands on and what lies on it are always drawn in front.
constexpr float kOverhangSpacing = 150;  // units of ride between overhangs, at the least
constexpr float kOverhangScale = 0.7f;
constexpr float kOverhangYaw = 30;         // degrees: the roof reaches ahead and out toward the viewer
constexpr float kOverhangBehind = 1.2f;    // units from the line back to the overhang's nearest point
constexpr float kOverhangHeadroom = 4.3f;  // units of its lowest point over the ride above the highest ground
constexpr float kOverhangFootSink = 0.6f;  // units, at least, of the leg under the ground
constexpr float kClearOfJumps = 10;        // units of unbroken ground before and after the roof
constexpr float kRideBack = 2.4f;          // z of the ledge top's back edge, as the track's dressing lays it

/// The highest ground under a roof that spans from `from` to `to`, or nothing when the ground near it is
/// broken by a gap or runs onto planks, where the ride takes off or lands.
std::optional<float> groundUnderRoof(const TrackLayout& layout, float from, float to) {
  const float clearFrom = from - kClearOfJumps, clearTo = to + kClearOfJumps;
  for (const auto& run : layout.runs)
    for (const auto& span : run.spans)
      if (span.kind == TrackLayout::Span::Planks && span.x1 > clearFrom && span.x0 < clearTo)
        return std::nullopt;
  float highest = -1e9f;
  for (float at = clearFrom; at <= clearTo; at += kGroundStep) {
    float y = 0;
    if (!layout.surfaceAt(at, y)) return std::nullopt;
    if (at >= from && at <= to) highest = std::max(highest, y);
  }
  return highest;
}

void composeOverhangs(eng::Object& root, const eng::Model& model, const TrackLayout& layout) {
  const eng::Pose turned{vec3(0), eng::euler(0, kOverhangYaw, 0), vec3(kOverhangScale)};
  const auto placed = placedProp(model, kBow, turned);
  const eng::Mesh& trial = *placed;
  if (trial.positions.empty()) return;
  const float z = kOverhangBehind - trial.bounds.min.z;
  // Over the ride is over the ledge's top, from the line back to its back edge.
  const std::optional<float> underside = lowestOf(trial, [&](vec3 p) { return p.z + z < kRideBack; });
  if (!underside) return;
  const Foot foot = footOf(trial);
  const float legX = (foot.back + foot.front) / 2;
  int count = 0;
  for (float x = kOverhangSpacing; x < layout.length - kOverhangSpacing / 2; x += kGroundStep) {
    const std::optional<float> highest =
        groundUnderRoof(layout, x + trial.bounds.min.x, x + trial.bounds.max.x);
    float ground = 0;
    if (!highest || !layout.surfaceAt(x + legX, ground)) continue;
    const float footY = *highest + kOverhangHeadroom - *underside;
    if (footY > ground - kOverhangFootSink) continue;
    auto mesh = std::make_shared<eng::Mesh>();
    appendProp(*mesh, model, kBow, eng::Pose{{x, footY, z}, turned.rotation, turned.scale});
    meshChild(root, "Overhang " + std::to_string(++count), mesh);
    x += kOverhangSpacing;
  }
}

// Flakes alive at once, in the view or about to enter it: each is two triangles to draw.
constexpr int kMostFlakes = 160;

/// A light fall of snow in the air between the line and the ice behind it: few flakes, slow,
/// drifting back as the ride goes on. Each fades in as it shrinks away, so none pops in or out.
void composeSnowfall(eng::Object& root) {
  eng::ParticleSystem::Settings flakes;
  flakes.lifetime = {2.5f, 3.5f};
  flakes.speed = {0.1f, 0.4f};
  flakes.coneAngle = 180;
  flakes.emitRadius = 9;
  flakes.size = {0.3f, 0};
  flakes.sizeFactor = {0.6f, 1.3f};
  flakes.startColour = {1, 1, 1, 0};
  flakes.endColour = {0.94f, 0.96f, 1, 1};
  flakes.gravity = {-0.3f, -1.1f, 0};
  flakes.drag = 1;
  flakes.maxParticles = kMostFlakes;
  flakes.fog = false;
  flakes.texture = eng::Texture::disc();
  eng::Object& snow = root.addChild("Snowfall");
  snow.add<eng::ParticleSystem>(flakes);
  snow.add<Snowfall>();
}

}  // namespace

void composeGlacierBackground(eng::Object& root, const TrackLayout& layout) {
  const WorldLook& look = worldLook(4);
  const float floor = lowestTop(layout) - kWaterDepth;
  auto model = eng::resources().model("models/glacier_props.glb");
  const float x0 = -150, x1 = layout.length + 250;
  // Every band follows the line, so that a climb keeps the whole backdrop in view.
  const std::vector<BackdropBand> bands{
      {.z = 12,
       .spacing = 20,
       .scaleLo = 0.9f,
       .scaleHi = 1.2f,
       .sink = kShelf,
       .props = {"IceCliff.Near.B", "IceCliff.Near", "IceArch.Near", "IceCliff.Near.B"},
       .tint = vec4(1),
       .turnLo = -15,
       .turnHi = 15,
       .followsLine = true},
      // The middle distance: a close row of blue columns with flat snowy tops.
      {.z = 40,
       .spacing = 13,
       .scaleLo = 0.9f,
       .scaleHi = 1.2f,
       .sink = kColumnShelf,
       .props = {"Bergs.Mid.A", "Bergs.Mid.B", "Berg.Mid"},
       .tint = vec4(1),
       .turnLo = -15,
       .turnHi = 15,
       .followsLine = true},
      // White peaks far enough back to stand behind the columns, not over the ride, and raised so
      // that they tower over the columns, which hide their feet.
      {.z = 240,
       .spacing = 120,
       .scaleLo = 1.0f,
       .scaleHi = 1.3f,
       .sink = kPeakRise,
       .props = {"Peak.Far.A", "Peak.Far.B"},
       .tint = vec4(1),
       .turnLo = -10,
       .turnHi = 10,
       .followsLine = true},
      // A chain of ranges close enough to meet.
      {.z = 420,
       .spacing = 280,
       .scaleLo = 1.0f,
       .scaleHi = 1.2f,
       .sink = 0,
       .props = {"Range.Horizon"},
       .tint = vec4(1),
       .turnLo = -3,
       .turnHi = 3,
       .followsLine = true},
  };
  placeBands(root, *model, bands, x0, x1, floor, 4141u, 37u, layout);
  // One research hut a view, among the columns and high enough to show over the line.
  placeLandmarks(root, *model,
                 {.z = 38,
                  .spacing = 1e9f,
                  .scaleLo = 1.2f,
                  .scaleHi = 1.2f,
                  .sink = kHutShelf,
                  .props = {"ResearchHut"},
                  .tint = vec4(1),
                  .turnLo = -15,
                  .turnHi = 15,
                  .followsLine = true},
                 170, kLandmarkSpacing, layout.length + 100, floor, "Landmark", &layout);
  composeCaveMouth(root, *model, layout);
  composeOverhangs(root, *model, layout);
  composeSnowfall(root);
  composeValleyFloor(root, x0, x1, floor, look);
}

}  // namespace content
