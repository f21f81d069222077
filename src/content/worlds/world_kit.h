// A world's look: its sky, light and fog, the scenery behind the track, and how the track itself
// is dressed (rock ledges, plank ramps on trestles, props beside the line).
#pragma once

#include <string>
#include <vector>

#include "content/track/track_layout.h"
#include "content/worlds/mesh_kit.h"

namespace eng {
class Object;
}

namespace content {

/// The colours of a world, as seen on screen, and what its ledges are made of.
struct WorldLook {
  vec4 skyTop, skyHorizon, fog, far, mid, near, edge, accent;
  vec4 top, rut, lip;      // the ledge's riding surface and its lip
  std::vector<vec4> face;  // strata of the ledge's face, top down
  vec4 plank, plank2, plankEdge, trestle;
  vec4 water;
};

const WorldLook& worldLook(int world);

/// Dresses a built track of `world` with its meshes and props (part of the level template).
void dressTrack(eng::Object& root, const TrackLayout& layout, int world);
/// The world's sky, light and fog.
void composeWorldSky(eng::Object& root, int world);
/// The world's scenery behind a track: the canyon floor, the layers of buttes, the clouds.
void composeWorldBackground(eng::Object& root, const TrackLayout& layout, int world);

}  // namespace content
