// A bank of long thin clouds lit from below by a low sun, far behind a view: one soft-edged mesh,
// so that all of them cost one draw call.
#pragma once

#include <cstdint>

#include "content/looks/mesh_kit.h"

namespace eng {
class Object;
}

namespace content {

/// Where the bank lies and how its clouds vary, metres.
struct CloudBank {
  float x0 = 0, x1 = 0;             // the stretch of x that it covers
  float gapMin = 70, gapMax = 140;  // from one cloud to the next, along x
  float halfWidthMin = 70, halfWidthMax = 160;
  float halfHeightMin = 3.5f, halfHeightMax = 7;
  float lowest = 70, rise = 150;  // the lowest cloud's height, and how much higher one may be
  float depth = 600;              // z of the bank
  std::uint32_t seed = 31337;
};

/// The clouds as a child "Clouds" of `root`: the canyon's dusk colours, the higher the darker.
void composeCloudBank(eng::Object& root, const CloudBank& bank);

}  // namespace content
