// Meshes: building helpers, bounds, and their copies on the GPU.
#include "engine/render/mesh.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include <GLES3/gl3.h>

#include "engine/render/gpu_lifetime.h"
#include "engine/render/gpu_objects.h"
#include "engine/render/image.h"

namespace eng {

// Builds triangle meshes in parallel arrays and keeps a GPU copy of each, made when the mesh is
// bound for drawing. The building methods fill one entry a corner and keep the bounds up to date.
// MeshUpload::bind compares two numbers: a different context generation means new GL objects, a
// different mesh version means a new upload into them. The upload interleaves the arrays, merges
// equal corners and records the layout in the vertex array that bind has just bound.
void Bounds::include(vec3 p) {
  min = glm::min(min, p);
  max = glm::max(max, p);
}

Bounds Bounds::transformed(const mat4& m) const {
  if (empty()) return *this;
  // The centre moves with the matrix; the extents grow by the absolute value of each axis.
  const vec3 c = vec3(m * vec4(centre(), 1));
  const vec3 e = extents();
  const vec3 x = glm::abs(vec3(m[0])) * e.x;
  const vec3 y = glm::abs(vec3(m[1])) * e.y;
  const vec3 z = glm::abs(vec3(m[2])) * e.z;
  // The result is the axis-aligned box round the turned one: extents (2, 1, 1) turned 90 degrees
  // about z become (1, 2, 1). At angles between, it is larger than the shape needs.
  const vec3 half = x + y + z;
  return {c - half, c + half};
}

struct Mesh::Gpu {
  std::uint64_t generation = 0;
  std::uint64_t version = 0;
  GLuint vao = 0, vertices = 0, indices = 0;

  ~Gpu() {
    // Names from a context that is gone must not be deleted, as the live context may have given
    // the same numbers to other objects. Zero needs its own test because generation() is also 0
    // while there is no context.
    if (generation == 0 || generation != gpu::generation()) return;
    glDeleteVertexArrays(1, &vao);
    const GLuint buffers[] = {vertices, indices};
    glDeleteBuffers(2, buffers);
  }
};

Mesh::Mesh() = default;
Mesh::~Mesh() = default;

void Mesh::addTriangle(vec3 a, vec3 b, vec3 c, vec4 colour) {
  const auto first = static_cast<std::uint32_t>(positions.size());
  // Seen from the side the normal points to, a, b, c run counter-clockwise: (0,0,0), (1,0,0),
  // (0,1,0) gives (0,0,1). The corners must span an area, or there is no direction to normalise.
  const vec3 n = glm::normalize(glm::cross(b - a, c - a));
  for (vec3 p : {a, b, c}) {
    positions.push_back(p);
    normals.push_back(n);
    colours.push_back(colour);
    // Texture coordinates are padded only in a mesh that already has some, to keep that array as
    // long as the positions. A mesh without them stays without.
    if (!uvs.empty()) uvs.emplace_back(0);
    bounds.include(p);
  }
  for (std::uint32_t i = 0; i < 3; ++i) indices.push_back(first + i);
}

// The quad is split along a-c, so the corners must go round it in order. Each half gets its own
// normal, which differ when the four corners are not in one plane.
void Mesh::addQuad(vec3 a, vec3 b, vec3 c, vec3 d, vec4 colour) {
  addTriangle(a, b, c, colour);
  addTriangle(a, c, d, colour);
}

// Gives every triangle three corners of its own, all with the face's normal: a cube of 8 shared
// corners and 36 indices ends with 36 corners. The new arrays are built aside because the old ones
// are read by index until the last triangle. Colours, uvs or skin data that don't match the
// positions in number are dropped.
void Mesh::flatten() {
  Mesh flat;
  const bool hasColours = colours.size() == positions.size();
  const bool hasUvs = uvs.size() == positions.size();
  const bool hasSkin = skinned() && weights.size() == positions.size();
  // Rounds down to whole triangles: 8 indices give 6 corners, and the last two are left out.
  const size_t corners = indices.size() / 3 * 3;
  flat.indices.reserve(corners);
  flat.positions.reserve(corners);
  flat.normals.reserve(corners);
  if (hasColours) flat.colours.reserve(corners);
  if (hasUvs) flat.uvs.reserve(corners);
  if (hasSkin) {
    flat.joints.reserve(corners);
    flat.weights.reserve(corners);
  }
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    const std::uint32_t i[3] = {indices[t], indices[t + 1], indices[t + 2]};
    const vec3 n = glm::cross(positions[i[1]] - positions[i[0]], positions[i[2]] - positions[i[0]]);
    // A triangle without area has no direction of its own and is given straight up, which avoids
    // dividing by zero.
    const vec3 normal = glm::length(n) > 0 ? glm::normalize(n) : vec3(0, 1, 0);
    for (std::uint32_t k : i) {
      flat.indices.push_back(static_cast<std::uint32_t>(flat.positions.size()));
      flat.positions.push_back(positions[k]);
      flat.normals.push_back(normal);
      if (hasColours) flat.colours.push_back(colours[k]);
      if (hasUvs) flat.uvs.push_back(uvs[k]);
      if (hasSkin) {
        flat.joints.push_back(joints[k]);
        flat.weights.push_back(weights[k]);
      }
    }
  }
  positions = std::move(flat.positions);
  normals = std::move(flat.normals);
  colours = std::move(flat.colours);
  uvs = std::move(flat.uvs);
  joints = std::move(flat.joints);
  weights = std::move(flat.weights);
  indices = std::move(flat.indices);
  recalculateBounds();
  changed();
}

const Mesh* lighterVersion(const Mesh* full, const std::vector<MeshLod>& lods, float share) {
  const MeshLod* lightest = nullptr;
  for (const MeshLod& lod : lods)
    if (lod.mesh && share < lod.below && (!lightest || lod.below < lightest->below)) lightest = &lod;
  return lightest ? lightest->mesh.get() : full;
}

void Mesh::recalculateBounds() {
  bounds = Bounds::none();
  for (vec3 p : positions) bounds.include(p);
}

namespace {

/// GL takes an offset into the bound buffer in the place of a pointer.
const void* bufferOffset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

void uploadMesh(const Mesh& m, GLuint vertexBuffer, GLuint indexBuffer) {
  std::vector<GpuVertex> vertices(m.positions.size());
  const bool hasNormals = m.normals.size() == m.positions.size();
  const bool hasColours = m.colours.size() == m.positions.size();
  const bool hasUvs = m.uvs.size() == m.positions.size();
  for (size_t i = 0; i < vertices.size(); ++i) {
    GpuVertex& v = vertices[i];
    const vec3 n = hasNormals ? m.normals[i] : vec3(0, 1, 0);
    const vec4 c = hasColours ? m.colours[i] : vec4(1);
    const vec2 uv = hasUvs ? m.uvs[i] : vec2(0);
    for (int k = 0; k < 3; ++k) {
      v.position[k] = m.positions[i][k];
      v.normal[k] = n[k];
    }
    for (int k = 0; k < 4; ++k) v.colour[k] = channelByte(c[k]);
    v.uv[0] = uv.x;
    v.uv[1] = uv.y;
  }
  // Corners alike in every attribute become one, so that a flat face's triangles share theirs:
  // the rasteriser shades a corner that indices repeat once.
  std::vector<GpuVertex> welded;
  std::vector<std::uint32_t> indices;
  std::unordered_map<std::string_view, std::uint32_t> seen;
  welded.reserve(vertices.size());
  indices.reserve(m.indices.size());
  seen.reserve(vertices.size());
  for (std::uint32_t i : m.indices) {
    if (i >= vertices.size()) {
      // An index past the end is sent as 0 and not skipped, so that the indices after it keep
      // their groups of three.
      indices.push_back(0);
      continue;
    }
    // The key is a view of the vertex's own bytes, so `vertices` must not grow or move while
    // `seen` is in use. Corners merge only when equal to the bit: a quad's six become four if its
    // two normals match exactly.
    const std::string_view key(reinterpret_cast<const char*>(&vertices[i]), sizeof(GpuVertex));
    const auto [at, added] = seen.try_emplace(key, static_cast<std::uint32_t>(welded.size()));
    if (added) welded.push_back(vertices[i]);
    indices.push_back(at->second);
  }
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(welded.size() * sizeof(GpuVertex)), welded.data(),
               GL_STATIC_DRAW);
  // Must follow the binding of the vertex buffer, since each attribute pointer remembers the
  // buffer bound when it is set.
  describeGpuVertex();
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
               indices.data(), GL_STATIC_DRAW);
}
}  // namespace

void describeGpuVertex() {
  glEnableVertexAttribArray(attribute::kPosition);
  glVertexAttribPointer(attribute::kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                        bufferOffset(offsetof(GpuVertex, position)));
  glEnableVertexAttribArray(attribute::kNormal);
  glVertexAttribPointer(attribute::kNormal, 3, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                        bufferOffset(offsetof(GpuVertex, normal)));
  glEnableVertexAttribArray(attribute::kColour);
  // GL_TRUE turns the bytes back into 0..1 for the shader, so 255 arrives as 1.0.
  glVertexAttribPointer(attribute::kColour, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GpuVertex),
                        bufferOffset(offsetof(GpuVertex, colour)));
  glEnableVertexAttribArray(attribute::kUv);
  glVertexAttribPointer(attribute::kUv, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                        bufferOffset(offsetof(GpuVertex, uv)));
}

void MeshUpload::bind(const Mesh& mesh) {
  auto& gpu = mesh.gpu_;
  const std::uint64_t live = gpu::generation();
  if (!gpu || gpu->generation != live) {
    // A copy made for an older context went with it: forget its names, make new ones.
    if (gpu) gpu->generation = 0;
    gpu = std::make_unique<Mesh::Gpu>();
    gpu->generation = live;
    glGenVertexArrays(1, &gpu->vao);
    glGenBuffers(1, &gpu->vertices);
    glGenBuffers(1, &gpu->indices);
  }
  // Bound before any upload, because the vertex array records both the attribute layout and the
  // index buffer that uploadMesh sets.
  glBindVertexArray(gpu->vao);
  if (gpu->version != mesh.version_) {
    uploadMesh(mesh, gpu->vertices, gpu->indices);
    gpu->version = mesh.version_;
  }
}

}  // namespace eng
