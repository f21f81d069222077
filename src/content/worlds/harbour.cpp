// The harbour in the morning: a pale sky over a busy port, cranes, ships and stacked containers in
// four bands of distance, the gantry crane as its landmark, and the sea below the quays.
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

constexpr float kSeaDepth = 7;           // the sea, below the track's lowest quay
constexpr float kLandmarkSpacing = 380;  // units of ride between gantry cranes

/// The sea from the quays out to the hills: swell in long bands, paler toward the horizon.
void composeSea(Object& root, float x0, float x1, float level, const WorldLook& look) {
  auto mesh = std::make_shared<eng::Mesh>();
  MeshKit kit(*mesh, 61u, 0.02f);
  const float step = 40;
  for (float x = x0; x < x1; x += step) {
    for (float z = -20; z < 420; z += 20) {
      const vec4 sea = mix(look.water, look.skyHorizon, z / 520);
      const vec4 swell = shade(sea, 0.94f + 0.08f * std::sin(z * 0.4f + x * 0.01f));
      kit.quad({x, level, z}, {x + step, level, z}, {x + step, level, z + 20}, {x, level, z + 20}, swell,
               vec3(0, 1, 0));
    }
  }
  mesh->recalculateBounds();
  root.addChild("Sea").add<eng::MeshRenderer>(mesh, std::make_shared<eng::Material>());
}

}  // namespace

void composeHarbourBackground(Object& root, const TrackLayout& layout) {
  const WorldLook& look = worldLook(2);
  const float sea = lowestTop(layout) - kSeaDepth;
  auto model = eng::resources().model("models/harbour_props.glb");
  const float x0 = -150, x1 = layout.length + 250;
  // Quays, ships and cranes keep their long sides to the view; the ships' keels sit in the sea.
  const std::vector<BackdropBand> bands{
      {14, 26, 0.9f, 1.1f, 0, {"Stack.Near", "Jetty", "Tug", "Stack.Near"}, vec4(1), -4, 4},
      {60,
       42,
       0.9f,
       1.1f,
       1.5f,
       {"Ship.Cargo", "Warehouse.A", "Warehouse.B", "Crane.Jib", "Stack.Mid", "Mast.Flood"},
       vec4(1),
       -3,
       3},
      {160, 70, 0.9f, 1.1f, 2, {"Ship.Far", "Crane.Far", "Stack.Far", "Lighthouse"}, vec4(1), -4, 4},
      {420, 300, 1.0f, 1.2f, 0, {"Hills.A", "Hills.B"}, vec4(1), -3, 3},
  };
  placeBands(root, *model, bands, x0, x1, sea, 2727u, 29u, layout);
  // One gantry crane a view, over a ship at the quay.
  placeLandmarks(root, *model, {95, 1e9f, 1.0f, 1.0f, 0, {"Crane.Gantry"}, vec4(1), -2, 2}, 140,
                 kLandmarkSpacing, layout.length + 100, sea, "Landmark");
  composeSea(root, x0, x1, sea, look);
}

}  // namespace content
