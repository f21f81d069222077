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

// A world whose scenery is still to come rides under the canyon's.
void composeWorldSky(eng::Object& root, int /*world*/) { composeCanyonSky(root); }

void composeWorldBackground(eng::Object& root, const TrackLayout& layout, int /*world*/) {
  composeCanyonBackground(root, layout);
}

}  // namespace content
