// A world's look: its sky, light and fog, its scenery's colours, and what its ledges, planks and
// set pieces are made of. Everything that dresses a world takes its colours from here.
#pragma once

#include <vector>

#include "content/looks/mesh_kit.h"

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

}  // namespace content
