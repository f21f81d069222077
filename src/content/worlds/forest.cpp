// The misty forest: a pale green sky, giant pines framing the ride, crags and waterfalls, wooded
// ridges fading into the mist, the fire tower as its landmark, and a stream in the valley below.
#include "content/worlds/backdrop_band.h"
#include "content/worlds/world_kit.h"
#include "engine/render/environment.h"
#include "engine/resources/model.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"

namespace content {
namespace {

constexpr float kValleyDepth = 22;       // the valley floor, below the track's lowest point
constexpr float kLandmarkSpacing = 400;  // units of ride between fire towers
// The trees nearest the ride stand on the slope just below the track, not down in the valley.
constexpr float kSlope = -14;
constexpr float kMidSlope = kSlope / 2;

}  // namespace

void composeForestBackground(eng::Object& root, const TrackLayout& layout) {
  const WorldLook& look = worldLook(3);
  const float floor = lowestTop(layout) - kValleyDepth;
  auto model = eng::resources().model("models/forest_props.glb");
  const float x0 = -150, x1 = layout.length + 250;
  const std::vector<BackdropBand> bands{
      // Ferns in silhouette in front of the line.
      {-5, 13, 2.0f, 3.0f, 2.4f, {"Fern.A", "Fern.B"}, shade(look.near, 0.5f), 0, 360, true},
      // Giant trunks just behind the line, far apart, that rise out of the view and frame it.
      {5, 53, 1.1f, 1.3f, kSlope - 2, {"Tree.Giant"}, vec4(1)},
      {12, 21, 0.9f, 1.1f, kSlope, {"Pine.Near", "Tree.Giant", "Pine.Near", "Tree.Broad"}, vec4(1)},
      {50,
       30,
       0.9f,
       1.2f,
       kMidSlope,
       {"Pine.Mid.A", "Pine.Mid.B", "Crag.Mid", "Waterfall"},
       vec4(1),
       -10,
       10},
      {140, 65, 1.4f, 1.8f, -6, {"Ridge.Far.A", "Ridge.Far.B"}, vec4(1)},
      {420, 420, 1.0f, 1.1f, 10, {"Peaks.Horizon"}, vec4(1), -3, 3},
  };
  placeBands(root, *model, bands, x0, x1, floor, 3131u, 31u, layout);
  // One fire tower a view, up on a ridge.
  placeLandmarks(root, *model, {70, 1e9f, 1.3f, 1.3f, kSlope, {"FireTower"}, vec4(1), -20, 20}, 160,
                 kLandmarkSpacing, layout.length + 100, floor, "Landmark");
  composeValleyFloor(root, x0, x1, floor, look);
}

}  // namespace content
