// The kit that the worlds build their track dressing and scenery with: lofts, beams and boxes in
// flat-shaded vertex colour, each face a little brighter or darker than its neighbours.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/maths/pose.h"
#include "engine/render/mesh.h"

namespace eng {
struct Material;
class Object;
}  // namespace eng

namespace eng {
class Model;
}

namespace content {

using eng::vec2;
using eng::vec3;
using eng::vec4;

/// A colour from "#RRGGBB" or "RRGGBB" (display values), alpha 1.
vec4 hex(const char* rgb);
vec4 mix(vec4 a, vec4 b, float t);
vec4 shade(vec4 c, float k);
/// The colour with its alpha replaced.
inline vec4 withAlpha(vec4 c, float a) { return {c.r, c.g, c.b, a}; }

/// Builds one mesh; every face it adds gets up to `jitter` of random brightness.
class MeshKit {
 public:
  MeshKit(eng::Mesh& mesh, std::uint32_t seed, float jitter = 0.04f)
      : mesh_(mesh), rng_(seed), jitter_(jitter) {}

  /// A quad a b c d that faces `toward` (a direction from the face), whatever their order.
  void quad(vec3 a, vec3 b, vec3 c, vec3 d, vec4 colour, vec3 toward);
  void triangle(vec3 a, vec3 b, vec3 c, vec4 colour, vec3 toward);
  /// A sheet through rows of points (rows[i][k]); `colour(i, k)` colours the quad whose corner is
  /// rows[i][k]; each quad faces away from `inside` when it is given. With `facet`, each quad is
  /// two triangles, `facet(i, k, half)` the brightness of each: the sheet is cut into facets.
  void loft(const std::vector<std::vector<vec3>>& rows, const std::function<vec4(int, int)>& colour,
            const std::function<vec3(vec3)>& outward,
            const std::function<float(int, int, int)>& facet = nullptr);
  /// A box beam from a to b, `w` wide (across, in z) and `h` deep, its long faces turned to the view.
  void beam(vec3 a, vec3 b, float w, float h, vec4 colour);
  /// An axis-aligned box.
  void box(vec3 centre, vec3 size, vec4 colour);

  float random(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
  std::mt19937& rng() { return rng_; }
  eng::Mesh& mesh() { return mesh_; }

 private:
  vec4 jittered(vec4 c);
  eng::Mesh& mesh_;
  std::mt19937 rng_;
  float jitter_;
};

}  // namespace content

namespace content {

/// Appends `src`'s triangles to `dst`, placed by `m`, each colour multiplied by `tint`.
void appendMesh(eng::Mesh& dst, const eng::Mesh& src, const eng::mat4& m, vec4 tint = vec4(1));

/// Appends the model's node `name`, with its children, to `mesh` at `place`, colours times `tint`:
/// props merged into one mesh cost no draw calls of their own. False when the model has no such
/// node.
bool appendProp(eng::Mesh& mesh, const eng::Model& model, std::string_view name, const eng::Pose& place,
                vec4 tint = vec4(1));

/// Props merged for a strip of scenery, twice: in full, and with each part that has lighter
/// versions as its lightest, which a piece of the strip draws while it is small in the view.
struct MergedProps {
  /// `lightest` is kept only from the first prop with a lighter version on: until then it would be
  /// `full` again.
  eng::Mesh full, lightest;
  /// Metres of the view's height at a prop beyond which every prop is drawn at its lightest; 0
  /// while none has a lighter version.
  float lightestBeyond = 0;

  /// Appends the model's node `name` to both, as appendProp does; false when it has no such node.
  bool add(const eng::Model& model, std::string_view name, const eng::Pose& place, vec4 tint = vec4(1));
};

/// `src`'s triangles sorted into cells `cell.x` metres along x and `cell.y` along z (infinite for
/// one cell that way) by where their middles lie, a mesh a cell in order of x, so that a view
/// culls what lies outside it. Vertex colours, normals and uvs go with their triangles; empty cells
/// are left out.
std::vector<std::shared_ptr<eng::Mesh>> splitIntoCells(const eng::Mesh& src, vec2 cell);

/// `mesh` on a new child of `parent` named `name`, its bounds worked out, drawn in `material` or,
/// by default, in a lit material of its own.
eng::Object& meshChild(eng::Object& parent, std::string name, std::shared_ptr<eng::Mesh> mesh,
                       std::shared_ptr<eng::Material> material = nullptr);

/// `mesh` cut into pieces `width` metres along x, each on a new child of `parent` named NAME and
/// the x where its piece starts: a view draws only the pieces it holds. A long strip of scenery,
/// built in one go, is added this way.
void addStrip(eng::Object& parent, std::string_view name, const eng::Mesh& mesh, float width,
              std::shared_ptr<eng::Material> material);
/// The props cut as addStrip cuts a mesh, each piece drawn at its lightest while the view holds
/// more than `props.lightestBeyond` metres of height where it stands.
void addStrip(eng::Object& parent, std::string_view name, const MergedProps& props, float width,
              std::shared_ptr<eng::Material> material);

}  // namespace content
