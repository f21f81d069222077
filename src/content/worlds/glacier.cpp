// The glacier: a deep blue sky over ice cliffs, bergs and snowy groves, peaks and a far range, the
// research hut as its landmark, and icy water below the track.
#include "content/worlds/backdrop_band.h"
#include "content/worlds/world_kit.h"
#include "engine/render/environment.h"
#include "engine/resources/model.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"

namespace content {
namespace {

constexpr float kWaterDepth = 18;        // the water, below the track's lowest point
constexpr float kLandmarkSpacing = 420;  // units of ride between huts
// The ice nearest the ride rises from the water close below the track.
constexpr float kShelf = -6;
constexpr vec4 kMidTint{0.74f, 0.8f, 0.96f, 1};

}  // namespace

void composeGlacierBackground(eng::Object& root, const TrackLayout& layout) {
  const WorldLook& look = worldLook(4);
  const float floor = lowestTop(layout) - kWaterDepth;
  auto model = eng::resources().model("models/glacier_props.glb");
  const float x0 = -150, x1 = layout.length + 250;
  const std::vector<BackdropBand> bands{
      {12,
       16,
       0.9f,
       1.2f,
       kShelf,
       {"IceCliff.Near", "IceCliff.Near.B", "Spire.Near.A", "Spire.Near.B", "IceArch.Near"},
       vec4(1),
       -15,
       15,
       false,
       true},
      {45,
       22,
       0.9f,
       1.2f,
       kShelf / 2,
       {"Bergs.Mid.A", "Bergs.Mid.B", "Berg.Mid", "Grove.Mid"},
       // A shade of the glacier's blue, so that the snow of the riding line reads against them.
       kMidTint,
       -15,
       15,
       false,
       true},
      {150, 70, 0.9f, 1.2f, 0, {"Bergs.Far", "Peak.Far.A", "Peak.Far.B"}, vec4(1), -10, 10, false, true},
      {420, 330, 1.0f, 1.2f, 0, {"Range.Horizon"}, vec4(1), -3, 3, false, true},
  };
  placeBands(root, *model, bands, x0, x1, floor, 4141u, 37u, layout);
  // One research hut a view, on a berg behind the ride.
  placeLandmarks(root, *model, {38, 1e9f, 1.2f, 1.2f, kShelf, {"ResearchHut"}, vec4(1), -15, 15, false, true},
                 170, kLandmarkSpacing, layout.length + 100, floor, "Landmark", &layout);
  composeValleyFloor(root, x0, x1, floor, look);
}

}  // namespace content
