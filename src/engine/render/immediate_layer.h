// The immediate layer: textured quads in logical screen pixels, drawn over every camera's picture.
// Widgets and text queue theirs during onDrawImmediate; the layer empties after each frame.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/material.h"

namespace eng {

class Texture;

/// A rectangle in logical pixels: its bottom left corner (y from the bottom) and its size.
struct ScreenRect {
  vec2 position{0};
  vec2 size{0};
};

class ImmediateLayer {
 public:
  /// A textured rectangle. `uv` is the part of the picture to show: its top left and bottom right,
  /// 0..1 from the picture's top left.
  void rect(ScreenRect rect, const std::shared_ptr<Texture>& texture = nullptr, vec4 colour = vec4(1),
            vec4 uv = {0, 0, 1, 1}, Blend blend = Blend::Alpha);
  /// Any four corners, in order around the quad (slanted buttons, rotated icons), with their uvs.
  void quad(const std::array<vec2, 4>& corners, const std::array<vec2, 4>& uvs, vec4 colour,
            const std::shared_ptr<Texture>& texture = nullptr, Blend blend = Blend::Alpha);
  int quadCount() const { return quads_; }
  void clear();

  struct Vertex {
    vec2 position;
    vec2 uv;
    vec4 colour;
  };
  /// Consecutive quads with one texture and blend: one draw call.
  struct Batch {
    std::shared_ptr<Texture> texture;
    Blend blend;
    int firstVertex;
    int vertexCount;
  };
  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<Batch>& batches() const { return batches_; }

 private:
  std::vector<Vertex> vertices_;  // six a quad
  std::vector<Batch> batches_;
  int quads_ = 0;
};

}  // namespace eng
