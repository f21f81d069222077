// Placeholder world until the Bullet layer lands: bodies exist, nothing moves, rays hit nothing.
#include "engine/physics3d/physics3d.h"

namespace eng {

struct Rigidbody3D::Impl {};
struct Collider3D::Impl {};
struct Joint3D::Impl {};
struct Physics3D::World {};

Rigidbody3D::Rigidbody3D(Def def) : def_(def) {}
Rigidbody3D::~Rigidbody3D() = default;
void Rigidbody3D::onEnable() {}
void Rigidbody3D::onDisable() {}
vec3 Rigidbody3D::velocity() const { return vec3(0); }
void Rigidbody3D::setVelocity(vec3) {}
vec3 Rigidbody3D::angularVelocity() const { return vec3(0); }
void Rigidbody3D::setAngularVelocity(vec3) {}
void Rigidbody3D::addForce(vec3, ForceMode) {}
void Rigidbody3D::addRelativeForce(vec3, ForceMode) {}
void Rigidbody3D::addForceAt(vec3, vec3, ForceMode) {}
void Rigidbody3D::addTorque(vec3, ForceMode) {}
void Rigidbody3D::addRelativeTorque(vec3, ForceMode) {}
void Rigidbody3D::addExplosionForce(float, vec3, float, float, ForceMode) {}
void Rigidbody3D::setKinematic(bool k) { def_.kinematic = k; }
void Rigidbody3D::setUseGravity(bool on) { def_.useGravity = on; }
void Rigidbody3D::setFreeze(const Freeze& f) { def_.freeze = f; }
void Rigidbody3D::setMaxAngularVelocity(float r) { def_.maxAngularVelocity = r; }
void Rigidbody3D::setMass(float kg) { def_.mass = kg; }
void Rigidbody3D::setCentreOfMass(vec3) {}
vec3 Rigidbody3D::worldCentreOfMass() const { return vec3(0); }
void Rigidbody3D::sleep() {}
void Rigidbody3D::wakeUp() {}
bool Rigidbody3D::isSleeping() const { return false; }
vec3 Rigidbody3D::position() const { return vec3(0); }
quat Rigidbody3D::rotation() const { return quat(1, 0, 0, 0); }

Collider3D::Collider3D() = default;
Collider3D::~Collider3D() = default;
void Collider3D::onEnable() {}
void Collider3D::onDisable() {}
Rigidbody3D* Collider3D::attachedBody() const { return nullptr; }

Joint3D::Joint3D() = default;
Joint3D::~Joint3D() = default;
void Joint3D::onEnable() {}
void Joint3D::onDisable() {}

Physics3D::Physics3D() { rules_.fill(~0u); }
Physics3D::~Physics3D() = default;
void Physics3D::setGravity(vec3) {}
vec3 Physics3D::gravity() const { return vec3(0); }
void Physics3D::setSubsteps(int) {}
void Physics3D::setSolverIterations(int) {}
int Physics3D::defaultSolverIterations() const { return 6; }
void Physics3D::setLayerCollision(int, int, bool) {}
void Physics3D::nameLayer(int layer, std::string name) { layerNames_[layer & 31] = std::move(name); }
int Physics3D::layerNamed(std::string_view name) const {
  for (int i = 0; i < kLayers; ++i)
    if (layerNames_[i] == name) return i;
  return -1;
}
RayHit3D Physics3D::raycast(vec3, vec3, float, std::uint32_t, bool) const { return {}; }
void Physics3D::syncFromScene() {}
void Physics3D::step(float) {}
void Physics3D::deliverContacts() {}
void Physics3D::syncToScene(float) {}

}  // namespace eng
