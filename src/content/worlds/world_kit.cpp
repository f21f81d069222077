// Which world dresses a track, and its sky and scenery.
#include "content/worlds/world_kit.h"

#include <algorithm>

namespace content {

void composeCanyonSky(eng::Object& root);
void composeCanyonBackground(eng::Object& root, const TrackLayout& layout);

int worldNumber(std::string_view name) {
  const auto* it = std::find(kWorldNames.begin(), kWorldNames.end(), name);
  return it == kWorldNames.end() ? 0 : static_cast<int>(it - kWorldNames.begin()) + 1;
}

const WorldDressing& worldDressing(int /*world*/) {
  static const WorldDressing canyon{
      .model = "models/canyon_props.glb",
      .beside = {{{"Cactus.A", "Cactus.B"}, 0.18f, 0.8f, 1.15f},
                 {{"Tuft"}, 0.42f, 0.7f, 1.3f},
                 {{"Rock.A", "Rock.B", "Rock.C"}, 0.4f, 0.4f, 0.9f, 0.05f}},
      // Its wheel turned into the evening wind.
      .every = "WindPump",
      .everySpacing = 160,
      .lipMarker = "Flag",
      .rampSign = "Sign.Chevron",
      .ends = "Butte.B",
      .endsScale = 0.5f,  // of the far buttes' size: a wall beside the line
  };
  return canyon;
}

// A world whose scenery is still to come rides under the canyon's.
void composeWorldSky(eng::Object& root, int /*world*/) { composeCanyonSky(root); }

void composeWorldBackground(eng::Object& root, const TrackLayout& layout, int /*world*/) {
  composeCanyonBackground(root, layout);
}

}  // namespace content
