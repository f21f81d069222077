// The ground sampling of the debug aid.
#include "game/track/idle_pieces.h"

#include "engine/physics3d/physics3d.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace {
constexpr float kSampleStep = 0.5f;  // units along the line
}  // namespace

void PolyGenerator::onFrame() {
  points.clear();
  if (!start || !end) return;
  const eng::vec3 from = start->position();
  const eng::vec3 along = end->position() - from;
  // Coincident ends give no direction: every sample falls on the same spot.
  const eng::vec3 d = glm::length(along) > 0 ? glm::normalize(along) : eng::vec3(0);
  eng::vec3 p = from;
  const eng::Physics3D& physics = object().engine().physics3d();
  for (int i = 0; i < kSamples; ++i) {
    if (const eng::RayHit3D hit = physics.raycast(p, eng::vec3(0, -1, 0))) points.push_back(hit.point);
    p += d * kSampleStep;
  }
}
