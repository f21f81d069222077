// Simple flat-shaded shapes built as meshes: for tests, placeholders and scenery made in code.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/mesh.h"

namespace eng::primitives {

/// A box of `size` metres centred on the origin.
std::shared_ptr<Mesh> box(vec3 size, vec4 colour = vec4(1));
/// A flat quad of `size` metres in the xy plane, centred on the origin, facing -z (the camera).
std::shared_ptr<Mesh> quad(vec2 size, vec4 colour = vec4(1));
/// A prism standing on the origin: `sides` faces around, `radius` metres out, `height` up, with
/// the top narrowed to `topScale` of the base (1 for a column, 0 for a cone).
std::shared_ptr<Mesh> prism(int sides, float radius, float height, vec4 colour = vec4(1), float topScale = 1);

/// A stack of jittered rings, flat-shaded and capped: buttes, ice, trunks and rocks. Each band
/// between two rings takes the next colour of `strata`, and every face is a little lighter or
/// darker than its band, so that the facets read.
struct Loft {
  int sides = 10;
  std::vector<vec2> rings;  // each ring's height and radius in metres, from the bottom up
  std::vector<vec4> strata{vec4(1)};
  float depthScale = 1;      // squashes the rings along z
  float jitter = 0.05f;      // share of a ring's radius and spacing by which its corners wander
  float faceJitter = 0.04f;  // share of brightness by which faces differ
  std::uint64_t seed = 1;
};
std::shared_ptr<Mesh> loft(const Loft& loft);

}  // namespace eng::primitives
