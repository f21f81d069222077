// The immediate layer: textured quads in logical screen pixels, drawn over every camera's picture.
// Widgets and text queue theirs during onDrawImmediate; the layer empties after each frame.
#pragma once

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/texture_atlas.h"

namespace eng {

class Texture;

/// A rectangle in logical pixels: its bottom left corner (y from the bottom) and its size.
struct ScreenRect {
  vec2 position{0};
  vec2 size{0};
  bool operator==(const ScreenRect&) const = default;
  bool overlaps(const ScreenRect& o) const {
    return position.x < o.position.x + o.size.x && o.position.x < position.x + size.x &&
           position.y < o.position.y + o.size.y && o.position.y < position.y + size.y;
  }
};

/// How a distance-field picture is inked. Its alpha is a distance to an edge: 0.5 on the edge,
/// more inside. What lies beyond `edge` is ink, with one screen pixel of smoothing at any scale,
/// and `softness` more of the distance on top of that (a blurred shadow).
struct DistanceInk {
  float edge = 0.5f;
  float softness = 0;
  bool operator==(const DistanceInk&) const = default;
};

/// Up to this many picture pixels to a screen pixel, a screen picture is drawn without its
/// mipmaps: bilinear filtering still reads every pixel that it shrinks over, and on a software
/// rasteriser the mipmaps' second lookup is most of what a screen quad costs.
inline constexpr float kMipmapsAbove = 1.5f;

/// Quads are drawn in the order they are queued wherever they overlap. Where they don't, a quad
/// joins the latest batch that can take it, so that a page's rows of buttons, each a plate, an
/// icon and a label, draw in two calls rather than three a button. Small pictures are drawn from
/// the layer's atlas, so that one batch holds many of them.
class ImmediateLayer {
 public:
  /// A textured rectangle. `uv` is the part of the picture to show: its top left and bottom right,
  /// 0..1 from the picture's top left.
  void rect(ScreenRect rect, const std::shared_ptr<Texture>& texture = nullptr, vec4 colour = vec4(1),
            vec4 uv = {0, 0, 1, 1}, Blend blend = Blend::Alpha);
  /// Any four corners, in order around the quad (slanted buttons, rotated icons), with their uvs.
  void quad(const std::array<vec2, 4>& corners, const std::array<vec2, 4>& uvs, vec4 colour,
            const std::shared_ptr<Texture>& texture = nullptr, Blend blend = Blend::Alpha);
  /// A quad of a distance-field picture (glyphs): its colour, inked where the distance passes
  /// `ink.edge`.
  void distanceQuad(const std::array<vec2, 4>& corners, const std::array<vec2, 4>& uvs, vec4 colour,
                    const std::shared_ptr<Texture>& texture, DistanceInk ink);
  /// Quads queued from now on are cut to `clip` (scroll views), and those wholly outside it are
  /// left out; none draws them whole again.
  void setClip(std::optional<ScreenRect> clip);
  const std::optional<ScreenRect>& clip() const { return clip_; }
  int quadCount() const { return quads_; }
  /// Forgets the quads and the clip.
  void clear();

  struct Vertex {
    vec2 position;
    vec2 uv;
    vec4 colour;
    DistanceInk ink;  // read only in distance batches
  };
  /// Quads with one picture, blend, kind of picture and clip: one draw call.
  struct Batch {
    std::shared_ptr<Texture> texture;
    Blend blend = Blend::Alpha;
    bool distance = false;
    /// Whether its pictures are shown smaller than kMipmapsAbove: quads that are not, and can be
    /// drawn without mipmaps, are kept apart from them.
    bool shrunk = false;
    std::optional<ScreenRect> clip;
    std::vector<Vertex> vertices;  // six a quad
    /// The most picture pixels that one logical pixel of its quads spans.
    float density = 0;
    /// Rectangles that hold its quads, for telling what a later quad may be drawn before.
    std::vector<ScreenRect> covers;
  };
  std::span<const Batch> batches() const { return {batches_.data(), used_}; }

  TextureAtlas& atlas() { return atlas_; }

 private:
  std::vector<Batch> batches_;  // kept between frames with their room; the first used_ are live
  size_t used_ = 0;
  size_t lastJoined_ = std::numeric_limits<size_t>::max();  // the batch that took the latest quad
  std::optional<ScreenRect> clip_;
  int quads_ = 0;
  TextureAtlas atlas_;

  void push(const std::array<vec2, 4>& corners, std::array<vec2, 4> uvs, vec4 colour,
            std::shared_ptr<Texture> texture, Blend blend, bool distance, DistanceInk ink);
  Batch& batchFor(const std::shared_ptr<Texture>& texture, Blend blend, bool distance, bool shrunk,
                  const ScreenRect& bounds);
};

}  // namespace eng
