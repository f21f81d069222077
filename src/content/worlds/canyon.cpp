// The canyon: a dusk sky over buttes in four layers of distance, the arch as its landmark, and a
// river far below the track.
#include <cmath>
#include <random>

#include "content/looks/cloud_bank.h"
#include "content/worlds/backdrop_band.h"
#include "content/worlds/world_kit.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/resources/model.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"

namespace content {
namespace {

using eng::Object;

constexpr float kCanyonDepth = 26;   // the canyon floor, below the track's lowest point
constexpr float kArchSpacing = 420;  // units of ride between landmarks

}  // namespace

void composeCanyonBackground(Object& root, const TrackLayout& layout) {
  const WorldLook& look = worldLook(1);
  const float floor = lowestTop(layout) - kCanyonDepth;

  auto model = eng::resources().model("models/canyon_props.glb");
  const float x0 = -150, x1 = layout.length + 250;
  // Grass in silhouette in front of the line, and buttes at three distances with their feet on the
  // canyon floor, the nearer the lower, so that every layer shows over the one in front of it.
  const std::vector<BackdropBand> layers{
      {-5, 16, 2.5f, 4.0f, 2.2f, {"Tuft"}, shade(look.near, 0.45f), 0, 360, true},
      {45, 36, 0.75f, 1.0f, 2, {"Butte.B", "Butte.C"}, vec4(1)},
      {140, 110, 1.0f, 1.3f, 4, {"Butte.A", "Butte.B.Far"}, vec4(1)},
      {380, 300, 1.8f, 2.3f, 6, {"Mesa.Wide"}, vec4(1)},
  };
  placeBands(root, *model, layers, x0, x1, floor, 4242u, 17u, layout);
  // One landmark a view: an arch stands behind the ride every few hundred units.
  placeLandmarks(root, *model, {110, 1e9f, 1.6f, 1.6f, 2, {"Arch"}, vec4(1)}, 120, kArchSpacing,
                 layout.length + 100, floor, "Arch");
  composeValleyFloor(root, x0, x1, floor, look);
  composeCloudBank(root, {.x0 = x0 - 200, .x1 = x1 + 300});
}

}  // namespace content
