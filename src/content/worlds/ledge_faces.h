// What a world lays over the faces of its ledges: container sides at the harbour, a fringe of
// grass in the forest, icicles on the glacier, lit windows in the city.
#pragma once

#include <functional>

#include "content/looks/mesh_kit.h"
#include "content/looks/world_look.h"

namespace content {

/// The kind of face that a world's ledges show under their riding surface.
enum class LedgeFace {
  Strata,      // the bare rock's bands, and nothing laid over them
  Containers,  // ribbed container sides stacked under a hazard stripe
  Grass,       // a ragged fringe of turf hanging over the lip
  Ice,         // a snow lip with icicles hanging from it
  Building,    // a wall of lit and dark windows under a neon lip
};

/// z of the ledge's lip, toward the viewer.
inline constexpr float kLedgeFront = -1.55f;

/// One stretch of a ledge's face: x from x0 to x1 of a ledge that runs from ledgeX0 to ledgeX1,
/// its top at `top(x)`, its foot at `bottom`.
struct LedgeStretch {
  float x0, x1;
  float ledgeX0, ledgeX1;
  std::function<float(float)> top;
  float bottom;
};

/// Lays the world's detail over the stretch's face: into `lit` what the light falls on, into
/// `glow` what gives its own light (lit windows, neon). Its pattern is fixed to x, so that the
/// neighbouring stretches of a ledge meet without a seam.
void dressLedgeFace(MeshKit& lit, MeshKit& glow, LedgeFace face, const WorldLook& look,
                    const LedgeStretch& stretch);

}  // namespace content
