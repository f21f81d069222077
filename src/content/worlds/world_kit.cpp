// The worlds' looks. The canyon is the first.
#include "content/worlds/world_kit.h"

namespace content {

void dressTrack(eng::Object&, const TrackLayout&, int) {}
void composeWorldScenery(eng::Object&, int) {}

}  // namespace content
