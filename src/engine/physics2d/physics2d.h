// 2D physics in the xy plane: bodies, colliders and joints that follow the scene tree.
// Units: world units (metres), seconds, kilograms; angles in degrees, angular velocity in
// degrees per second (positive turns counter-clockwise, nose up for a bike riding to +x).
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/maths/pose.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class b2Body;
class b2Fixture;
class b2Joint;

namespace eng {

class Object;
class World;
class Collider2D;
class Rigidbody2D;

/// What a contact or trigger tells the components on either side.
struct Contact2D {
  /// For a contact, the other body's object; for a trigger, the other collider's object.
  Ref<Object> other;
  Ref<Collider2D> otherCollider;
  Ref<Collider2D> ownCollider;
  vec2 point{0};
  vec2 normal{0};  // from the own side toward the other
};

struct RayHit2D {
  Ref<Collider2D> collider;
  Ref<Object> object;  // the collider's object
  vec2 point{0};
  vec2 normal{0};
  float distance = 0;
  explicit operator bool() const { return static_cast<bool>(collider); }
};

enum class BodyType { Static, Kinematic, Dynamic };

class Rigidbody2D : public Component {
 public:
  struct Def {
    BodyType type = BodyType::Dynamic;
    float mass = 0;     // kg; 0 takes it from the colliders' area
    float inertia = 0;  // kg m^2 about the centre of mass; 0 takes it from the colliders
    float linearDrag = 0;
    float angularDrag = 0.05f;
    float gravityScale = 1;
    bool continuous = false;  // swept collision against fast tunnelling
    bool interpolate = true;  // drawn between steps
  };
  explicit Rigidbody2D(Def def);
  Rigidbody2D() : Rigidbody2D(Def{}) {}
  ~Rigidbody2D() override;

  vec2 position() const;
  float rotation() const;  // degrees
  vec2 velocity() const;
  void setVelocity(vec2 v);
  float angularVelocity() const;  // degrees per second
  void setAngularVelocity(float degreesPerSecond);
  /// A continuous force for this step, at the centre of mass or at a world point.
  void addForce(vec2 force);
  void addForceAt(vec2 force, vec2 worldPoint);
  void addTorque(float torque);
  void addImpulse(vec2 impulse);
  /// A body asleep is left out of the steps, still, until something touches it, a joint's awake
  /// neighbour pulls on it, or code moves or pushes it.
  bool isAwake() const;
  void sleep();
  BodyType type() const { return def_.type; }
  void setType(BodyType type);
  bool isKinematic() const { return def_.type == BodyType::Kinematic; }
  void setKinematic(bool kinematic) { setType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }
  float mass() const;
  /// The centre of mass in the body's own frame.
  void setCentreOfMass(vec2 local);
  vec2 worldCentreOfMass() const;
  /// Freezing the position holds the body still; clearing releases it.
  void freezePosition(bool frozen);
  void freezeRotation(bool frozen);
  void clearConstraints() {
    freezePosition(false);
    freezeRotation(false);
  }
  const Def& def() const { return def_; }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend class Physics2D;
  friend class Collider2D;
  friend class Joint2D;
  Def def_;
  b2Body* body_ = nullptr;
  std::optional<vec2> centreOfMass_;
  bool frozenPosition_ = false;
  // Kept for a body made later, which takes it at its making.
  bool frozenRotation_ = false;
  std::uint64_t serial_ = 0;  // from 1, in the order that bodies were made: the world's list's
  Pose previous_, current_;   // for drawing between steps
};

class Collider2D : public Component {
 public:
  struct Material {
    float friction = 0.4f;
    float bounciness = 0;
    float density = 1;
  };
  ~Collider2D() override;
  bool isTrigger = false;
  Material material;
  vec2 offset{0};
  void setTrigger(bool trigger);
  /// The body this collider belongs to: its own object's or the nearest ancestor's.
  Rigidbody2D* attachedBody() const { return body_.get(); }
  /// Whether the collider's solid area holds the world point.
  bool overlapsPoint(vec2 point) const;

 protected:
  void onEnable() override;
  void onDisable() override;
  struct Shape;
  virtual void shapes(const Pose& toBody, std::vector<Shape>& out) const = 0;

 private:
  friend class Physics2D;
  friend class Rigidbody2D;
  void build();
  void teardown();
  /// Makes its fixtures on `body`, its shapes placed there by `toBody`.
  void makeFixtures(b2Body& body, const Pose& toBody);
  /// Moves a collider of its own off the ground onto a body of its own, where it stood.
  void leaveGround();
  /// Whether it is a collider of its own, on no body's object.
  bool lone() const { return staticBody_ || ground_; }
  Ref<Rigidbody2D> body_;
  /// A collider of its own stands on the world's ground, the static body that all of them share,
  /// until it first travels; then on one of its own. Box2D walks every body of its world several
  /// times a step, and a track holds hundreds of triggers and solids that never move.
  b2Body* staticBody_ = nullptr;
  b2Body* ground_ = nullptr;
  // The place and scale that its fixtures on the ground were made for.
  vec2 groundAt_{0};
  float groundAngle_ = 0;  // radians
  vec3 groundScale_{1};
  bool staticTravels_ = false;
  bool listed_ = false;       // on the world's list of colliders
  std::uint64_t serial_ = 0;  // from 1, in the order of the world's list of colliders
  std::vector<b2Fixture*> fixtures_;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;

 protected:
  void shapes(const Pose& toBody, std::vector<Shape>& out) const override;
};

class BoxCollider2D : public Collider2D {
 public:
  vec2 size{1, 1};

 protected:
  void shapes(const Pose& toBody, std::vector<Shape>& out) const override;
};

/// A convex outline; longer outlines are split into fans of up to eight points.
class PolygonCollider2D : public Collider2D {
 public:
  std::vector<vec2> points;

 protected:
  void shapes(const Pose& toBody, std::vector<Shape>& out) const override;
};

/// A chain of edges, one-sided: solid on the right of its direction. Ground runs right to left
/// along its top, so it is solid below. A loop closes the outline and gives it an inside.
class ChainCollider2D : public Collider2D {
 public:
  std::vector<vec2> points;
  bool loop = true;

 protected:
  void shapes(const Pose& toBody, std::vector<Shape>& out) const override;
};

/// Holds a connected body to this object's body.
class Joint2D : public Component {
 public:
  ~Joint2D() override;
  Ref<Rigidbody2D> connectedBody;
  vec2 anchor{0};           // on this body, in its frame
  vec2 connectedAnchor{0};  // on the connected body, in its frame

 protected:
  void onEnable() override;
  void onDisable() override;
  virtual b2Joint* make(b2Body* a, b2Body* b) = 0;
  b2Joint* joint_ = nullptr;

 private:
  friend class Physics2D;
  friend class Rigidbody2D;
  friend class WheelJoint2D;
  void build();
  void teardown();
  bool listed_ = false;  // on the world's list of joints
};

/// A wheel on a sprung slider: the suspension runs along an axis at `angle` in this body's frame.
class WheelJoint2D : public Joint2D {
 public:
  struct Suspension {
    float angle = 90;         // degrees in the body's frame
    float stiffness = 12300;  // N/m
    float damping = 1100;     // N s/m
    float lower = -0.05f;     // m of travel along the axis
    float upper = 0.25f;
  };
  Suspension suspension() const { return suspension_; }
  void setSuspension(const Suspension& s);
  float translation() const;

 protected:
  b2Joint* make(b2Body* a, b2Body* b) override;

 private:
  Suspension suspension_;
};

class HingeJoint2D : public Joint2D {
 public:
  bool useLimits = false;
  float lowerAngle = 0, upperAngle = 0;  // degrees

 protected:
  b2Joint* make(b2Body* a, b2Body* b) override;
};

/// The 2D world of the engine: gravity, layer rules, ray casts, the step and its contacts.
class Physics2D {
 public:
  static constexpr int kLayers = 32;
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;

  Physics2D();
  ~Physics2D();
  void setGravity(vec2 g);
  vec2 gravity() const;
  void setLayerCollision(int a, int b, bool collide);
  bool layersCollide(int a, int b) const { return (rules_[a] >> b) & 1u; }

  /// The first solid collider along the ray; one that holds the origin is hit there. Triggers are
  /// never hit. `layerMask` selects the colliders' object layers. Out of reach of every dynamic
  /// body, one that goes on moving may be found where it stood up to four seconds before.
  RayHit2D raycast(vec2 origin, vec2 direction, float distance, std::uint32_t layerMask = ~0u) const;

  // The engine's side.
  void syncFromScene(eng::World& scene);  // bodies follow objects that code moved
  void step(float dt);
  void deliverContacts();
  void syncToScene(float alpha);  // objects follow bodies; drawn poses between steps
  void flush() const;             // makes the bodies, fixtures and joints that wait

  // Components' side.
  void enlist(Rigidbody2D& b);
  void enlist(Collider2D& c);
  void enlist(Joint2D& j);
  struct World;

 private:
  friend class Rigidbody2D;
  friend class Collider2D;
  friend class Joint2D;
  std::unique_ptr<World> world_;
  std::array<std::uint32_t, kLayers> rules_;
};

}  // namespace eng
