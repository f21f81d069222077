// The GPU side of meshes and textures, for the renderer: their copies are made, or remade after a
// change or a new context, when they are about to be drawn.
#pragma once

#include <cstdint>

namespace eng {

class Mesh;
class Texture;

/// Vertex attribute locations that the mesh copies and the shaders agree on.
namespace attribute {
constexpr unsigned kPosition = 0;
constexpr unsigned kNormal = 1;
constexpr unsigned kColour = 2;
constexpr unsigned kUv = 3;
}  // namespace attribute

/// The interleaved vertex that meshes, particles and screen quads are drawn from.
struct GpuVertex {
  float position[3];
  float normal[3];
  std::uint8_t colour[4];
  float uv[2];
};

/// Points attributes 0..3 at an interleaved buffer of GpuVertex that is bound to GL_ARRAY_BUFFER.
void describeGpuVertex();

struct MeshUpload {
  /// Binds the mesh's vertex array, copying the mesh to the GPU first if it is new or changed.
  static void bind(const Mesh& mesh);
};

struct TextureUpload {
  /// The texture's GL name, copying it to the GPU first if it is new or changed.
  static unsigned name(const Texture& texture);
};

}  // namespace eng
