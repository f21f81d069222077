// The immediate layer's queue of quads, batched by texture, blend, kind of picture and clip.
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
  push(corners, uvs, colour, texture ? texture : Texture::white(), blend, false, {});
}

void ImmediateLayer::distanceQuad(const std::array<vec2, 4>& corners, const std::array<vec2, 4>& uvs,
                                  vec4 colour, const std::shared_ptr<Texture>& texture, DistanceInk ink) {
  if (!texture) return;
  push(corners, uvs, colour, texture, Blend::Alpha, true, ink);
}

void ImmediateLayer::setClip(std::optional<ScreenRect> clip) { clip_ = clip; }

void ImmediateLayer::push(const std::array<vec2, 4>& corners, const std::array<vec2, 4>& uvs, vec4 colour,
                          const std::shared_ptr<Texture>& texture, Blend blend, bool distance,
                          DistanceInk ink) {
  const bool joins = !batches_.empty() && batches_.back().texture == texture &&
                     batches_.back().blend == blend && batches_.back().distance == distance &&
                     batches_.back().clip == clip_;
  if (!joins) batches_.push_back({texture, blend, static_cast<int>(vertices_.size()), 0, distance, clip_});
  for (int i : {0, 1, 2, 0, 2, 3}) vertices_.push_back({corners[i], uvs[i], colour, ink});
  batches_.back().vertexCount += 6;
  ++quads_;
}

void ImmediateLayer::clear() {
  vertices_.clear();
  batches_.clear();
  clip_.reset();
  quads_ = 0;
}

}  // namespace eng
