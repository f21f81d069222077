// A world's look: its sky, light and fog, the scenery behind the track, and how the track itself
// is dressed (rock ledges, plank ramps on trestles, props beside the line).
#pragma once

#include "content/track/track_layout.h"

namespace eng {
class Object;
}

namespace content {

/// Dresses a built track of `world` with its meshes and props.
void dressTrack(eng::Object& root, const TrackLayout& layout, int world);
/// The world's sky, light, fog and far scenery, under `root` of the level scene.
void composeWorldScenery(eng::Object& root, int world);

}  // namespace content
