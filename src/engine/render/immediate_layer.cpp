// The immediate layer's queue of quads, batched by picture, blend and clip where order allows.
#include "engine/render/immediate_layer.h"

#include <algorithm>
#include <limits>

#include "engine/render/texture.h"

namespace eng {
namespace {

constexpr size_t kNone = std::numeric_limits<size_t>::max();
/// A quad this close to the last one of its batch is counted in the same cover: the glyphs of a
/// line, the nine pieces of a plate.
constexpr float kCoverReach = 4;  // logical px

ScreenRect boundsOf(const std::array<vec2, 4>& corners) {
  vec2 lo = corners[0], hi = corners[0];
  for (const vec2& c : corners) {
    lo = glm::min(lo, c);
    hi = glm::max(hi, c);
  }
  return {lo, hi - lo};
}

ScreenRect grown(const ScreenRect& r, float by) { return {r.position - by, r.size + 2 * by}; }

ScreenRect joined(const ScreenRect& a, const ScreenRect& b) {
  const vec2 lo = glm::min(a.position, b.position);
  const vec2 hi = glm::max(a.position + a.size, b.position + b.size);
  return {lo, hi - lo};
}

bool insideThePicture(const std::array<vec2, 4>& uvs) {
  constexpr float kSlack = 1e-4f;
  return std::all_of(uvs.begin(), uvs.end(), [](vec2 uv) {
    return uv.x >= -kSlack && uv.y >= -kSlack && uv.x <= 1 + kSlack && uv.y <= 1 + kSlack;
  });
}

/// How many of the picture's pixels a logical pixel spans along the quad's two sides, at most.
float densityOf(const std::array<vec2, 4>& corners, const std::array<vec2, 4>& uvs, vec2 pictureSize) {
  float most = 0;
  for (int i : {0, 1}) {
    const float across = glm::distance(corners[i], corners[i + 1]);
    // A side of no length (the centre of a radial fill's wedge) spans nothing.
    if (across > 1e-3f) most = std::max(most, glm::length((uvs[i + 1] - uvs[i]) * pictureSize) / across);
  }
  return most;
}

}  // namespace

void ImmediateLayer::rect(ScreenRect r, const std::shared_ptr<Texture>& texture, vec4 colour, vec4 uv,
                          Blend blend) {
  const vec2 a = r.position, b = r.position + r.size;
  // Corners from the bottom left, counter-clockwise on screen; the picture's top is at the top.
  quad({vec2(a.x, a.y), vec2(b.x, a.y), vec2(b.x, b.y), vec2(a.x, b.y)},
       {vec2(uv.x, uv.w), vec2(uv.z, uv.w), vec2(uv.z, uv.y), vec2(uv.x, uv.y)}, colour, texture, blend);
}

void ImmediateLayer::quad(const std::array<vec2, 4>& corners, const std::array<vec2, 4>& uvs, vec4 colour,
                          const std::shared_ptr<Texture>& texture, Blend blend) {
  push(corners, uvs, colour, texture, blend, false, {});
}

void ImmediateLayer::distanceQuad(const std::array<vec2, 4>& corners, const std::array<vec2, 4>& uvs,
                                  vec4 colour, const std::shared_ptr<Texture>& texture, DistanceInk ink) {
  if (!texture) return;
  push(corners, uvs, colour, texture, Blend::Alpha, true, ink);
}

void ImmediateLayer::setClip(std::optional<ScreenRect> clip) { clip_ = clip; }

void ImmediateLayer::push(const std::array<vec2, 4>& corners, std::array<vec2, 4> uvs, vec4 colour,
                          std::shared_ptr<Texture> texture, Blend blend, bool distance, DistanceInk ink) {
  const ScreenRect bounds = boundsOf(corners);
  // What its clip cuts away whole draws nothing: the rows of a long list scrolled out of sight.
  if (clip_ && !clip_->overlaps(bounds)) return;
  // A picture shown whole or in part comes from the atlas; one repeated across a quad cannot.
  if (texture && !distance && insideThePicture(uvs)) {
    if (const std::optional<TextureAtlas::Spot> spot = atlas_.spot(texture)) {
      texture = spot->page;
      for (vec2& uv : uvs) uv = TextureAtlas::onPage(*spot, uv);
    }
  }
  const float density = texture ? densityOf(corners, uvs, vec2(texture->size())) : 0.0f;
  Batch& batch = batchFor(texture, blend, distance, density > kMipmapsAbove, bounds);
  for (int i : {0, 1, 2, 0, 2, 3}) batch.vertices.push_back({corners[i], uvs[i], colour, ink});
  batch.density = std::max(batch.density, density);

  const auto index = static_cast<size_t>(&batch - batches_.data());
  if (index == lastJoined_ && !batch.covers.empty() &&
      grown(batch.covers.back(), kCoverReach).overlaps(bounds))
    batch.covers.back() = joined(batch.covers.back(), bounds);
  else
    batch.covers.push_back(bounds);
  lastJoined_ = index;
  ++quads_;
}

ImmediateLayer::Batch& ImmediateLayer::batchFor(const std::shared_ptr<Texture>& texture, Blend blend,
                                                bool distance, bool shrunk, const ScreenRect& bounds) {
  // Back through the batches: the latest that can take the quad, unless one drawn after it
  // covers the quad's place.
  for (size_t i = used_; i-- > 0;) {
    Batch& b = batches_[i];
    if (b.texture == texture && b.blend == blend && b.distance == distance && b.shrunk == shrunk &&
        b.clip == clip_)
      return b;
    const bool inTheWay = std::any_of(b.covers.begin(), b.covers.end(),
                                      [&](const ScreenRect& c) { return c.overlaps(bounds); });
    if (inTheWay) break;
  }
  if (used_ == batches_.size()) batches_.emplace_back();
  Batch& b = batches_[used_++];
  b.texture = texture;
  b.blend = blend;
  b.distance = distance;
  b.shrunk = shrunk;
  b.clip = clip_;
  return b;
}

void ImmediateLayer::clear() {
  for (size_t i = 0; i < used_; ++i) {
    Batch& b = batches_[i];
    b.texture.reset();
    b.vertices.clear();
    b.covers.clear();
    b.density = 0;
  }
  used_ = 0;
  lastJoined_ = kNone;
  clip_.reset();
  quads_ = 0;
}

}  // namespace eng
