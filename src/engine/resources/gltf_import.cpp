// Reading glTF through tinygltf into the game's space: z mirrored, winding reversed, colours to
// display values.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <numeric>
#include <optional>

#include <fmt/format.h>
#include <tiny_gltf.h>

#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/resources/model.h"

namespace eng {
namespace {

/// The mirror that takes glTF's right-handed space to ours: z turns round.
const mat4 kMirror = glm::scale(mat4(1), vec3(1, 1, -1));

// The same turn as kMirror, for a bare vector. The mirror moves nothing, so points and directions
// can both go through it: positions, normals and node translations do.
vec3 mirrored(vec3 v) { return {v.x, v.y, -v.z}; }

/// A linear colour channel as the display value (sRGB) that the shaders work in.
float toDisplay(float linear) {
  // The sRGB curve: a straight line near black, a power above it. Linear 0.5 comes out as about
  // 0.735. Negative input is held at 0, while input above 1 is not capped.
  if (linear <= 0.0031308f) return 12.92f * std::max(linear, 0.0f);
  return 1.055f * std::pow(linear, 1.0f / 2.4f) - 0.055f;
}

// Alpha is a share of coverage, not an amount of light, so it passes through unchanged.
vec4 toDisplay(vec4 linear) {
  return {toDisplay(linear.r), toDisplay(linear.g), toDisplay(linear.b), linear.a};
}

// Thrown by the readers below and caught in Model::load, which puts the file's path in front. The
// text therefore names the mesh, node or accessor but not the file.
struct Broken {
  std::string what;
};

/// Reads any accessor as up to four floats an element, undoing normalised integers.
std::vector<vec4> readAccessor(const tinygltf::Model& gltf, int index, const char* what) {
  // The sign is tested before the cast to size_t, which would turn -1 into a huge index.
  if (index < 0 || index >= static_cast<int>(gltf.accessors.size()))
    throw Broken{fmt::format("{} has no accessor {}", what, index)};
  const tinygltf::Accessor& a = gltf.accessors[static_cast<size_t>(index)];
  if (a.sparse.isSparse) throw Broken{fmt::format("{} is a sparse accessor, which is not read", what)};
  // glTF lets an accessor leave its view out, to mean zeros. Here that is refused, as there are no
  // bytes to read.
  if (a.bufferView < 0 || a.bufferView >= static_cast<int>(gltf.bufferViews.size()))
    throw Broken{fmt::format("{} has no buffer view", what)};
  const tinygltf::BufferView& view = gltf.bufferViews[static_cast<size_t>(a.bufferView)];
  if (view.buffer < 0 || view.buffer >= static_cast<int>(gltf.buffers.size()))
    throw Broken{fmt::format("{} has no buffer", what)};
  const tinygltf::Buffer& buffer = gltf.buffers[static_cast<size_t>(view.buffer)];
  const int components = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(a.type));
  const int componentSize = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(a.componentType));
  // An element has to fit in a vec4, so 4x4 matrices are turned away here and go through
  // readMatrices instead. Types that tinygltf does not know give a negative count or size and stop
  // here too.
  if (components < 1 || components > 4 || componentSize <= 0)
    throw Broken{fmt::format("{} has elements of a kind that is not read", what)};
  // A stride of 0 is glTF's way of saying tightly packed, so three floats then lie 12 bytes apart.
  // Interleaved vertices give a larger one.
  const size_t stride = view.byteStride ? view.byteStride : static_cast<size_t>(components * componentSize);
  const size_t start = view.byteOffset + a.byteOffset;
  // The last element needs its own bytes but not the gap after it: ten vec3 of floats at stride 32
  // end 9 * 32 + 12 = 300 bytes after the start, not 320. A count of 0 is split off because count
  // - 1 would wrap round.
  const size_t last = a.count == 0 ? start : start + (a.count - 1) * stride + components * componentSize;
  if (last > buffer.data.size() || last > view.byteOffset + view.byteLength + a.byteOffset)
    throw Broken{fmt::format("{} reaches past the end of its buffer", what)};

  // Components that the accessor lacks keep these values, so a colour stored as three channels
  // comes out with an alpha of 1.
  std::vector<vec4> out(a.count, vec4(0, 0, 0, 1));
  for (size_t i = 0; i < a.count; ++i) {
    const unsigned char* p = buffer.data.data() + start + i * stride;
    for (int c = 0; c < components; ++c) {
      const unsigned char* q = p + c * componentSize;
      float v = 0;
      switch (a.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: {
          // Copied rather than read through a cast pointer, since the bytes carry no promise of a
          // float's alignment. The wider integers below are read the same way.
          std::memcpy(&v, q, 4);
          break;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
          // Without the normalised flag the whole number is kept, as joint numbers need: 255 stays
          // 255 instead of becoming 1.
          v = a.normalized ? *q / 255.0f : *q;
          break;
        case TINYGLTF_COMPONENT_TYPE_BYTE: {
          const auto s = static_cast<std::int8_t>(*q);
          // Signed bytes reach one further down than up: -128 / 127 is about -1.008, so it is held
          // at -1 and shares that value with -127.
          v = a.normalized ? std::max(s / 127.0f, -1.0f) : s;
          break;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
          std::uint16_t s;
          std::memcpy(&s, q, 2);
          v = a.normalized ? s / 65535.0f : s;
          break;
        }
        case TINYGLTF_COMPONENT_TYPE_SHORT: {
          std::int16_t s;
          std::memcpy(&s, q, 2);
          v = a.normalized ? std::max(s / 32767.0f, -1.0f) : s;
          break;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
          std::uint32_t s;
          std::memcpy(&s, q, 4);
          // A float holds whole numbers exactly up to 2^24, and larger ones may be rounded. That
          // is why readIndices does not send this type here.
          v = static_cast<float>(s);
          break;
        }
        default:
          // Signed ints and doubles have a size, so they pass the check above and are refused
          // here.
          throw Broken{fmt::format("{} has components of a kind that is not read", what)};
      }
      out[i][c] = v;
    }
  }
  return out;
}

// Gives indices as whole numbers whatever their stored width. Bytes and shorts go through
// readAccessor, as a float holds 65535 and everything below it exactly.
std::vector<std::uint32_t> readIndices(const tinygltf::Model& gltf, int index, const char* what) {
  // at() does the range checking for the tables here: a -1 cast to size_t lies past the end of any
  // table, and the std::out_of_range that follows becomes an error text in Model::load.
  const tinygltf::Accessor& a = gltf.accessors.at(static_cast<size_t>(index));
  if (a.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT) {
    const std::vector<vec4> values = readAccessor(gltf, index, what);
    std::vector<std::uint32_t> out(values.size());
    std::ranges::transform(values, out.begin(),
                           [](const vec4& v) { return static_cast<std::uint32_t>(v.x); });
    return out;
  }
  // Full 32-bit indices do not survive a float; read them as they are.
  const tinygltf::BufferView& view = gltf.bufferViews.at(static_cast<size_t>(a.bufferView));
  const tinygltf::Buffer& buffer = gltf.buffers.at(static_cast<size_t>(view.buffer));
  const size_t stride = view.byteStride ? view.byteStride : 4;
  const size_t start = view.byteOffset + a.byteOffset;
  if (a.count > 0 && start + (a.count - 1) * stride + 4 > buffer.data.size())
    throw Broken{fmt::format("{} reaches past the end of its buffer", what)};
  std::vector<std::uint32_t> out(a.count);
  for (size_t i = 0; i < a.count; ++i) std::memcpy(&out[i], buffer.data.data() + start + i * stride, 4);
  return out;
}

// A glTF node carries either a matrix or separate translation, rotation and scale. tinygltf leaves
// the lists of absent ones empty, hence the size tests, and a part that is absent keeps the value
// a new Pose starts with.
Pose nodePose(const tinygltf::Node& n) {
  Pose pose;
  if (n.matrix.size() == 16) {
    mat4 m;
    // Both glTF and glm store columns first: value 14 goes to column 3, row 2, which is the z of
    // the translation.
    for (int i = 0; i < 16; ++i) m[i / 4][i % 4] = static_cast<float>(n.matrix[static_cast<size_t>(i)]);
    // Mirrored on both sides, so that the matrix takes mirrored points to mirrored points. The
    // mirror undoes itself, so in a product of parent and child the two inner mirrors cancel and
    // the chain stays right. A translation of (1, 2, 3) becomes (1, 2, -3).
    m = kMirror * m * kMirror;
    pose.position = vec3(m[3]);
    // A column's length is the scale along that axis, and dividing it out leaves the pure rotation
    // that quat_cast needs. This relies on glTF's rule that a node's matrix can be split into
    // translation, rotation and scale.
    pose.scale = vec3(glm::length(vec3(m[0])), glm::length(vec3(m[1])), glm::length(vec3(m[2])));
    const glm::mat3 r(vec3(m[0]) / pose.scale.x, vec3(m[1]) / pose.scale.y, vec3(m[2]) / pose.scale.z);
    pose.rotation = glm::normalize(glm::quat_cast(r));
    return pose;
  }
  if (n.translation.size() == 3)
    pose.position = mirrored(vec3(n.translation[0], n.translation[1], n.translation[2]));
  if (n.rotation.size() == 4) {
    // (x, y, z, w) mirrored in z is (-x, -y, z, w); glm's quat takes w first.
    pose.rotation =
        glm::normalize(quat(static_cast<float>(n.rotation[3]), static_cast<float>(-n.rotation[0]),
                            static_cast<float>(-n.rotation[1]), static_cast<float>(n.rotation[2])));
  }
  // Scaling along the axes gives the same result before or after the mirror, so no sign changes
  // here.
  if (n.scale.size() == 3) pose.scale = vec3(n.scale[0], n.scale[1], n.scale[2]);
  return pose;
}

// Turns one parsed file into one Model. It keeps references to the caller's data and adds to its
// own tables as it goes, so an object is good for a single run() while that data is alive.
class Importer {
 public:
  Importer(const tinygltf::Model& gltf, const std::string& path) : gltf_(gltf), path_(path) {}

  // The order matters. Materials look textures up by number and meshes look materials up; skins
  // need the nodes; roots may need the parents. Folding comes last because it renumbers nodes, and
  // so has to find the parents, roots and skins already filled in.
  std::shared_ptr<Model> run() {
    auto model = std::make_shared<Model>();
    model->path = path_;
    readTextures();
    readMaterials();
    for (const tinygltf::Mesh& m : gltf_.meshes) model->meshes.push_back(readMesh(m));
    // Nodes are added one for one, so a glTF node number is also an index into model->nodes until
    // the folding at the end.
    for (const tinygltf::Node& n : gltf_.nodes) {
      ModelNode node;
      node.name = n.name;
      node.local = nodePose(n);
      node.mesh = n.mesh;
      node.skin = n.skin;
      node.children = n.children;
      node.numbers = numberLists(n);
      // A negative mesh or skin means the node has none, so just the upper end is tested.
      if (node.mesh >= static_cast<int>(model->meshes.size()))
        throw Broken{fmt::format("node {} has no mesh {}", n.name, n.mesh)};
      if (node.skin >= static_cast<int>(gltf_.skins.size()))
        throw Broken{fmt::format("node {} has no skin {}", n.name, n.skin)};
      model->nodes.push_back(std::move(node));
    }
    // Parents are filled in from the child lists once every node exists, as a child may come later
    // in the file than its parent. A node that already has a parent is refused, so none is listed
    // as a child twice, not even by the same parent.
    for (size_t i = 0; i < model->nodes.size(); ++i) {
      for (int child : model->nodes[i].children) {
        if (child < 0 || child >= static_cast<int>(model->nodes.size()) ||
            model->nodes[static_cast<size_t>(child)].parent >= 0)
          throw Broken{
              fmt::format("node {} has a child that is not a node of its own", model->nodes[i].name)};
        model->nodes[static_cast<size_t>(child)].parent = static_cast<int>(i);
      }
    }
    readRoots(*model);
    for (const tinygltf::Skin& s : gltf_.skins) model->skins.push_back(readSkin(s, *model));
    foldLighterVersions(*model);
    return model;
  }

 private:
  void readTextures() {
    for (const tinygltf::Texture& t : gltf_.textures) {
      if (t.source < 0 || t.source >= static_cast<int>(gltf_.images.size())) {
        // The empty entry keeps later textures at their glTF numbers, which the materials use. A
        // material that points here ends up with no texture.
        textures_.push_back(nullptr);
        continue;
      }
      const tinygltf::Image& image = gltf_.images[static_cast<size_t>(t.source)];
      // Four components of eight bits are what decodePicture leaves behind, and the bytes are
      // handed to Image as they are. A picture that was not decoded is still empty and stops here.
      if (image.image.empty() || image.component != 4 || image.bits != 8)
        throw Broken{fmt::format("picture {} could not be read", image.name)};
      TextureOptions options;
      // Clamping across the picture is the one sampler setting taken over. With any other, or with
      // no sampler, the wrap stays as TextureOptions starts.
      if (t.sampler >= 0 && t.sampler < static_cast<int>(gltf_.samplers.size()) &&
          gltf_.samplers[static_cast<size_t>(t.sampler)].wrapS == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE)
        options.wrap = Wrap::Clamp;
      auto texture = std::make_shared<Texture>(Image{{image.width, image.height}, image.image}, options);
      texture->name = image.name;
      textures_.push_back(std::move(texture));
    }
  }

  void readMaterials() {
    for (const tinygltf::Material& m : gltf_.materials) {
      auto material = std::make_shared<Material>();
      const auto& factor = m.pbrMetallicRoughness.baseColorFactor;
      // glTF gives this factor in linear light, while its base colour pictures are already stored
      // as sRGB. So the factor is converted and the texture's bytes are not.
      if (factor.size() == 4) material->colour = toDisplay(vec4(factor[0], factor[1], factor[2], factor[3]));
      const int texture = m.pbrMetallicRoughness.baseColorTexture.index;
      if (texture >= 0 && texture < static_cast<int>(textures_.size()))
        material->texture = textures_[static_cast<size_t>(texture)];
      material->doubleSided = m.doubleSided;
      if (m.alphaMode == "BLEND") {
        material->blend = Blend::Alpha;
        // A see-through surface that wrote depth would hide whatever is drawn behind it
        // afterwards.
        material->depthWrite = false;
      }
      if (m.extensions.contains("KHR_materials_unlit")) material->shading = Shading::Unlit;
      materials_.push_back(std::move(material));
    }
  }

  // Makes one part for each primitive, in the file's order. foldLighterVersions pairs the parts of
  // two meshes by position, so that order has to stay.
  ModelMesh readMesh(const tinygltf::Mesh& m) {
    ModelMesh out;
    out.name = m.name;
    for (const tinygltf::Primitive& p : m.primitives) {
      // The winding swap below takes indices in threes, which would be meaningless for strips,
      // fans and lines.
      if (p.mode != TINYGLTF_MODE_TRIANGLES)
        throw Broken{fmt::format("mesh {} has a part that is not triangles", m.name)};
      // Gives the accessor's number, or -1 when the primitive lacks the attribute.
      const auto attribute = [&](const char* name) {
        const auto it = p.attributes.find(name);
        return it == p.attributes.end() ? -1 : it->second;
      };
      const int positionAt = attribute("POSITION");
      if (positionAt < 0) throw Broken{fmt::format("mesh {} has a part without positions", m.name)};
      auto mesh = std::make_shared<Mesh>();
      mesh->name = m.name;
      const std::vector<vec4> positions = readAccessor(gltf_, positionAt, "a position accessor");
      const size_t count = positions.size();
      // Each array is made at its size: a model is kept for as long as anything made from it.
      mesh->positions.reserve(count);
      for (const vec4& v : positions) mesh->positions.push_back(mirrored(vec3(v)));
      // Reads an optional attribute into `into`, passing every element through `value`. One
      // element a vertex is required, so an array of the mesh is either empty or as long as its
      // positions.
      const auto readSame = [&](int at, const char* what, auto& into, auto value) {
        const std::vector<vec4> values = readAccessor(gltf_, at, what);
        if (values.size() != count)
          throw Broken{fmt::format("mesh {} has {} {} for {} vertices", m.name, values.size(), what, count)};
        into.reserve(count);
        for (const vec4& v : values) into.push_back(value(v));
      };
      if (const int at = attribute("NORMAL"); at >= 0)
        readSame(at, "normals", mesh->normals, [](vec4 v) { return mirrored(vec3(v)); });
      if (const int at = attribute("COLOR_0"); at >= 0)
        readSame(at, "colours", mesh->colours, [](vec4 v) { return toDisplay(v); });
      if (const int at = attribute("TEXCOORD_0"); at >= 0)
        readSame(at, "uvs", mesh->uvs, [](vec4 v) { return vec2(v); });
      if (const int at = attribute("JOINTS_0"); at >= 0)
        readSame(at, "joints", mesh->joints, [](vec4 v) { return glm::uvec4(v); });
      if (const int at = attribute("WEIGHTS_0"); at >= 0) {
        readSame(at, "weights", mesh->weights, [](vec4 v) {
          // Weights are scaled to add up to 1, as rounding in the file may leave them off: (0.5,
          // 0.25, 0, 0) becomes about (0.667, 0.333, 0, 0). A vertex with no weight follows its
          // first joint entirely, which also avoids dividing by zero.
          const float sum = v.x + v.y + v.z + v.w;
          return sum > 0 ? v / sum : vec4(1, 0, 0, 0);
        });
      }
      if (p.indices >= 0) {
        mesh->indices = readIndices(gltf_, p.indices, "an index accessor");
      } else {
        // Without indices the vertices are taken in order, three to a triangle. Writing out 0, 1,
        // 2 and so on lets the checks and the swap below treat both kinds alike.
        mesh->indices.resize(count);
        std::iota(mesh->indices.begin(), mesh->indices.end(), 0u);
      }
      if (mesh->indices.size() % 3 != 0)
        throw Broken{
            fmt::format("mesh {} has {} indices, not whole triangles", m.name, mesh->indices.size())};
      for (std::uint32_t i : mesh->indices)
        if (i >= count) throw Broken{fmt::format("mesh {} has an index past its vertices", m.name)};
      // The mirror turns every triangle over; swapping two corners turns it back to face front.
      for (size_t t = 0; t < mesh->indices.size(); t += 3)
        std::swap(mesh->indices[t + 1], mesh->indices[t + 2]);
      // This and the bounds come after the mirroring and the swap, so that they work on the mesh
      // as it will be kept.
      if (mesh->normals.empty()) mesh->flatten();
      mesh->recalculateBounds();
      // Parts with the same material number share one Material object. A part without a valid
      // number gets a plain one to itself.
      std::shared_ptr<Material> material = p.material >= 0 && p.material < static_cast<int>(materials_.size())
                                               ? materials_[static_cast<size_t>(p.material)]
                                               : std::make_shared<Material>();
      out.parts.push_back({std::move(mesh), std::move(material)});
    }
    return out;
  }

  // Takes the roots from the default scene, or from the first when none is named. If that scene
  // does not exist, the nodes without a parent serve, which is why the parents must be set before
  // this runs. Scene entries that are not nodes are dropped without an error.
  void readRoots(Model& model) const {
    const int scene = gltf_.defaultScene >= 0 ? gltf_.defaultScene : 0;
    if (scene < static_cast<int>(gltf_.scenes.size())) {
      for (int n : gltf_.scenes[static_cast<size_t>(scene)].nodes)
        if (n >= 0 && n < static_cast<int>(model.nodes.size())) model.roots.push_back(n);
      return;
    }
    for (size_t i = 0; i < model.nodes.size(); ++i)
      if (model.nodes[i].parent < 0) model.roots.push_back(static_cast<int>(i));
  }

  // Joints, their names and their inverse bind matrices are parallel lists: entry k of each
  // belongs to the joint that a vertex calls k.
  ModelSkin readSkin(const tinygltf::Skin& s, const Model& model) const {
    ModelSkin skin;
    skin.joints = s.joints;
    for (int joint : s.joints) {
      if (joint < 0 || joint >= static_cast<int>(model.nodes.size()))
        throw Broken{fmt::format("skin {} has a joint that is not a node", s.name)};
      skin.jointNames.push_back(model.nodes[static_cast<size_t>(joint)].name);
    }
    if (s.inverseBindMatrices >= 0) {
      if (s.inverseBindMatrices >= static_cast<int>(gltf_.accessors.size()))
        throw Broken{fmt::format("skin {} has no inverse bind matrices", s.name)};
      // Checked here because readMatrices copies 16 floats an element without looking at the type.
      const auto& a = gltf_.accessors[static_cast<size_t>(s.inverseBindMatrices)];
      if (a.type != TINYGLTF_TYPE_MAT4 || a.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT)
        throw Broken{fmt::format("skin {} has inverse bind matrices that are not 4x4 floats", s.name)};
      skin.inverseBindMatrices = readMatrices(a);
    }
    // Brings the list to one matrix a joint. Missing ones become the identity, which is also what
    // glTF means when a skin gives none, and surplus ones are cut off.
    skin.inverseBindMatrices.resize(skin.joints.size(), mat4(1));
    return skin;
  }

  /// The node's extras that are lists of numbers, such as the outline that a part is ridden on.
  static std::map<std::string, std::vector<float>, std::less<>> numberLists(const tinygltf::Node& n) {
    // Extras that are not arrays, such as the single number lodBelow, are passed over. An array
    // with anything but numbers in it stops the import, and an empty array is kept as an empty
    // list.
    std::map<std::string, std::vector<float>, std::less<>> out;
    if (!n.extras.IsObject()) return out;
    for (const std::string& key : n.extras.Keys()) {
      const tinygltf::Value& list = n.extras.Get(key);
      if (!list.IsArray()) continue;
      std::vector<float> numbers;
      for (size_t i = 0; i < list.ArrayLen(); ++i) {
        if (!list.Get(static_cast<int>(i)).IsNumber())
          throw Broken{fmt::format("node {} has a {} that is not all numbers", n.name, key)};
        numbers.push_back(static_cast<float>(list.Get(static_cast<int>(i)).GetNumberAsDouble()));
      }
      out.emplace(key, std::move(numbers));
    }
    return out;
  }

  /// The node that a lighter version's node lightens: its name without ".lodN"; none for others.
  static std::optional<std::string> lightened(const std::string& name) {
    // The last ".lod" counts, and digits alone must follow it. "tree.lod1" gives "tree" and
    // "a.lod1.lod2" gives "a.lod1", while "tree.lod" and "tree.lod1b" are ordinary names.
    const size_t at = name.rfind(".lod");
    if (at == std::string::npos || at + 4 == name.size()) return std::nullopt;
    for (size_t i = at + 4; i < name.size(); ++i)
      if (!std::isdigit(static_cast<unsigned char>(name[i]))) return std::nullopt;
    return name.substr(0, at);
  }

  /// Gives each lighter version's mesh to the node it lightens, and takes its node out of the tree.
  void foldLighterVersions(Model& model) const {
    // Nodes are marked here and taken out after the loop, because index i has to match
    // gltf_.nodes[i] for the extras to be found.
    std::vector<bool> folded(model.nodes.size(), false);
    for (size_t i = 0; i < model.nodes.size(); ++i) {
      const ModelNode& lod = model.nodes[i];
      const std::optional<std::string> of = lightened(lod.name);
      if (!of) continue;
      const ModelNode* full = model.node(*of);
      if (!full || full->mesh < 0 || lod.mesh < 0)
        throw Broken{fmt::format("node {} lightens no mesh of a node {}", lod.name, *of)};
      // Its children would be left with a parent that is gone; removeNodes relies on there being
      // none.
      if (!lod.children.empty())
        throw Broken{fmt::format("node {} is a lighter mesh with children", lod.name)};
      // The two may use different skin objects, but with the same joints in the same order: the
      // lighter mesh's joint numbers have to mean the same bones in the full node's skin.
      const bool sameSkin =
          lod.skin == full->skin || (lod.skin >= 0 && full->skin >= 0 &&
                                     model.skins[static_cast<size_t>(lod.skin)].joints ==
                                         model.skins[static_cast<size_t>(full->skin)].joints);
      if (!sameSkin) throw Broken{fmt::format("node {} is not skinned to the bones of {}", lod.name, *of)};
      // A node without extras has none to look in: the reader's lookup takes only an object.
      const tinygltf::Value& extras = gltf_.nodes[i].extras;
      const tinygltf::Value none;
      const tinygltf::Value& below = extras.IsObject() ? extras.Get("lodBelow") : none;
      // A missing lodBelow comes back as an empty value, which is not a number, so it ends here
      // like a zero or negative one.
      if (!below.IsNumber() || below.GetNumberAsDouble() <= 0)
        throw Broken{fmt::format("node {} says no share of the view to be drawn below", lod.name)};
      // The versions are stored on the mesh, not the node, so other nodes that use the same mesh
      // get them too.
      std::vector<ModelMesh::Part>& parts = model.meshes[static_cast<size_t>(full->mesh)].parts;
      const std::vector<ModelMesh::Part>& lighter = model.meshes[static_cast<size_t>(lod.mesh)].parts;
      if (lighter.size() != parts.size())
        throw Broken{
            fmt::format("node {} has {} parts for {}'s {}", lod.name, lighter.size(), *of, parts.size())};
      // Just the mesh and its threshold cross over, not the lighter part's material or its node's
      // pose. Versions are added in node order; the digits in the name play no part.
      for (size_t p = 0; p < parts.size(); ++p)
        parts[p].lods.push_back({lighter[p].mesh, static_cast<float>(below.GetNumberAsDouble())});
      folded[i] = true;
    }
    removeNodes(model, folded);
  }

  /// Takes the marked nodes out, renumbering what points at the others.
  static void removeNodes(Model& model, const std::vector<bool>& removed) {
    // Maps old numbers to new ones, with -1 for a removed node. With node 1 of four taken out it
    // reads 0, -1, 1, 2, so a child list of {1, 3} becomes {2}.
    std::vector<int> renumbered(model.nodes.size(), -1);
    std::vector<ModelNode> kept;
    for (size_t i = 0; i < model.nodes.size(); ++i) {
      if (removed[i]) continue;
      renumbered[i] = static_cast<int>(kept.size());
      kept.push_back(std::move(model.nodes[i]));
    }
    const auto renumber = [&](std::vector<int>& indices) {
      std::vector<int> out;
      // The numbers are used as indices without a check, since run, readRoots and readSkin have
      // already kept them within the node table.
      for (int n : indices)
        if (renumbered[static_cast<size_t>(n)] >= 0) out.push_back(renumbered[static_cast<size_t>(n)]);
      indices = std::move(out);
    };
    for (ModelNode& n : kept) {
      // This cannot turn into -1: a node that is removed has no children, so the parent of a kept
      // node is kept as well.
      if (n.parent >= 0) n.parent = renumbered[static_cast<size_t>(n.parent)];
      renumber(n.children);
    }
    renumber(model.roots);
    for (ModelSkin& skin : model.skins) {
      // Looked for before renumbering, which would silently drop the joint and leave the names,
      // the matrices and the vertices' joint numbers out of step with the list.
      for (int joint : skin.joints)
        if (renumbered[static_cast<size_t>(joint)] < 0) throw Broken{"a lighter mesh's node is a joint"};
      renumber(skin.joints);
    }
    model.nodes = std::move(kept);
  }

  /// Column-major 4x4 floats, mirrored into the game's space.
  std::vector<mat4> readMatrices(const tinygltf::Accessor& a) const {
    // A missing view or buffer makes at() throw, as in readIndices.
    const tinygltf::BufferView& view = gltf_.bufferViews.at(static_cast<size_t>(a.bufferView));
    const tinygltf::Buffer& buffer = gltf_.buffers.at(static_cast<size_t>(view.buffer));
    const size_t size = 16 * sizeof(float);
    const size_t stride = view.byteStride ? view.byteStride : size;
    const size_t start = view.byteOffset + a.byteOffset;
    if (a.count > 0 && start + (a.count - 1) * stride + size > buffer.data.size())
      throw Broken{"inverse bind matrices reach past the end of their buffer"};
    std::vector<mat4> out(a.count);
    for (size_t i = 0; i < a.count; ++i) {
      float values[16];
      std::memcpy(values, buffer.data.data() + start + i * stride, size);
      mat4 m;
      for (int k = 0; k < 16; ++k) m[k / 4][k % 4] = values[k];
      // The same two-sided mirror as in nodePose, so that the mirrors cancel when a joint's matrix
      // is multiplied by its inverse bind matrix.
      out[i] = kMirror * m * kMirror;
    }
    return out;
  }

  const tinygltf::Model& gltf_;
  const std::string& path_;
  // Indexed by glTF texture number, not picture number; two textures may share a picture. Entries
  // may be null.
  std::vector<std::shared_ptr<Texture>> textures_;
  std::vector<std::shared_ptr<Material>> materials_;
};

/// tinygltf hands every picture, embedded or beside the file, to this; PNGs are decoded to RGBA.
bool decodePicture(tinygltf::Image* image, const int, std::string* error, std::string*, int, int,
                   const unsigned char* bytes, int size, void*) {
  std::string why;
  Image decoded = decodePng({bytes, static_cast<size_t>(size)}, why);
  // An empty picture stands for a failed decode. The reason is appended, since the text may
  // already hold others, and false tells tinygltf that the picture failed.
  if (decoded.empty()) {
    if (error) *error += fmt::format("picture {}: {}", image->name, why);
    return false;
  }
  image->width = decoded.size.x;
  image->height = decoded.size.y;
  // These fields describe the decoded pixels, and readTextures tests the component count and the
  // bits before it takes them.
  image->component = 4;
  image->bits = 8;
  image->pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
  image->image = std::move(decoded.pixels);
  return true;
}

}  // namespace

// Gives the model, or null with `error` set to a text that starts with the path. On success
// `error` is left as it was.
std::shared_ptr<Model> Model::load(const std::string& path, std::string& error) {
  if (!std::filesystem::exists(path)) {
    error = fmt::format("{}: no such file", path);
    return nullptr;
  }
  tinygltf::TinyGLTF loader;
  loader.SetImageLoader(decodePicture, nullptr);
  tinygltf::Model gltf;
  std::string why, warning;
  // The extension is compared exactly, in lower case; a file with any other is read as glTF's JSON
  // form.
  const bool binary = std::filesystem::path(path).extension() == ".glb";
  const bool ok = binary ? loader.LoadBinaryFromFile(&gltf, &why, &warning, path)
                         : loader.LoadASCIIFromFile(&gltf, &why, &warning, path);
  if (!ok) {
    error = fmt::format("{}: not a glTF model that can be read ({})", path,
                        why.empty() ? "no reason given" : why);
    return nullptr;
  }
  try {
    // The parsed file and the importer end with this function, so whatever the model keeps has to
    // be its own, as with the pixels copied into each texture.
    return Importer(gltf, path).run();
  } catch (const Broken& f) {
    error = fmt::format("{}: {}", path, f.what);
  } catch (const std::out_of_range&) {
    // Comes from the at() lookups in readIndices and readMatrices, which know no name to report.
    error = fmt::format("{}: an index points past the end of its table", path);
  }
  return nullptr;
}

}  // namespace eng
