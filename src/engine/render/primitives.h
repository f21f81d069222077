// Simple flat-shaded shapes built as meshes: for tests, placeholders and scenery made in code.
#pragma once

#include <memory>

#include "engine/render/mesh.h"

namespace eng::primitives {

/// A box of `size` metres centred on the origin.
std::shared_ptr<Mesh> box(vec3 size, vec4 colour = vec4(1));
/// A flat quad of `size` metres in the xy plane, centred on the origin, facing -z (the camera).
std::shared_ptr<Mesh> quad(vec2 size, vec4 colour = vec4(1));
/// A prism standing on the origin: `sides` faces around, `radius` metres out, `height` up, with
/// the top narrowed to `topScale` of the base (1 for a column, 0 for a cone).
std::shared_ptr<Mesh> prism(int sides, float radius, float height, vec4 colour = vec4(1),
                            float topScale = 1);

}  // namespace eng::primitives
