// The material components' steps.
#include "game/track/material_movers.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace {
// Bounds both materialIndex, where only 0 passes, and the number of queues applied.
constexpr int kMaterialsPerRenderer = 1;
}  // namespace

// The offset grows before the checks, so a disabled renderer comes back with its texture where it
// would have scrolled to: a rate of 0.5 adds 1 over 2 s.
void MaterialMover::onAfterFrame() {
  uvOffset += uvAnimationRate * eng::time().deltaTime();
  auto* renderer = object().get<eng::MeshRenderer>();
  if (!renderer || !renderer->enabled()) return;
  if (materialIndex < 0 || materialIndex >= kMaterialsPerRenderer) return;
  if (textureName != kMainTexture) return;
  renderer->material().textureOffset = uvOffset;
}

// Shared materials change for every object that draws with them.
void SetRenderQueue::onStart() {
  auto* renderer = object().get<eng::MeshRenderer>();
  // With an empty list even `queue` is not applied.
  if (!renderer || !renderer->sharedMaterial() || queues.empty()) return;
  eng::Material& shared = *renderer->sharedMaterial();
  shared.renderQueue = queue;
  const int count = std::min(static_cast<int>(queues.size()), kMaterialsPerRenderer);
  // The first entry of `queues` replaces the value just set from `queue`; later entries are
  // ignored.
  for (int i = 0; i < count; ++i) shared.renderQueue = queues[i];
}
