// 3D physics: rigid bodies, colliders and joints that follow the scene tree, with layer rules,
// filtered rays and contacts delivered after the step. Units: metres, seconds, kilograms;
// angles in degrees, angular velocity in radians per second (as the 3D bikes' formulas use).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/maths/pose.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace eng {

class Object;
class World;
class Collider3D;
class Rigidbody3D;

struct Contact3D {
  /// For a contact, the other body's object; for a trigger, the other collider's object.
  Ref<Object> other;
  Ref<Collider3D> otherCollider;
  Ref<Collider3D> ownCollider;
  vec3 point{0};
  vec3 normal{0};  // from the other side toward this one
  /// The other side's velocity minus this one's at the point, as they met (before the solver).
  vec3 relativeVelocity{0};
};

struct RayHit3D {
  Ref<Collider3D> collider;
  Ref<Object> object;  // the collider's object
  Ref<Rigidbody3D> body;
  vec3 point{0};
  vec3 normal{0};
  float distance = 0;
  explicit operator bool() const { return static_cast<bool>(collider); }
};

enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

/// Axes that a body may not move along or turn about.
struct Freeze {
  bool px = false, py = false, pz = false;
  bool rx = false, ry = false, rz = false;
};

/// A rigid body on its object. Colliders on the object and below it (down to the next body) make
/// its shape; its mass is shared among them by volume. The body follows its object when code
/// moves it, and the object follows the body after each step.
class Rigidbody3D : public Component {
 public:
  struct Def {
    float mass = 1;        // kg
    vec3 inertiaScale{1};  // multiplies the inertia that the colliders give
    float linearDrag = 0;  // 1/s: each substep keeps 1 / (1 + drag dt) of the velocity
    float angularDrag = 0.05f;
    bool kinematic = false;  // moves only where code puts its object, with the matching velocity
    bool useGravity = true;
    bool continuous = false;       // swept-sphere collision for fast, thin things
    float maxAngularVelocity = 7;  // rad/s
    Freeze freeze;                 // world axes
    bool interpolate = true;
  };
  explicit Rigidbody3D(Def def);
  Rigidbody3D() : Rigidbody3D(Def{}) {}
  ~Rigidbody3D() override;

  vec3 velocity() const;     // m/s
  void setVelocity(vec3 v);  // ignored on a kinematic body, as forces are
  vec3 angularVelocity() const;
  void setAngularVelocity(vec3 radiansPerSecond);
  /// A Force lasts through every substep of this step; the other modes act at once. Impulse is in
  /// N s, VelocityChange in m/s, Acceleration in m/s^2 (torques likewise, with rad/s and rad/s^2).
  void addForce(vec3 force, ForceMode mode = ForceMode::Force);
  void addRelativeForce(vec3 localForce, ForceMode mode = ForceMode::Force);
  void addForceAt(vec3 force, vec3 worldPoint, ForceMode mode = ForceMode::Force);
  void addTorque(vec3 torque, ForceMode mode = ForceMode::Force);
  void addRelativeTorque(vec3 localTorque, ForceMode mode = ForceMode::Force);
  /// Pushes the body away from `centre`, weaker with distance, lifted by `upwards` below it.
  void addExplosionForce(float strength, vec3 centre, float radius, float upwards = 0,
                         ForceMode mode = ForceMode::Force);
  bool isKinematic() const { return def_.kinematic; }
  void setKinematic(bool kinematic);
  void setUseGravity(bool on);
  void setFreeze(const Freeze& f);
  const Freeze& freeze() const { return def_.freeze; }
  void setMaxAngularVelocity(float radiansPerSecond);
  float mass() const { return def_.mass; }
  void setMass(float kg);
  /// The centre of mass in the object's frame; by default the colliders' centre of volume.
  void setCentreOfMass(vec3 local);
  vec3 worldCentreOfMass() const;
  /// Multiplies the inertia that the colliders give, about the object's axes.
  void setInertiaScale(vec3 scale);
  void sleep();
  void wakeUp();
  bool isSleeping() const;
  vec3 position() const;
  quat rotation() const;
  const Def& def() const { return def_; }

  struct Impl;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend class Physics3D;
  Def def_;
  std::unique_ptr<Impl> impl_;
};

/// A shape on an object. It belongs to the body of its object or of the nearest ancestor; without
/// one it stands alone as static scenery, which turns kinematic once code makes it travel.
/// Layer rules and rays read each collider's own object layer.
class Collider3D : public Component {
 public:
  ~Collider3D() override;
  bool isTrigger = false;
  float friction = 0.6f;
  float bounciness = 0;
  vec3 centre{0};  // in the object's frame
  Rigidbody3D* attachedBody() const;
  struct Impl;

 protected:
  Collider3D();
  void onEnable() override;
  void onDisable() override;

 private:
  friend class Physics3D;
  std::unique_ptr<Impl> impl_;
};

class BoxCollider3D : public Collider3D {
 public:
  vec3 size{1};
};

class SphereCollider3D : public Collider3D {
 public:
  float radius = 0.5f;
};

class CapsuleCollider3D : public Collider3D {
 public:
  float radius = 0.5f;
  float height = 2;  // end to end, caps included
  int axis = 1;      // 0 x, 1 y, 2 z
};

/// Triangles in the object's frame. A ball's contact with a mesh takes its point and depth from
/// the face it touches, so inner edges do not kick a wheel that rolls over them. On a dynamic
/// body a mesh that is not convex stands in as its convex hull.
class MeshCollider3D : public Collider3D {
 public:
  std::vector<vec3> vertices;
  std::vector<std::uint32_t> indices;
  bool convex = false;
};

/// Joins the body of this object or of its nearest ancestor to `connectedBody`, or to the world,
/// as they stand when it is made. A joint on a child of its body comes off with that child.
class Joint3D : public Component {
 public:
  ~Joint3D() override;
  Ref<Rigidbody3D> connectedBody;  // empty: held to the world
  vec3 anchor{0};                  // in this joint's object's frame
  vec3 axis{1, 0, 0};              // in this joint's object's frame
  bool enableCollision = false;
  struct Impl;

 protected:
  Joint3D();
  void onEnable() override;
  void onDisable() override;
  std::unique_ptr<Impl> impl_;

 private:
  friend class Physics3D;
};

/// A hinge about `axis`, optionally limited, with friction that brakes it. Angles are this body's
/// turn about the axis relative to the connected one, in the sense of euler() and angleAxis.
class HingeJoint3D : public Joint3D {
 public:
  bool useLimits = false;
  float lowerAngle = 0, upperAngle = 0;  // degrees
  float friction = 0;                    // N m of braking torque
  float angle() const;                   // degrees
};

/// A ball joint with a cone of swing about `axis` and a limited twist about it.
class ConeTwistJoint3D : public Joint3D {
 public:
  float swing1 = 45, swing2 = 45, twist = 30;  // degrees
};

/// A slider along `axis` with a spring toward zero travel; travel is this body's displacement along
/// the axis from where it was made, relative to the connected one.
class SliderJoint3D : public Joint3D {
 public:
  float lower = -0.05f, upper = 0.25f;  // m of travel
  float stiffness = 0;                  // N/m
  float damping = 0;                    // N s/m
  float translation() const;            // m
};

class FixedJoint3D : public Joint3D {};

class Physics3D {
 public:
  static constexpr int kLayers = 32;
  static constexpr int kFormulaIterations = 6;
  static constexpr float kLongestRay = 10000;  // m; longer rays are cut here, for precision

  Physics3D();
  ~Physics3D();
  void setGravity(vec3 g);
  vec3 gravity() const;
  /// Substeps of each physics step while a free body is awake; without one a step is one substep.
  void setSubsteps(int substeps);
  int substeps() const;
  void setSolverIterations(int iterations);
  int solverIterations() const;
  /// The solver's iteration count as the 3D bikes' formulas read it: 6, whatever the solver uses.
  int defaultSolverIterations() const { return kFormulaIterations; }
  void setLayerCollision(int a, int b, bool collide);
  bool layersCollide(int a, int b) const { return (rules_[a & 31] >> (b & 31)) & 1u; }
  /// Names of layers, so that content can say "Motorcycle" and "Ragdoll".
  void nameLayer(int layer, std::string name);
  int layerNamed(std::string_view name) const;

  /// The nearest collider along the ray on the given layers; triggers only when asked.
  RayHit3D raycast(vec3 origin, vec3 direction, float distance = 1e9f, std::uint32_t layerMask = ~0u,
                   bool hitTriggers = false) const;

  // The engine's side.
  void syncFromScene(eng::World& scene);
  void step(float dt);
  void deliverContacts();
  void syncToScene(float alpha);
  void flush() const;  // makes the bodies, colliders and joints that wait

  struct World;

 private:
  friend class Rigidbody3D;
  friend class Collider3D;
  friend class Joint3D;
  std::unique_ptr<World> world_;
  std::array<std::uint32_t, kLayers> rules_;
  std::array<std::string, kLayers> layerNames_;
};

}  // namespace eng
