// How a world dresses a track: its sky, light and fog, the scenery behind the track, and the
// track itself (rock ledges, plank ramps on trestles, props beside the line).
#pragma once

#include <string>
#include <vector>

#include "content/looks/world_look.h"
#include "content/track/track_layout.h"

namespace eng {
class Object;
}

namespace content {

/// Dresses a built track of `world` with its meshes and props (part of the level template).
void dressTrack(eng::Object& root, const TrackLayout& layout, int world);
/// The world's sky, light and fog.
void composeWorldSky(eng::Object& root, int world);
/// The world's scenery behind a track: the canyon floor, the layers of buttes, the clouds.
void composeWorldBackground(eng::Object& root, const TrackLayout& layout, int world);

}  // namespace content
