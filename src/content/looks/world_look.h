// A world's look: its sky, light and fog, its scenery's colours, and what its ledges, planks and
// set pieces are made of. Everything that dresses a world takes its colours from here.
#pragma once

#include <cstddef>
#include <vector>

#include "content/looks/mesh_kit.h"

namespace eng {
class Environment;
struct Atmosphere;
class Object;
}  // namespace eng

namespace content {

/// What the rear wheel throws up from a world's ground: its colour at first and as it fades, how
/// far across a puff is where the tyre throws it and by the time it has faded, in units, how fast
/// it drifts up as it goes, in units/s², and whether it holds together as a clump with an edge
/// rather than a soft haze. By default, dry dust, which hangs low.
struct WheelDust {
  vec4 colour{1.0f, 0.93f, 0.82f, 0.8f};
  vec4 fade{0.93f, 0.68f, 0.55f, 0};
  float thrown = 0.3f;
  float spread = 1.3f;
  float rise = 0.6f;
  eng::vec2 speed{0.6f, 2.2f};  // units/s, the least and the most that the wheel throws it back and up
  bool clumps = false;
};

/// The colours of a world, as seen on screen, and what its ledges are made of.
struct WorldLook {
  vec4 skyTop, skyHorizon, fog, far, mid, near, edge, accent;
  vec4 top, rut, lip;      // the ledge's riding surface and its lip
  std::vector<vec4> face;  // strata of the ledge's face, top down
  // The most that a facet of the ledge's face is brighter or darker than its stratum, beyond the
  // little that every face varies: 0 for rock, more for broken ice that catches the light unevenly.
  float facetContrast = 0;
  vec4 plank, plank2, plankEdge, trestle;
  vec4 water;
  vec4 heightFog;  // the low fog that fills the gaps under the track, darker than the horizon's
  // Units under a gap's lower lip that its water lies, where it fills the gap from lip to lip, and
  // where it crashes the rider; 0: a river winds away from far down at the gap's floor.
  float waterBelowLip = 0;
  vec4 floe{1};  // the sides of the floes on a world's water, where it has floes
  WheelDust dust;
};

/// A world's look; a number outside 1..5 is the nearest world's.
const WorldLook& worldLook(int world);
/// 0..4 for worlds 1..5, the nearest for any other number: where a world stands in a table of five.
size_t worldIndex(int world);

/// A new environment of `root`: the view's atmosphere (its distances, sun and low fog) in the
/// look's sky and fog colours.
eng::Environment& lookSky(eng::Object& root, const WorldLook& look, const eng::Atmosphere& atmosphere);
/// The atmosphere in the look's colours of sky and fog.
eng::Atmosphere lookAtmosphere(const WorldLook& look, eng::Atmosphere atmosphere);

}  // namespace content
