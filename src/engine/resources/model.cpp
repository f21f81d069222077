// Models: finding nodes, and building them into objects.
#include "engine/resources/model.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace eng {

// A destroyed object leaves an empty handle, which is passed over. Among equal names the first in
// the model's node order wins.
Object* ModelInstance::find(std::string_view name) const {
  for (const auto& ref : nodes)
    if (Object* o = ref.get(); o && o->name() == name) return o;
  return nullptr;
}

// The pointer leads into `nodes`, so it holds only while that vector is unchanged.
const ModelNode* Model::node(std::string_view name) const {
  for (const ModelNode& n : nodes)
    if (n.name == name) return &n;
  return nullptr;
}

// Counts a mesh once for each node that shows it: 100 triangles on three nodes give 300. Lighter
// versions are left out.
int Model::triangleCount() const {
  int count = 0;
  for (const ModelNode& n : nodes) {
    if (n.mesh < 0) continue;
    for (const ModelMesh::Part& part : meshes[static_cast<size_t>(n.mesh)].parts)
      count += part.mesh->triangleCount();
  }
  return count;
}

ModelInstance Model::instantiate(Object& parent) const {
  World& engine = parent.engine();
  ModelInstance instance;
  // Slots are filled by node index, so both lists keep the model's order whatever order the tree
  // is walked in.
  instance.nodes.resize(nodes.size());
  // The whole tree is composed before any of it is created, like any template.
  engine.beginComposition();
  std::vector<Object*> made(nodes.size(), nullptr);
  // A lambda cannot name itself, so it is handed in as `self` to recurse.
  const auto build = [&](auto& self, int index, Object& under) -> void {
    const ModelNode& n = nodes[static_cast<size_t>(index)];
    Object& o = under.addChild(n.name);
    o.setLocal(n.local, Move::Jump);
    made[static_cast<size_t>(index)] = &o;
    instance.nodes[static_cast<size_t>(index)] = Ref<Object>(o);
    for (int child : n.children) self(self, child, o);
  };
  for (int root : roots) {
    build(build, root, parent);
    instance.roots.emplace_back(made[static_cast<size_t>(root)]);
  }
  // Renderers wait for this second pass because a joint may have a higher index than the mesh's
  // node.
  for (size_t i = 0; i < nodes.size(); ++i) {
    const ModelNode& n = nodes[i];
    // A node that no root leads to has no object.
    if (n.mesh < 0 || !made[i]) continue;
    for (const ModelMesh::Part& part : meshes[static_cast<size_t>(n.mesh)].parts) {
      if (n.skin >= 0 && part.mesh->skinned()) {
        const ModelSkin& skin = skins[static_cast<size_t>(n.skin)];
        auto& r = made[i]->add<SkinnedMeshRenderer>();
        r.mesh = part.mesh;
        r.setSharedMaterial(part.material);
        // Bones keep the skin's joint order, which the inverse bind matrices share.
        for (int joint : skin.joints) r.bones.emplace_back(made[static_cast<size_t>(joint)]);
        r.inverseBindMatrices = skin.inverseBindMatrices;
        r.lods = part.lods;
      } else {
        made[i]->add<MeshRenderer>(part.mesh, part.material).lods = part.lods;
      }
    }
  }
  engine.endComposition();
  return instance;
}

}  // namespace eng
