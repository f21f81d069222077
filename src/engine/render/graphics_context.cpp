// How the logical screen fits onto a target of pixels.
#include "engine/render/graphics_context.h"

#include <algorithm>

#include "engine/render/gpu_lifetime.h"

namespace eng {

// Scales the logical screen by the smaller of the two ratios, so that both sides fit, and centres
// it: 1280x720 on 1920x1200 gives scale 1.5, size 1920x1080 and origin (0, 60). The rest numbers
// the graphics contexts.
Letterbox Letterbox::fit(glm::ivec2 target, vec2 logical) {
  Letterbox box;
  if (target.x <= 0 || target.y <= 0 || logical.x <= 0 || logical.y <= 0) return box;
  box.scale = std::min(static_cast<float>(target.x) / logical.x, static_cast<float>(target.y) / logical.y);
  box.size = glm::ivec2(glm::round(logical * box.scale));
  box.size = glm::min(box.size, target);
  box.origin = (target - box.size) / 2;
  return box;
}

vec2 Letterbox::toLogical(vec2 targetTopLeft, int targetHeight) const {
  const float fromTop = static_cast<float>(targetHeight - origin.y - size.y);
  return (targetTopLeft - vec2(static_cast<float>(origin.x), fromTop)) / scale;
}

namespace gpu {
namespace {
std::uint64_t gLive = 0;
std::uint64_t gLast = 0;
}  // namespace

// gLast never goes back, so a closed context's number is not reused: open, close, open gives 1, 0,
// 2.
void contextOpened() { gLive = ++gLast; }
void contextClosing() { gLive = 0; }
std::uint64_t generation() { return gLive; }

}  // namespace gpu
}  // namespace eng
