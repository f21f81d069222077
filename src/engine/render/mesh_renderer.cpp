// Mesh renderers: their materials, bounds and bone matrices.
#include "engine/render/mesh_renderer.h"

#include "engine/scene/object.h"

namespace eng {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> material)
    : mesh(std::move(m)), shared_(std::move(material)) {}

const Mesh* MeshRenderer::meshFor(float share) const { return lighterVersion(mesh.get(), lods, share); }

void MeshRenderer::setSharedMaterial(std::shared_ptr<Material> material) {
  shared_ = std::move(material);
  // This destroys the own copy, so a reference taken earlier from material() must not be used
  // after this call.
  own_.reset();
}

Material& MeshRenderer::material() {
  // The copy is taken once; later edits to the shared material no longer reach this renderer.
  if (!own_) own_ = std::make_shared<Material>(shared_ ? *shared_ : Material::standard());
  return *own_;
}

const Material& MeshRenderer::drawnMaterial() const {
  if (own_) return *own_;
  if (shared_) return *shared_;
  return Material::standard();
}

namespace {
// Returned for a mesh without bounds, so that culling keeps it.
const Bounds kEverywhere{vec3(-1e30f), vec3(1e30f)};
}  // namespace

Bounds MeshRenderer::worldBounds() const {
  if (!mesh) return Bounds::none();
  if (mesh->bounds.empty()) return kEverywhere;
  return mesh->bounds.transformed(object().displayWorld().matrix());
}

void SkinnedMeshRenderer::boneMatrices(std::vector<mat4>& out) const {
  out.clear();
  const mat4 fallback = object().displayWorld().matrix();
  for (size_t i = 0; i < bones.size(); ++i) {
    const Object* bone = bones[i].get();
    const mat4 inverseBind = i < inverseBindMatrices.size() ? inverseBindMatrices[i] : mat4(1);
    // One matrix is pushed for every bone, even a lost one, because joints index this list by
    // position; skipping one would shift all the later bones.
    out.push_back(bone ? bone->displayWorld().matrix() * inverseBind : fallback);
  }
  // Without bones, joint 0 still finds a matrix, and the vertices that follow it stand rigidly at
  // the object.
  if (out.empty()) out.push_back(fallback);
}

Bounds SkinnedMeshRenderer::worldBounds() const {
  if (!mesh) return Bounds::none();
  if (mesh->bounds.empty()) return kEverywhere;
  // The bones carry the vertices, so the box goes round the bones, grown by the mesh's own size
  // (a limb reaches at most that far from its bone).
  std::vector<mat4> matrices;
  boneMatrices(matrices);
  // Half the box's diagonal: extents of (1, 2, 2) give a reach of 3.
  const float reach = glm::length(mesh->bounds.extents());
  Bounds box = Bounds::none();
  for (const mat4& m : matrices) box.include(vec3(m * vec4(mesh->bounds.centre(), 1)));
  for (const auto& bone : bones)
    if (const Object* b = bone.get()) box.include(b->displayWorld().position);
  return {box.min - reach, box.max + reach};
}

}  // namespace eng
