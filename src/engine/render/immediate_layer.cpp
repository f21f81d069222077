// The immediate layer's queue of quads, batched by texture and blend.
#include "engine/render/immediate_layer.h"

#include "engine/render/texture.h"

namespace eng {

void ImmediateLayer::rect(ScreenRect r, const std::shared_ptr<Texture>& texture, vec4 colour, vec4 uv,
                          Blend blend) {
  const vec2 a = r.position, b = r.position + r.size;
  // Corners from the bottom left, counter-clockwise on screen; the picture's top is at the top.
  quad({vec2(a.x, a.y), vec2(b.x, a.y), vec2(b.x, b.y), vec2(a.x, b.y)},
       {vec2(uv.x, uv.w), vec2(uv.z, uv.w), vec2(uv.z, uv.y), vec2(uv.x, uv.y)}, colour, texture, blend);
}

void ImmediateLayer::quad(const std::array<vec2, 4>& corners, const std::array<vec2, 4>& uvs, vec4 colour,
                          const std::shared_ptr<Texture>& texture, Blend blend) {
  const std::shared_ptr<Texture>& used = texture ? texture : Texture::white();
  if (batches_.empty() || batches_.back().texture != used || batches_.back().blend != blend)
    batches_.push_back({used, blend, static_cast<int>(vertices_.size()), 0});
  for (int i : {0, 1, 2, 0, 2, 3}) vertices_.push_back({corners[i], uvs[i], colour});
  batches_.back().vertexCount += 6;
  ++quads_;
}

void ImmediateLayer::clear() {
  vertices_.clear();
  batches_.clear();
  quads_ = 0;
}

}  // namespace eng
