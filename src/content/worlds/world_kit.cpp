// Which world dresses a track, and its sky and scenery.
#include "content/worlds/world_kit.h"

namespace content {

void composeCanyonSky(eng::Object& root);
void composeCanyonBackground(eng::Object& root, const TrackLayout& layout);

void composeWorldSky(eng::Object& root, int /*world*/) { composeCanyonSky(root); }

void composeWorldBackground(eng::Object& root, const TrackLayout& layout, int /*world*/) {
  composeCanyonBackground(root, layout);
}

}  // namespace content
