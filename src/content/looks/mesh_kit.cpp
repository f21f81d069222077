// The world kit's primitives.
#include "content/looks/mesh_kit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>

#include <fmt/format.h>

#include "engine/render/mesh_renderer.h"
#include "engine/resources/model.h"
#include "engine/scene/object.h"

namespace content {

// Builds vertex-coloured geometry and hangs it in the scene. The kit's lofts, beams and boxes come
// down to quads and triangles, which turn a face to a given direction and vary its brightness.
// Model nodes are walked part by part and merged through appendMesh, either into one mesh or into
// a full and a lightest one. Strips are then cut into cells along x, and a cell becomes a child
// object with its own renderer. Merging has to be finished before a strip is cut, since the cut
// copies the triangles and reads the distance gathered so far.
vec4 hex(const char* rgb) {
  if (*rgb == '#') ++rgb;
  // Six digits are needed: "FF8000" gives 255, 128 and 0, but "F80" would be read as 000F80. Text
  // that is not hexadecimal gives black.
  const unsigned long v = std::strtoul(rgb, nullptr, 16);
  return {((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f, (v & 255) / 255.0f, 1};
}

vec4 mix(vec4 a, vec4 b, float t) { return a + (b - a) * glm::clamp(t, 0.0f, 1.0f); }

// Clamped after scaling, so 0.9 times 1.2 gives 1, not 1.08; alpha is kept.
vec4 shade(vec4 c, float k) { return {glm::clamp(vec3(c) * k, 0.0f, 1.0f), c.a}; }

vec4 MeshKit::jittered(vec4 c) { return shade(c, 1 + random(-jitter_, jitter_)); }

void MeshKit::triangle(vec3 a, vec3 b, vec3 c, vec4 colour, vec3 toward) {
  const vec3 n = glm::cross(b - a, c - a);
  // The squared length of the cross product is tested, so slivers and repeated points are dropped
  // before a random number is drawn for them.
  if (glm::dot(n, n) < 1e-12f) return;
  if (glm::dot(n, toward) < 0) std::swap(b, c);
  mesh_.addTriangle(a, b, c, jittered(colour));
}

void MeshKit::quad(vec3 a, vec3 b, vec3 c, vec3 d, vec4 colour, vec3 toward) {
  // Drawn before the size test: a dropped quad still uses up its random number, so the faces after
  // it keep their brightness.
  const vec4 k = jittered(colour);
  // Both halves are summed, so a quad with a and b in one place still has a normal, from a, c and
  // d.
  const vec3 n = glm::cross(b - a, c - a) + glm::cross(c - a, d - a);
  if (glm::dot(n, n) < 1e-12f) return;
  if (glm::dot(n, toward) < 0) {
    // a b c d becomes a d c b, the same outline walked the other way round.
    std::swap(b, d);
  }
  mesh_.addQuad(a, b, c, d, k);
}

void MeshKit::loft(const std::vector<std::vector<vec3>>& rows, const std::function<vec4(int, int)>& colour,
                   const std::function<vec3(vec3)>& outward,
                   const std::function<float(int, int, int)>& facet) {
  // Written as i + 1 < size because size - 1 would wrap round on an empty list. Of two rows of
  // unequal length, the longer one's extra points are left out.
  for (size_t i = 0; i + 1 < rows.size(); ++i) {
    const size_t n = std::min(rows[i].size(), rows[i + 1].size());
    for (size_t k = 0; k + 1 < n; ++k) {
      const vec3 a = rows[i][k], b = rows[i][k + 1], c = rows[i + 1][k + 1], d = rows[i + 1][k];
      // Called for each quad with its centre, so `outward` must hold a function, unlike `facet`.
      const vec3 toward = outward((a + b + c + d) * 0.25f);
      const int si = static_cast<int>(i), sk = static_cast<int>(k);
      const vec4 shown = colour(si, sk);
      if (!facet) {
        quad(a, b, c, d, shown, toward);
        continue;
      }
      // The halves share the diagonal a to c. Each also draws its own jitter on top of its facet's
      // brightness.
      triangle(a, b, c, shade(shown, facet(si, sk, 0)), toward);
      triangle(a, c, d, shade(shown, facet(si, sk, 1)), toward);
    }
  }
}

void MeshKit::beam(vec3 a, vec3 b, float w, float h, vec4 colour) {
  const vec3 along = b - a;
  if (glm::length(along) < 1e-5f) return;
  const vec3 z(0, 0, 1);
  // Square to both the beam and z, so it lies in the xy plane: a beam along +x with h = 2 gets the
  // side (0, -1, 0).
  vec3 side = glm::cross(along, z);
  side = glm::length(side) < 1e-5f ? vec3(1, 0, 0) : glm::normalize(side) * (h / 2);
  const vec3 across = z * (w / 2);
  // In order round the section, so that neighbours in the list share a long face and the middle of
  // the two points out of the beam.
  const vec3 c[4] = {-side - across, side - across, side + across, -side + across};
  for (int i = 0; i < 4; ++i) {
    const vec3 p = c[i], q = c[(i + 1) % 4];
    quad(a + p, a + q, b + q, b + p, colour, (p + q) * 0.5f);
  }
  quad(a + c[0], a + c[1], a + c[2], a + c[3], colour, -along);
  quad(b + c[0], b + c[1], b + c[2], b + c[3], colour, along);
}

void MeshKit::box(vec3 centre, vec3 size, vec4 colour) {
  const vec3 h = size * 0.5f;
  for (int axis = 0; axis < 3; ++axis) {
    for (float s : {-1.0f, 1.0f}) {
      vec3 n(0);
      n[axis] = s;
      // The face's own two axes. For size (2, 4, 6) and the +x face, f is the centre plus (1, 0,
      // 0), du is (0, 2, 0) and dv is (0, 0, 3).
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      vec3 du(0), dv(0);
      du[u] = h[u];
      dv[v] = h[v];
      const vec3 f = centre + n * h[axis];
      quad(f - du - dv, f + du - dv, f + du + dv, f - du + dv, colour, n);
    }
  }
}

}  // namespace content

namespace content {

void appendMesh(eng::Mesh& dst, const eng::Mesh& src, const eng::mat4& m, vec4 tint) {
  // The inverse transpose keeps normals square to their faces under uneven scaling; `m` must
  // therefore be invertible.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
  // A mirroring placement turns faces inside out; wind them back.
  const bool mirrored = glm::determinant(glm::mat3(m)) < 0;
  const bool coloured = src.colours.size() == src.positions.size();
  // Corners are copied per triangle, not shared. `src` needs a normal for each position, and must
  // not be `dst`, whose growing indices the loop would chase without end.
  for (size_t t = 0; t + 2 < src.indices.size(); t += 3) {
    std::uint32_t i[3] = {src.indices[t], src.indices[t + 1], src.indices[t + 2]};
    if (mirrored) std::swap(i[1], i[2]);
    const auto first = static_cast<std::uint32_t>(dst.positions.size());
    for (std::uint32_t k : i) {
      const vec3 p = vec3(m * vec4(src.positions[k], 1));
      dst.positions.push_back(p);
      dst.normals.push_back(glm::normalize(normalMatrix * src.normals[k]));
      dst.colours.push_back((coloured ? src.colours[k] : vec4(1)) * tint);
      // Kept up to date here, so the merged mesh has its box without a recalculation.
      dst.bounds.include(p);
    }
    for (std::uint32_t k = 0; k < 3; ++k) dst.indices.push_back(first + k);
  }
}

namespace {

using Cells = std::map<std::pair<int, int>, std::shared_ptr<eng::Mesh>>;

Cells cellsOf(const eng::Mesh& src, vec2 cell) {
  // An attribute is carried over when it has one value per position; otherwise the cells go
  // without it.
  const bool hasNormals = src.normals.size() == src.positions.size();
  const bool hasColours = src.colours.size() == src.positions.size();
  const bool hasUvs = src.uvs.size() == src.positions.size();
  // Each triangle's cell first, so that every cell's arrays are made at their size: grown a
  // triangle at a time they held a third more than their corners (measured on a glacier level,
  // 32 MB for 23).
  const size_t triangles = src.indices.size() / 3;
  std::map<std::pair<int, int>, size_t> corners;  // by x, then z
  std::vector<std::pair<int, int>> cellOf(triangles);
  for (size_t t = 0; t < triangles; ++t) {
    const vec3 middle = (src.positions[src.indices[3 * t]] + src.positions[src.indices[3 * t + 1]] +
                         src.positions[src.indices[3 * t + 2]]) /
                        3.0f;
    // Floor, not a plain cast, keeps cells equally wide across zero: with 40 wide cells, x = -10
    // falls in -1 and x = 10 in 0. An infinite size divides to zero, which puts everything in cell
    // 0 that way.
    cellOf[t] = {static_cast<int>(std::floor(middle.x / cell.x)),
                 static_cast<int>(std::floor(middle.z / cell.y))};
    corners[cellOf[t]] += 3;
  }
  Cells cells;
  for (const auto& [at, count] : corners) {
    auto& mesh = *(cells[at] = std::make_shared<eng::Mesh>());
    mesh.indices.reserve(count);
    mesh.positions.reserve(count);
    if (hasNormals) mesh.normals.reserve(count);
    if (hasColours) mesh.colours.reserve(count);
    if (hasUvs) mesh.uvs.reserve(count);
  }
  for (size_t t = 0; t < triangles; ++t) {
    eng::Mesh& mesh = *cells[cellOf[t]];
    for (size_t c = 0; c < 3; ++c) {
      const std::uint32_t k = src.indices[3 * t + c];
      // The index is the count before the push, so it has to be taken before the position is
      // added.
      mesh.indices.push_back(static_cast<std::uint32_t>(mesh.positions.size()));
      mesh.positions.push_back(src.positions[k]);
      if (hasNormals) mesh.normals.push_back(src.normals[k]);
      if (hasColours) mesh.colours.push_back(src.colours[k]);
      if (hasUvs) mesh.uvs.push_back(src.uvs[k]);
      mesh.bounds.include(src.positions[k]);
    }
  }
  return cells;
}

/// A piece of a strip on a new child of `parent`, named NAME and the x where its cell starts.
eng::MeshRenderer& addPiece(eng::Object& parent, std::string_view name, std::shared_ptr<eng::Mesh> piece,
                            float width, std::shared_ptr<eng::Material> material) {
  // Triangles may reach over the cell's edges, so the box's middle is used, not its minimum: width
  // 40 and a box from 38 to 83 give a middle of 60.5 and a start of 40.
  const float x = std::floor((piece->bounds.min.x + piece->bounds.max.x) / 2 / width) * width;
  piece->name = fmt::format("{} {}", name, x);
  eng::Object& o = parent.addChild(piece->name);
  return o.add<eng::MeshRenderer>(std::move(piece), std::move(material));
}

/// Walks the node `name` and its children, placed at `place`: each part's mesh and its matrix.
bool eachPart(const eng::Model& model, std::string_view name, const eng::Pose& place,
              const std::function<void(const eng::ModelMesh::Part&, const eng::mat4&)>& visit) {
  // The walk starts at the named node: its own local pose counts, its ancestors' poses do not. An
  // unknown name returns false before anything is visited.
  const eng::ModelNode* node = model.node(name);
  if (!node) return false;
  std::function<void(const eng::ModelNode&, const eng::mat4&)> walk = [&](const eng::ModelNode& n,
                                                                          const eng::mat4& parent) {
    const eng::mat4 m = parent * n.local.matrix();
    if (n.mesh >= 0)
      for (const auto& part : model.meshes[static_cast<size_t>(n.mesh)].parts) visit(part, m);
    for (int c : n.children) walk(model.nodes[static_cast<size_t>(c)], m);
  };
  walk(*node, place.matrix());
  return true;
}

}  // namespace

std::vector<std::shared_ptr<eng::Mesh>> splitIntoCells(const eng::Mesh& src, vec2 cell) {
  Cells cells = cellsOf(src, cell);
  std::vector<std::shared_ptr<eng::Mesh>> meshes;
  meshes.reserve(cells.size());
  // The map's order, by x and then z, carries over into the list.
  for (auto& [at, mesh] : cells) meshes.push_back(std::move(mesh));
  return meshes;
}

eng::Object& meshChild(eng::Object& parent, std::string name, std::shared_ptr<eng::Mesh> mesh,
                       std::shared_ptr<eng::Material> material) {
  mesh->recalculateBounds();
  // A name the mesh already has is kept. This copy must come before `name` is moved into the
  // child.
  if (mesh->name.empty()) mesh->name = name;
  eng::Object& o = parent.addChild(std::move(name));
  o.add<eng::MeshRenderer>(std::move(mesh),
                           material ? std::move(material) : std::make_shared<eng::Material>());
  return o;
}

void addStrip(eng::Object& parent, std::string_view name, const eng::Mesh& mesh, float width,
              std::shared_ptr<eng::Material> material) {
  for (auto& piece : splitIntoCells(mesh, {width, std::numeric_limits<float>::infinity()}))
    addPiece(parent, name, std::move(piece), width, material);
}

void addStrip(eng::Object& parent, std::string_view name, const MergedProps& props, float width,
              std::shared_ptr<eng::Material> material) {
  const vec2 cell{width, std::numeric_limits<float>::infinity()};
  // Without a lighter version `lightest` is empty, so there is nothing to cut.
  Cells lightest = props.lightestBeyond > 0 ? cellsOf(props.lightest, cell) : Cells{};
  for (auto& [at, piece] : cellsOf(props.full, cell)) {
    // The renderer takes a piece's share of the view by its box's diagonal.
    const float span = 2 * glm::length(piece->bounds.extents());
    eng::MeshRenderer& r = addPiece(parent, name, piece, width, material);
    // Paired by cell; a piece with no lightest triangles in its cell stays in full at any
    // distance.
    if (auto light = lightest.find(at); light != lightest.end()) {
      light->second->name = r.mesh->name + " lightest";
      // The threshold is a share of the view's height: a span of 30 m and a lightestBeyond of 120
      // give 0.25, reached when the view holds 120 m there.
      r.lods.push_back({light->second, span / props.lightestBeyond});
    }
  }
}

bool appendProp(eng::Mesh& mesh, const eng::Model& model, std::string_view name, const eng::Pose& place,
                vec4 tint) {
  return eachPart(model, name, place, [&](const eng::ModelMesh::Part& part, const eng::mat4& m) {
    appendMesh(mesh, *part.mesh, m, tint);
  });
}

bool MergedProps::add(const eng::Model& model, std::string_view name, const eng::Pose& place, vec4 tint) {
  return eachPart(model, name, place, [&](const eng::ModelMesh::Part& part, const eng::mat4& m) {
    const eng::MeshLod* light = nullptr;
    // The version with the smallest threshold is taken as the lightest. A part with an empty box
    // has no span to measure, so it counts as having none.
    if (!part.mesh->bounds.empty())
      for (const eng::MeshLod& lod : part.lods)
        if (lod.mesh && (!light || lod.below < light->below)) light = &lod;
    // The first lighter version starts the second mesh with a copy of all props so far. It must
    // come before this part joins `full`, or the part would be in `lightest` twice, once in full
    // detail.
    if (light && lightestBeyond <= 0) appendMesh(lightest, full, eng::mat4(1));
    appendMesh(full, *part.mesh, m, tint);
    if (!light) {
      if (lightestBeyond > 0) appendMesh(lightest, *part.mesh, m, tint);
      return;
    }
    appendMesh(lightest, *light->mesh, m, tint);
    // The part is drawn lightest where its share of the view, its box's diagonal as placed, falls
    // under its lightest version's.
    const eng::vec3 scale{glm::length(m[0]), glm::length(m[1]), glm::length(m[2])};
    const float span = 2 * glm::length(part.mesh->bounds.extents() * scale);
    // The largest distance wins, so no part turns lightest too soon: a span of 6 at 0.05 gives
    // 120, a span of 2 at 0.1 gives 20, and 120 is kept. A value above zero also marks `lightest`
    // as started.
    lightestBeyond = std::max(lightestBeyond, span / light->below);
  });
}

}  // namespace content
