// Meshes: triangles with flat normals, vertex colours, uvs and skin weights, kept on the CPU and
// copied to the GPU the first time they are drawn, so that they can be built without a GPU.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/maths/pose.h"

namespace eng {

/// An axis-aligned box.
struct Bounds {
  vec3 min{0};
  vec3 max{0};

  vec3 centre() const { return (min + max) * 0.5f; }
  vec3 extents() const { return (max - min) * 0.5f; }
  bool empty() const { return glm::any(glm::lessThan(max, min)); }
  void include(vec3 p);
  /// The box around this one after `m` (a pose, perhaps scaled).
  Bounds transformed(const mat4& m) const;
  static Bounds none() { return {vec3(1e30f), vec3(-1e30f)}; }
};

/// Space is left-handed, so a triangle faces the side from which its corners run clockwise, and
/// its normal is cross(b - a, c - a).
class Mesh {
 public:
  Mesh();
  ~Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  std::string name;
  std::vector<vec3> positions;  // metres
  /// One per vertex; meshes are flat-shaded, so vertices are split along every edge.
  std::vector<vec3> normals;
  /// Display (sRGB) colours with the occlusion baked in; white when empty.
  std::vector<vec4> colours;
  std::vector<vec2> uvs;
  /// Up to four bones a vertex, as indices into the skinned renderer's bones, and their weights.
  std::vector<glm::uvec4> joints;
  std::vector<vec4> weights;
  std::vector<std::uint32_t> indices;  // three a triangle
  /// Kept by the add… helpers; after filling the vectors by hand, call recalculateBounds(). A mesh
  /// with no bounds is never culled.
  Bounds bounds = Bounds::none();

  int vertexCount() const { return static_cast<int>(positions.size()); }
  int triangleCount() const { return static_cast<int>(indices.size() / 3); }
  bool skinned() const { return !joints.empty() && joints.size() == positions.size(); }

  /// Appends a triangle with its own three vertices and its face normal.
  void addTriangle(vec3 a, vec3 b, vec3 c, vec4 colour = vec4(1));
  /// Appends a flat quad a, b, c, d (clockwise seen from the front) as two triangles.
  void addQuad(vec3 a, vec3 b, vec3 c, vec3 d, vec4 colour = vec4(1));
  /// Gives every triangle its own vertices and its face normal.
  void flatten();
  void recalculateBounds();
  /// Call after editing the vertices of a mesh that has been drawn: the GPU copy is remade.
  void changed() { ++version_; }
  std::uint64_t version() const { return version_; }

 private:
  friend struct MeshUpload;
  std::uint64_t version_ = 1;
  struct Gpu;
  mutable std::unique_ptr<Gpu> gpu_;
};

/// A lighter version of a renderer's mesh, drawn while the mesh spans less than `below` of the
/// view's height: its bounds' diagonal against the height that the view holds at their distance.
struct MeshLod {
  std::shared_ptr<Mesh> mesh;
  float below = 0;
};

/// What is drawn of `full` while it spans `share` of the view's height: the lightest of `lods`
/// whose `below` it falls under, else `full` itself.
const Mesh* lighterVersion(const Mesh* full, const std::vector<MeshLod>& lods, float share);

}  // namespace eng
