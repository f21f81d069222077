// Models: a tree of named nodes with poses, meshes and skins, read from glTF binaries, and made
// into objects under a parent as often as needed.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/maths/pose.h"
#include "engine/render/mesh.h"
#include "engine/scene/ref.h"

namespace eng {

class Object;
struct Material;

struct ModelNode {
  std::string name;
  int parent = -1;  // index into Model::nodes, -1 at the top
  std::vector<int> children;
  Pose local;     // relative to the parent node
  int mesh = -1;  // index into Model::meshes
  int skin = -1;  // index into Model::skins
  /// The node's extras that are lists of numbers, by name (an outline's corners, x and y in turn).
  std::map<std::string, std::vector<float>, std::less<>> numbers;
};

/// A mesh of a model: one part for each material it is drawn with. A node named as another and
/// ".lod1" (".lod2", ...), whose extras hold {"lodBelow": share}, is no node of its own: its mesh's
/// parts are the lighter versions of the other's (see MeshLod).
struct ModelMesh {
  struct Part {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    std::vector<MeshLod> lods;
  };
  std::string name;
  std::vector<Part> parts;
};

struct ModelSkin {
  std::vector<int> joints;  // node indices, in the order the mesh's joint numbers count
  std::vector<std::string> jointNames;
  std::vector<mat4> inverseBindMatrices;
};

/// The objects that Model::instantiate made.
struct ModelInstance {
  std::vector<Ref<Object>> roots;  // the model's top nodes, children of the parent
  std::vector<Ref<Object>> nodes;  // every node's object, in the model's node order
  Object* find(std::string_view name) const;
};

/// Read in the game's space: left-handed, y up, so glTF's z is mirrored (positions, normals,
/// rotations and inverse bind matrices), triangles are wound the other way so that front faces
/// stay front, and vertex colours are turned from linear values to display values.
class Model {
 public:
  std::string path;
  std::vector<ModelNode> nodes;
  std::vector<int> roots;
  std::vector<ModelMesh> meshes;
  std::vector<ModelSkin> skins;

  /// A glTF binary (.glb) or text (.gltf) file; none, with `error` naming the file and the fault,
  /// when it is missing or broken.
  static std::shared_ptr<Model> load(const std::string& path, std::string& error);

  const ModelNode* node(std::string_view name) const;
  int triangleCount() const;
  /// Child objects of `parent` named as the nodes, posed as they are, with a mesh renderer (or a
  /// skinned one, its bones the joints' objects) wherever a node has a mesh.
  ModelInstance instantiate(Object& parent) const;
};

}  // namespace eng
