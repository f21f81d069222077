// The city at night: a moonlit violet sky over rooftops, blocks with lit windows in four bands of
// distance, the lit tower as its landmark, and the streets far below the roofs.
#include <algorithm>
#include <cmath>

#include "content/worlds/backdrop_band.h"
#include "content/worlds/world_kit.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/model.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"

namespace content {
namespace {

using eng::Object;

constexpr float kStreetDepth = 30;       // the streets, below the track's lowest roof
constexpr float kLandmarkSpacing = 420;  // units of ride between towers
constexpr float kStreetWidth = 14;       // a street's width between two rows of blocks

/// The streets far below the roofs: dark ground with the lamps' glow down each street.
void composeStreets(Object& root, float x0, float x1, float floor, const WorldLook& look) {
  auto mesh = std::make_shared<eng::Mesh>();
  MeshKit kit(*mesh, 53u, 0.03f);
  const vec4 ground = shade(look.near, 0.8f);
  const vec4 lamps = mix(look.near, look.accent, 0.35f);
  const float step = 40;
  for (float x = x0; x < x1; x += step) {
    for (float z = -10; z < 420; z += 70) {
      kit.quad({x, floor, z}, {x + step, floor, z}, {x + step, floor, z + 70}, {x, floor, z + 70}, ground,
               vec3(0, 1, 0));
    }
    // A street runs along the ride between the first and second rows of blocks.
    for (float z : {30.0f, 95.0f}) {
      kit.quad({x, floor + 0.05f, z}, {x + step, floor + 0.05f, z},
               {x + step, floor + 0.05f, z + kStreetWidth}, {x, floor + 0.05f, z + kStreetWidth}, lamps,
               vec3(0, 1, 0));
    }
  }
  mesh->recalculateBounds();
  root.addChild("Streets").add<eng::MeshRenderer>(mesh, std::make_shared<eng::Material>());
}

}  // namespace

void composeCityBackground(Object& root, const TrackLayout& layout) {
  const WorldLook& look = worldLook(5);
  const float floor = lowestTop(layout) - kStreetDepth;

  auto model = eng::resources().model("models/city_props.glb");
  const float x0 = -150, x1 = layout.length + 250;
  // Blocks keep their lit fronts to the view. The first row's roofs stand about level with the
  // track, so that the ride reads as a run across the rooftops.
  const std::vector<BackdropBand> bands{
      {16, 19, 0.9f, 1.1f, 0, {"Block.Near.A", "Block.Near.B"}, vec4(1), -6, 6},
      {60, 34, 0.8f, 1.1f, 14, {"Block.Mid.A", "Block.Mid.B", "Block.Mid.C"}, vec4(1), -8, 8},
      {150, 46, 0.9f, 1.1f, 22, {"Tower.Far.A", "Tower.Far.B", "Tower.Far.C"}, vec4(1), -10, 10},
      {380, 230, 1.1f, 1.3f, 45, {"Skyline.Horizon"}, vec4(1), -4, 4},
  };
  placeBands(root, *model, bands, x0, x1, floor, 5151u, 23u, layout);
  // One lit tower a view.
  placeLandmarks(root, *model, {230, 1e9f, 1.2f, 1.2f, 25, {"Tower.Landmark"}, vec4(1), -5, 5}, 180,
                 kLandmarkSpacing, layout.length + 100, floor, "Landmark");
  composeStreets(root, x0, x1, floor, look);
}

}  // namespace content
