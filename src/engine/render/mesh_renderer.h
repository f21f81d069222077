// Mesh renderers: draw a mesh at their object's drawn pose, or skinned by a chain of bone objects.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/tinted.h"

namespace eng {

class Object;

class MeshRenderer : public Component, public Tinted {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material = nullptr);

  std::shared_ptr<Mesh> mesh;
  /// Lighter versions of the mesh, for when it is drawn small. A skinned one follows the same bones.
  std::vector<MeshLod> lods;

  /// What is drawn while the mesh spans `share` of the view's height: the lightest version whose
  /// `below` it falls under, else the mesh itself.
  const Mesh* meshFor(float share) const;

  /// The material that other renderers may share: changing it changes them all.
  const std::shared_ptr<Material>& sharedMaterial() const { return shared_; }
  /// Sets the shared material and drops this renderer's own copy, if it had one.
  void setSharedMaterial(std::shared_ptr<Material> material);
  /// This renderer's own material: a copy of the shared one, made on first use.
  Material& material();
  /// What is drawn: the own copy, else the shared material, else the standard one.
  const Material& drawnMaterial() const;

  /// The box that holds the mesh as it is drawn, in world space.
  virtual Bounds worldBounds() const;

  vec4 tint() const override { return drawnMaterial().colour; }
  void setTint(vec4 rgba) override { material().colour = rgba; }

 private:
  std::shared_ptr<Material> shared_;
  std::shared_ptr<Material> own_;
};

/// A mesh deformed by bone objects: each vertex follows up to four bones' drawn poses, weighted,
/// from the pose it was modelled in (undone by the inverse bind matrices).
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  std::vector<Ref<Object>> bones;
  std::vector<mat4> inverseBindMatrices;  // one a bone, from model space to the bone's space

  /// The matrices that skin the mesh: each bone's drawn world pose times its inverse bind. A bone
  /// that is gone holds its vertices to this renderer's object.
  void boneMatrices(std::vector<mat4>& out) const;
  Bounds worldBounds() const override;
};

}  // namespace eng
