// The 3D world on Bullet: bodies that follow the tree, substeps that keep a step's forces, swept
// spheres against tunnelling, mesh contacts taken from their faces, and contacts after the step.
#include "engine/physics3d/physics3d.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <LinearMath/btTransformUtil.h>
#include <btBulletDynamicsCommon.h>
#include <glm/gtc/constants.hpp>
#include <spdlog/spdlog.h>

#include "engine/scene/contact_relay.h"
#include "engine/scene/object.h"
#include "engine/scene/roles_by_class.h"
#include "engine/scene/world.h"

namespace eng {
namespace {

constexpr float kContactOffset = 0.01f;            // m; solids this close count as touching
constexpr float kHullMargin = 0.01f;               // m; Bullet's default of 4 cm would swell small hulls
constexpr float kSweptSphereShare = 0.8f;          // of a body's inner radius, so grazing is no hit
constexpr float kSweepThresholdShare = 0.5f;       // of the inner radius moved in a substep
constexpr float kAllowedSweepPenetration = 0.04f;  // m
constexpr float kSleepLinear = 0.1f;               // m/s
constexpr float kSleepAngular = 0.1f;              // rad/s
constexpr float kFaceCureCosine = 0.5f;            // cos 60°: contacts further off the face are true edges
constexpr float kLoneInertiaRadius = 0.5f;         // m; a body without solids turns like a ball this size
constexpr int kDefaultSolverIterations = 10;
constexpr float kLeastMass = 1e-3f;  // kg; Bullet takes a massless body for scenery
constexpr float kSameScale = 1e-5f;  // a lone collider scaled by less keeps its shape
// A travelling collider that code has moved by less than this since it last went stays put: a
// chain's links creep by fractions of a millimetre every step, and following them costs Bullet a
// wake-up and fresh bounds each time for nothing that can be seen or felt.
constexpr float kStillDistance = 1e-3f;    // m
constexpr float kStillCosine = 1 - 1e-7f;  // |dot| of the turns; about 0.05 degrees

btVector3 toBt(vec3 v) { return {v.x, v.y, v.z}; }
vec3 fromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion toBt(quat q) { return {q.x, q.y, q.z, q.w}; }
quat fromBt(const btQuaternion& q) { return quat(q.w(), q.x(), q.y(), q.z()); }

/// Bullet keeps rotations as matrices; the quaternion it gives back may have either sign. Keep the
/// sign of the rotation that the object had, so that what comes back is what went in.
quat sameSign(quat q, quat like) { return glm::dot(q, like) < 0 ? -q : q; }

bool nearlyIdentity(const btTransform& t) {
  const btQuaternion q = t.getRotation();
  return t.getOrigin().length2() < 1e-12f && std::abs(std::abs(q.w()) - 1) < 1e-6f;
}

/// A mesh's triangles and the tree built over them, which is the costly part of a mesh collider.
struct MeshShape {
  std::vector<btScalar> vertices;
  std::vector<int> indices;
  int layer = 0;
  std::unique_ptr<btTriangleIndexVertexArray> mesh;
  std::unique_ptr<btBvhTriangleMeshShape> shape;
};

/// The mesh shapes of colliders that stand alone, shared by every such collider of the same
/// triangles, scale and layer: an editor holds hundreds of copies of the same few pieces.
class MeshShapes {
 public:
  std::shared_ptr<MeshShape> find(const std::vector<btScalar>& vertices, const std::vector<int>& indices,
                                  int layer) {
    auto& bucket = shapes_[key(vertices, indices, layer)];
    std::erase_if(bucket, [](const std::weak_ptr<MeshShape>& w) { return w.expired(); });
    for (const auto& weak : bucket)
      if (auto shape = weak.lock();
          shape->layer == layer && shape->vertices == vertices && shape->indices == indices)
        return shape;
    return nullptr;
  }
  void keep(const std::shared_ptr<MeshShape>& shape) {
    shapes_[key(shape->vertices, shape->indices, shape->layer)].push_back(shape);
  }

 private:
  static std::size_t key(const std::vector<btScalar>& vertices, const std::vector<int>& indices, int layer) {
    std::size_t h = std::hash<int>()(layer) ^ (vertices.size() * 31 + indices.size());
    for (btScalar v : vertices) h = h * 1099511628211ull ^ std::hash<btScalar>()(v);
    for (int i : indices) h = h * 1099511628211ull ^ static_cast<std::size_t>(i);
    return h;
  }
  std::unordered_map<std::size_t, std::vector<std::weak_ptr<MeshShape>>> shapes_;
};

/// A shape built from a collider, in the frame of its body or of its own collision object.
struct Part {
  std::vector<btScalar> vertices;
  std::vector<int> indices;
  std::unique_ptr<btTriangleIndexVertexArray> mesh;
  std::shared_ptr<btCollisionShape> shape;  // of its own, or a share of a MeshShape
  btTransform local = btTransform::getIdentity();
  vec3 centre{0};  // of its volume, in the frame
  float volume = 0;
  float innerRadius = 0;  // the largest sphere about the centre that it surely holds
};

/// What a collision object stands for: a body with its colliders, or one collider of its own.
struct Owner {
  Rigidbody3D* body = nullptr;            // the body it is or belongs to
  Collider3D* collider = nullptr;         // set when the object is one collider
  std::vector<Ref<Collider3D>> children;  // a body's solids, by compound child index
  bool direct = false;                    // a body whose one solid is its whole shape
  std::uint32_t layers = 0;               // the layers of its colliders, as bits
  bool moving = false;
  bool dynamic = false;
  bool trigger = false;
};

Owner* ownerOf(const btCollisionObject* o) { return o ? static_cast<Owner*>(o->getUserPointer()) : nullptr; }

Collider3D* colliderOf(const Owner* owner, int index) {
  if (!owner) return nullptr;
  if (owner->collider) return owner->collider;
  if (owner->children.empty()) return nullptr;
  if (owner->direct || index < 0 || index >= static_cast<int>(owner->children.size()))
    return owner->children.front().get();
  return owner->children[index].get();
}

}  // namespace

// ----- The shapes of colliders

struct Rigidbody3D::Impl {
  bool listed = false, pending = false;  // on the world's list of bodies, and on its pending one
  std::uint64_t serial = 0;              // from 1, in the order of that list
  std::unique_ptr<btRigidBody> body;
  std::vector<Part> parts;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btEmptyShape> empty;
  Owner owner;
  vec3 com{0};  // in the object's unscaled frame
  std::optional<vec3> comSet;
  bool inWorld = false;
  bool travelling = false;
  btTransform travelFrom, travelTo;
  btVector3 travelLinear{0, 0, 0}, travelAngular{0, 0, 0};
  Pose previous, current;  // for drawing between steps
};

struct Collider3D::Impl {
  bool listed = false, pending = false;  // on the world's list of colliders, and on its pending one
  std::uint64_t serial = 0;
  Ref<Rigidbody3D> body;
  Pose toBody;  // in the body object's unscaled frame, scale included
  int builtLayer = 0;
  Part part;           // the shape of a trigger or a lone collider
  vec3 builtScale{1};  // the object's world scale that a lone collider's shape was made for
  std::unique_ptr<btCollisionObject> object;
  Owner owner;
  btTransform offset = btTransform::getIdentity();  // a trigger's pose in its body's frame
  bool inWorld = false;
  bool travels = false;  // a lone solid that code moves: kinematic from then on
  bool travelling = false;
  bool onBodyTriggers = false;  // on the world's list of triggers that ride on bodies
  btTransform travelFrom, travelTo;
  btVector3 travelLinear{0, 0, 0}, travelAngular{0, 0, 0};
};

struct Joint3D::Impl {
  bool listed = false, pending = false;  // on the world's list of joints, and on its pending one
  std::unique_ptr<btTypedConstraint> constraint;
  Ref<Rigidbody3D> own, other;
};

namespace {

Part makePart(const Collider3D& c, const Pose& toFrame, bool concaveAllowed, Physics3D& physics,
              MeshShapes* shared = nullptr) {
  Part p;
  const vec3 s = glm::abs(toFrame.scale);
  p.local = btTransform(toBt(toFrame.rotation), toBt(toFrame.apply(c.centre)));
  p.centre = toFrame.apply(c.centre);
  if (const auto* box = dynamic_cast<const BoxCollider3D*>(&c)) {
    const vec3 half = glm::abs(box->size) * s * 0.5f;
    p.shape = std::make_unique<btBoxShape>(toBt(half));
    p.volume = 8 * half.x * half.y * half.z;
    p.innerRadius = std::min({half.x, half.y, half.z});
  } else if (const auto* sphere = dynamic_cast<const SphereCollider3D*>(&c)) {
    const float r = sphere->radius * std::max({s.x, s.y, s.z});
    p.shape = std::make_unique<btSphereShape>(r);
    p.volume = 4.0f / 3.0f * glm::pi<float>() * r * r * r;
    p.innerRadius = r;
  } else if (const auto* capsule = dynamic_cast<const CapsuleCollider3D*>(&c)) {
    const int a = std::clamp(capsule->axis, 0, 2);
    const float across = std::max(s[(a + 1) % 3], s[(a + 2) % 3]);
    const float r = capsule->radius * across;
    const float length = std::max(0.0f, capsule->height * s[a] - 2 * r);
    if (a == 0) p.shape = std::make_unique<btCapsuleShapeX>(r, length);
    if (a == 1) p.shape = std::make_unique<btCapsuleShape>(r, length);
    if (a == 2) p.shape = std::make_unique<btCapsuleShapeZ>(r, length);
    p.volume = glm::pi<float>() * r * r * (length + 4.0f / 3.0f * r);
    p.innerRadius = r;
  } else if (const auto* mesh = dynamic_cast<const MeshCollider3D*>(&c)) {
    // Meshes are baked into the frame whole, so their shape needs no transform of its own.
    p.local = btTransform::getIdentity();
    vec3 lo(1e30f), hi(-1e30f);
    for (vec3 v : mesh->vertices) {
      const vec3 w = toFrame.apply(v + c.centre);
      lo = glm::min(lo, w);
      hi = glm::max(hi, w);
      p.vertices.insert(p.vertices.end(), {w.x, w.y, w.z});
    }
    if (mesh->vertices.empty()) return p;
    p.centre = (lo + hi) * 0.5f;
    const vec3 half = (hi - lo) * 0.5f;
    const bool concave = !mesh->convex && concaveAllowed;
    if (!mesh->convex && !concaveAllowed)
      spdlog::warn("mesh collider on '{}' moves with a dynamic body: its convex hull stands in",
                   c.object().name());
    if (concave) {
      const size_t triangles = mesh->indices.size() / 3;
      for (size_t i = 0; i < triangles * 3; ++i) {
        const std::uint32_t index = mesh->indices[i];
        if (index >= mesh->vertices.size()) {
          spdlog::error("mesh collider on '{}' has index {} past its {} vertices", c.object().name(), index,
                        mesh->vertices.size());
          return Part{};
        }
        p.indices.push_back(static_cast<int>(index));
      }
      if (triangles == 0) return Part{};
      const int layer = c.object().layer() & 31;
      std::shared_ptr<MeshShape> made = shared ? shared->find(p.vertices, p.indices, layer) : nullptr;
      if (!made) {
        made = std::make_shared<MeshShape>();
        made->vertices = std::move(p.vertices);
        made->indices = std::move(p.indices);
        made->layer = layer;
        made->mesh = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(triangles), made->indices.data(), 3 * sizeof(int),
            static_cast<int>(mesh->vertices.size()), made->vertices.data(), 3 * sizeof(btScalar));
        made->shape = std::make_unique<btBvhTriangleMeshShape>(made->mesh.get(), true);
        made->shape->setUserPointer(&physics);
        made->shape->setUserIndex(layer);
        if (shared) shared->keep(made);
      }
      p.vertices.clear();
      p.indices.clear();
      p.shape = std::shared_ptr<btCollisionShape>(made, made->shape.get());
      return p;
    } else {
      auto hull = std::make_unique<btConvexHullShape>(
          p.vertices.data(), static_cast<int>(mesh->vertices.size()), 3 * sizeof(btScalar));
      hull->setMargin(kHullMargin);
      hull->optimizeConvexHull();
      p.shape = std::move(hull);
      p.volume = 8 * half.x * half.y * half.z;
      p.innerRadius = 0.5f * std::min({half.x, half.y, half.z});
    }
  }
  if (p.shape) {
    // Each leaf carries its layer and its world's rules, for the filter between compound children.
    p.shape->setUserPointer(&physics);
    p.shape->setUserIndex(c.object().layer() & 31);
  }
  return p;
}

bool childLayersMeet(const btCollisionShape* a, const btCollisionShape* b) {
  if (a->getUserIndex() < 0 || b->getUserIndex() < 0 || !a->getUserPointer()) return true;
  const auto* physics = static_cast<const Physics3D*>(a->getUserPointer());
  return physics->layersCollide(a->getUserIndex(), b->getUserIndex());
}

/// A collision object's leaf shape for a contact, and where that shape stands.
struct Leaf {
  const btCollisionShape* shape = nullptr;
  btTransform world;
};

Leaf leafOf(const btCollisionObject* o, int index) {
  const btCollisionShape* s = o->getCollisionShape();
  if (!s->isCompound()) return {s, o->getWorldTransform()};
  const auto* compound = static_cast<const btCompoundShape*>(s);
  if (index < 0 || index >= compound->getNumChildShapes()) return {};
  return {compound->getChildShape(index), o->getWorldTransform() * compound->getChildTransform(index)};
}

/// The point of a sphere or capsule that faces `toward`, near `near`; false for other shapes.
bool roundSurfacePoint(const Leaf& leaf, const btVector3& toward, const btVector3& near, btVector3& out) {
  if (!leaf.shape) return false;
  const btVector3& centre = leaf.world.getOrigin();
  if (leaf.shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
    out = centre + toward * static_cast<const btSphereShape*>(leaf.shape)->getRadius();
    return true;
  }
  if (leaf.shape->getShapeType() != CAPSULE_SHAPE_PROXYTYPE) return false;
  const auto* capsule = static_cast<const btCapsuleShape*>(leaf.shape);
  const btVector3 axis = leaf.world.getBasis().getColumn(capsule->getUpAxis());
  const btScalar along =
      btClamped((near - centre).dot(axis), -capsule->getHalfHeight(), capsule->getHalfHeight());
  out = centre + axis * along + toward * capsule->getRadius();
  return true;
}

/// Friction and bounce of each pair of colliders (Box2D's mix, as in 2D), and the cure for
/// meshes' inner edges: a ball's contact with a triangle takes its normal, point and depth from
/// the triangle's face, so a wheel rolling over the seam between two faces is not kicked by the
/// edge. Other shapes keep Bullet's contacts: a capsule lying across faces of a curved mesh, each
/// pushing along its own normal, creeps and never sleeps.
bool onContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                    const btCollisionObjectWrapper* w1, int, int index1) {
  const Collider3D* c0 = colliderOf(ownerOf(w0->getCollisionObject()), index0);
  const Collider3D* c1 = colliderOf(ownerOf(w1->getCollisionObject()), index1);
  if (c0 && c1) {
    cp.m_combinedFriction = std::sqrt(std::max(0.0f, c0->friction * c1->friction));
    cp.m_combinedRestitution = std::max(c0->bounciness, c1->bounciness);
  }

  const bool triangle0 = w0->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE;
  const bool triangle1 = w1->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE;
  if (triangle0 == triangle1) return true;
  const btCollisionObjectWrapper* tri = triangle1 ? w1 : w0;
  const btCollisionObjectWrapper* other = triangle1 ? w0 : w1;
  if (other->getCollisionShape()->getShapeType() != SPHERE_SHAPE_PROXYTYPE) return true;
  const auto* shape = static_cast<const btTriangleShape*>(tri->getCollisionShape());
  const btTransform& tt = tri->getWorldTransform();
  const btVector3 v0 = tt(shape->m_vertices1[0]);
  btVector3 n = (tt(shape->m_vertices1[1]) - v0).cross(tt(shape->m_vertices1[2]) - v0);
  if (n.length2() < 1e-12f) return true;
  n.normalize();
  // Bullet's normal points from body 1 toward body 0; turn the face toward the other shape.
  const btVector3 towardOther = triangle1 ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
  if (n.dot(towardOther) < 0) n = -n;
  if (n.dot(towardOther) < kFaceCureCosine) return true;  // a real edge, such as a ledge's rim

  btVector3 deepest = triangle1 ? cp.m_positionWorldOnA : cp.m_positionWorldOnB;
  // A ball touches the face at its lowest point along the face's normal.
  roundSurfacePoint(Leaf{other->getCollisionShape(), other->getWorldTransform()}, -n, deepest, deepest);
  // Never deeper than Bullet found: the face's plane runs on past the triangle.
  const btScalar depth = std::max(n.dot(deepest - v0), cp.getDistance());
  const btVector3 onFace = deepest - n * depth;
  const btTransform& t0 = w0->getCollisionObject()->getWorldTransform();
  const btTransform& t1 = w1->getCollisionObject()->getWorldTransform();
  if (triangle1) {
    cp.m_positionWorldOnA = deepest;
    cp.m_positionWorldOnB = onFace;
    cp.m_normalWorldOnB = n;
  } else {
    cp.m_positionWorldOnA = onFace;
    cp.m_positionWorldOnB = deepest;
    cp.m_normalWorldOnB = -n;
  }
  cp.m_localPointA = t0.invXform(cp.m_positionWorldOnA);
  cp.m_localPointB = t1.invXform(cp.m_positionWorldOnB);
  cp.m_distance1 = depth;
  return true;
}

/// Contact points stay on a body as it turns, so on a rolling sphere or capsule they climb its
/// side and the ground's push there spins it further: a lying capsule would roll ever faster.
/// Round shapes take their points back to the side that faces the other shape.
void keepRoundContactsBelow(btPersistentManifold& m) {
  const btCollisionObject* a = m.getBody0();
  const btCollisionObject* b = m.getBody1();
  for (int k = 0; k < m.getNumContacts(); ++k) {
    btManifoldPoint& p = m.getContactPoint(k);
    btVector3 at;
    bool moved = false;
    if (roundSurfacePoint(leafOf(a, p.m_index0), -p.m_normalWorldOnB, p.m_positionWorldOnA, at)) {
      p.m_positionWorldOnA = at;
      p.m_localPointA = a->getWorldTransform().invXform(at);
      moved = true;
    }
    if (roundSurfacePoint(leafOf(b, p.m_index1), p.m_normalWorldOnB, p.m_positionWorldOnB, at)) {
      p.m_positionWorldOnB = at;
      p.m_localPointB = b->getWorldTransform().invXform(at);
      moved = true;
    }
    if (moved) p.m_distance1 = (p.m_positionWorldOnA - p.m_positionWorldOnB).dot(p.m_normalWorldOnB);
  }
}

/// The swept sphere of a fast body: the nearest solid in its way that it moves into.
struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
  SweepCallback(btRigidBody* me, const btVector3& from, const btVector3& to, btOverlappingPairCache* pairs,
                btDispatcher* dispatcher)
      : ClosestConvexResultCallback(from, to), me(me), pairs(pairs), dispatcher(dispatcher) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* other = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (other == me || !other->hasContactResponse()) return false;
    if (!pairs->needsBroadphaseCollision(proxy, me->getBroadphaseHandle())) return false;
    return dispatcher->needsCollision(me, other) && dispatcher->needsResponse(me, other);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
    const btVector3 normal =
        normalInWorld ? r.m_hitNormalLocal
                      : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // Moving along or away from a surface is no hit.
    if (normal.dot(m_convexToWorld - m_convexFromWorld) >= -kAllowedSweepPenetration) return 1;
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
  }

  btRigidBody* me;
  btOverlappingPairCache* pairs;
  btDispatcher* dispatcher;
};

/// Bullet's world, stepped one substep at a time so that the engine chooses what happens between
/// them, with swept-sphere collision for compound bodies too.
class SteppedWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  template <class AfterDetection, class AfterSolve>
  void substep(btScalar h, AfterDetection&& afterDetection, AfterSolve&& afterSolve) {
    predictUnconstraintMotion(h);
    btDispatcherInfo& info = getDispatchInfo();
    info.m_timeStep = h;
    info.m_stepCount = 0;
    createPredictiveContacts(h);
    performDiscreteCollisionDetection();
    afterDetection();
    calculateSimulationIslands();
    getSolverInfo().m_timeStep = h;
    solveConstraints(getSolverInfo());
    afterSolve();
    integrateTransforms(h);
    updateActions(h);
    updateActivationState(h);
  }

 protected:
  /// Bullet refreshes the bounds of everything awake each substep. Only the bodies that Bullet
  /// itself moves need that; what the engine places has its bounds refreshed where it is placed.
  void updateAabbs() override {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
      btRigidBody* body = m_nonStaticRigidBodies[i];
      if (body->isActive() && !body->isStaticOrKinematicObject()) updateSingleAabb(body);
    }
  }

  void integrateTransforms(btScalar h) override {
    btTransform predicted;
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
      btRigidBody* body = m_nonStaticRigidBodies[i];
      body->setHitFraction(1);
      if (!body->isActive() || body->isStaticOrKinematicObject()) continue;
      body->predictIntegratedTransform(h, predicted);
      const btScalar motion = (predicted.getOrigin() - body->getWorldTransform().getOrigin()).length2();
      if (body->getCcdSquareMotionThreshold() > 0 && motion > body->getCcdSquareMotionThreshold()) {
        SweepCallback sweep(body, body->getWorldTransform().getOrigin(), predicted.getOrigin(),
                            getBroadphase()->getOverlappingPairCache(), getDispatcher());
        btSphereShape sphere(body->getCcdSweptSphereRadius());
        btTransform to = predicted;
        to.setBasis(body->getWorldTransform().getBasis());
        convexSweepTest(&sphere, body->getWorldTransform(), to, sweep);
        if (sweep.hasHit() && sweep.m_closestHitFraction < 1) {
          body->setHitFraction(sweep.m_closestHitFraction);
          body->predictIntegratedTransform(h * body->getHitFraction(), predicted);
          body->setHitFraction(0);
        }
      }
      body->proceedToTransform(predicted);
    }
  }
};

}  // namespace

namespace {
enum class Role { None, Body, Collider };
}  // namespace

struct Physics3D::World : btOverlapFilterCallback {
  explicit World(Physics3D& owner)
      : owner(owner),
        dispatcher(&configuration),
        world(&dispatcher, &broadphase, &solver, &configuration),
        fixed(0, nullptr, nullptr) {
    world.getPairCache()->setOverlapFilterCallback(this);
    world.setGravity(btVector3(0, -9.81f, 0));
    world.getSolverInfo().m_numIterations = kDefaultSolverIterations;
    gContactAddedCallback = &onContactAdded;
    gCompoundChildShapePairCallback = &childLayersMeet;
    gCompoundCompoundChildShapePairCallback = &childLayersMeet;
  }

  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const Owner* a = ownerOf(static_cast<btCollisionObject*>(p0->m_clientObject));
    const Owner* b = ownerOf(static_cast<btCollisionObject*>(p1->m_clientObject));
    if (!a || !b) return false;
    if (!a->moving && !b->moving) return false;
    // Solids meet only where one of them is dynamic; triggers sense whatever moves.
    if (!a->trigger && !b->trigger && !a->dynamic && !b->dynamic) return false;
    if (a->body && a->body == b->body) return false;  // a body's own triggers
    for (int layer = 0; layer < kLayers; ++layer)
      if (((a->layers >> layer) & 1u) && (owner.rules_[layer] & b->layers)) return true;
    return false;
  }

  struct Pair {
    Ref<Collider3D> a, b;  // a has the lower serial
    bool trigger = false;
    bool touching = false;     // at the end of the last step
    bool seen = false;         // in this step
    vec3 point{0}, normal{0};  // normal from b toward a
    vec3 relativeVelocity{0};  // b's minus a's
  };

  Physics3D& owner;
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  SteppedWorld world;
  btRigidBody fixed;  // what a joint to nothing holds on to
  int substeps = 1;
  std::uint64_t nextSerial = 1;      // of colliders
  std::uint64_t nextBodySerial = 1;  // of bodies
  std::vector<Ref<Rigidbody3D>> bodies;
  std::vector<Ref<Collider3D>> colliders;
  std::vector<Ref<Joint3D>> joints;
  /// Whether an item of those lists has gone since they were last swept: sweeping thousands of
  /// colliders at every step for none costs a scene of many pieces a good share of its step.
  bool listsHaveGaps = false;
  std::uint64_t layersSeen = 0;  // the world's count of layer changes when last looked over
  /// What the components of an object that moved are to the physics.
  RolesByClass<Role> roles{[](Component& c) {
    return dynamic_cast<Rigidbody3D*>(&c)  ? Role::Body
           : dynamic_cast<Collider3D*>(&c) ? Role::Collider
                                           : Role::None;
  }};
  /// The colliders that a step must visit, kept as they come so that it need not search all of
  /// them: the triggers that ride on bodies, and the lone solids travelling in this step.
  std::vector<Ref<Collider3D>> bodyTriggers, travellers;
  std::vector<Ref<Rigidbody3D>> pendingBodies;
  std::vector<Ref<Collider3D>> pendingColliders;
  std::vector<Ref<Joint3D>> pendingJoints;
  MeshShapes meshShapes;
  std::map<std::pair<std::uint64_t, std::uint64_t>, Pair> pairs;

  /// Puts an item on its list and its pending list, once each. Each item knows which lists hold
  /// it: a search of the lists would make a scene of thousands of colliders cost its square.
  template <class T>
  void enlistOnce(std::vector<Ref<T>>& all, std::vector<Ref<T>>& pending, T& item) {
    auto& impl = *item.impl_;
    if (!impl.listed) {
      all.emplace_back(&item);
      item.object().engine().watchMoves(item.object(), eng::World::Watcher::Physics3D);
    }
    if (!impl.pending) pending.emplace_back(&item);
    impl.listed = impl.pending = true;
  }
  /// Takes a pending list to work through; its items may be enlisted again from then on.
  template <class T>
  static std::vector<Ref<T>> takePending(std::vector<Ref<T>>& pending) {
    std::vector<Ref<T>> taken = std::move(pending);
    pending.clear();
    for (const Ref<T>& ref : taken)
      if (T* item = ref.get()) item->impl_->pending = false;
    return taken;
  }

  void enlist(Rigidbody3D& rb) {
    if (!rb.impl_->serial) rb.impl_->serial = nextBodySerial++;
    enlistOnce(bodies, pendingBodies, rb);
  }
  void enlist(Collider3D& c) {
    if (!c.impl_->serial) c.impl_->serial = nextSerial++;
    enlistOnce(colliders, pendingColliders, c);
  }
  void enlist(Joint3D& j) { enlistOnce(joints, pendingJoints, j); }

  /// The body a collider belongs to: on its object or the nearest ancestor. A body that is
  /// switched off holds the colliders of its subtree out of the world.
  static Rigidbody3D* bodyFor(const Collider3D& c) {
    for (Object* o = &c.object(); o; o = o->parent())
      if (auto* rb = o->get<Rigidbody3D>()) return rb;
    return nullptr;
  }

  static btTransform bodyFrame(const Rigidbody3D& rb) {
    const Pose& w = rb.object().world();
    return btTransform(toBt(w.rotation), toBt(w.position + w.rotation * rb.impl_->com));
  }

  // Collision objects of their own: triggers, and colliders without a body.

  void removeOwn(Collider3D& c) {
    Collider3D::Impl& ci = *c.impl_;
    if (ci.object && ci.inWorld) world.removeCollisionObject(ci.object.get());
    ci.inWorld = false;
    ci.object.reset();
    ci.part = Part{};
  }

  void addOwn(Collider3D& c, Part part, bool attached) {
    Collider3D::Impl& ci = *c.impl_;
    ci.part = std::move(part);
    if (!ci.part.shape) return;
    if (c.isTrigger) {
      ci.object = std::make_unique<btCollisionObject>();
      ci.object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                   (attached ? btCollisionObject::CF_KINEMATIC_OBJECT : 0));
    } else {
      btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, ci.part.shape.get());
      info.m_friction = c.friction;
      info.m_restitution = c.bounciness;
      ci.object = std::make_unique<btRigidBody>(info);
      if (ci.travels) makeKinematic(*static_cast<btRigidBody*>(ci.object.get()));
    }
    ci.object->setCollisionShape(ci.part.shape.get());
    ci.object->setCollisionFlags(ci.object->getCollisionFlags() |
                                 btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    ci.owner = Owner{};
    ci.owner.collider = &c;
    ci.owner.body = attached ? ci.body.get() : nullptr;
    ci.owner.layers = 1u << (c.object().layer() & 31);
    ci.owner.moving = attached || ci.travels;
    ci.owner.trigger = c.isTrigger;
    ci.builtLayer = c.object().layer() & 31;
    ci.object->setUserPointer(&ci.owner);
    placeOwn(c);
    enter(*ci.object);
    ci.inWorld = true;
  }

  /// Puts an object into Bullet's world, its bounds as a substep would give them.
  void enter(btCollisionObject& o) {
    if (auto* rb = btRigidBody::upcast(&o)) {
      world.addRigidBody(rb, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    } else {
      world.addCollisionObject(&o, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    }
    world.updateSingleAabb(&o);
  }

  /// Puts a collider's own object where its body or its object stands.
  void placeOwn(Collider3D& c) {
    Collider3D::Impl& ci = *c.impl_;
    if (!ci.object) return;
    btTransform t;
    if (Rigidbody3D* rb = ci.body.get(); rb && rb->impl_->body) {
      t = rb->impl_->body->getWorldTransform() * ci.offset;
    } else {
      const Pose& w = c.object().world();
      t = btTransform(toBt(w.rotation), toBt(w.position)) * ci.part.local;
    }
    ci.object->setWorldTransform(t);
    ci.object->setInterpolationWorldTransform(t);
    if (ci.inWorld) world.updateSingleAabb(ci.object.get());
  }

  static void makeKinematic(btRigidBody& body) {
    body.setCollisionFlags((body.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                           btCollisionObject::CF_KINEMATIC_OBJECT);
    body.setActivationState(ACTIVE_TAG);
  }

  void buildLone(Collider3D& c) {
    removeOwn(c);
    c.impl_->body.reset();
    const Pose& w = c.object().world();
    c.impl_->builtScale = w.scale;
    addOwn(c, makePart(c, Pose{vec3(0), quat(1, 0, 0, 0), w.scale}, true, owner, &meshShapes), false);
  }

  // Bodies.

  void removeBody(Rigidbody3D& rb, bool withJoints = true) {
    Rigidbody3D::Impl& b = *rb.impl_;
    if (!b.body) return;
    if (withJoints) dropJoints(rb);
    if (b.inWorld) world.removeRigidBody(b.body.get());
    b.inWorld = false;
    for (auto& ref : colliders) {
      Collider3D* c = ref.get();
      if (c && c->impl_->body == &rb && c->impl_->object) removeOwn(*c);
    }
  }

  /// Takes the joints off a body; they are made again when both their bodies stand.
  void dropJoints(const Rigidbody3D& rb) {
    for (auto& ref : joints) {
      Joint3D* j = ref.get();
      if (!j || !j->impl_->constraint) continue;
      if (j->impl_->own.get() != &rb && j->impl_->other.get() != &rb) continue;
      removeJoint(*j);
      enlist(*j);
    }
  }

  void gather(Object& o, const Rigidbody3D& rb, std::vector<Collider3D*>& out) {
    for (const auto& comp : o.components())
      if (auto* c = dynamic_cast<Collider3D*>(comp.get()); c && c->isActiveAndEnabled()) out.push_back(c);
    for (const auto& child : o.children()) {
      if (child->get<Rigidbody3D>()) continue;
      gather(*child, rb, out);
    }
  }

  void rebuild(Rigidbody3D& rb) {
    Rigidbody3D::Impl& b = *rb.impl_;
    // Joints stay on a body that is only reshaped: its btRigidBody lives on.
    const bool stands = rb.isActiveAndEnabled();
    removeBody(rb, !stands);
    if (!stands) return;
    const Rigidbody3D::Def& def = rb.def_;
    Object& o = rb.object();
    Pose frame = o.world();
    frame.scale = vec3(1);
    const Pose fromFrame = frame.inverse();

    std::vector<Collider3D*> found;
    gather(o, rb, found);
    std::vector<Part> parts;
    std::vector<Collider3D*> solids, triggers;
    for (Collider3D* c : found) {
      Collider3D::Impl& ci = *c->impl_;
      removeOwn(*c);
      ci.body = Ref<Rigidbody3D>(&rb);
      ci.toBody = fromFrame * c->object().world();
      ci.builtLayer = c->object().layer() & 31;
      if (c->isTrigger) {
        triggers.push_back(c);
        continue;
      }
      Part part = makePart(*c, ci.toBody, def.kinematic, owner);
      if (!part.shape) continue;
      parts.push_back(std::move(part));
      solids.push_back(c);
    }

    // Mass by volume; the centre of mass where the volume is, unless it was set.
    float volume = 0;
    vec3 centre(0);
    for (const Part& p : parts) {
      volume += p.volume;
      centre += p.centre * p.volume;
    }
    const vec3 oldCom = b.com;
    b.com = b.comSet ? *b.comSet : volume > 0 ? centre / volume : vec3(0);
    glm::mat3 tensor(0);
    const float mass = std::max(def.mass, kLeastMass);
    for (const Part& p : parts) {
      const float m = volume > 0 ? mass * p.volume / volume : 0;
      if (m <= 0) continue;
      btVector3 principal;
      p.shape->calculateLocalInertia(m, principal);
      const glm::mat3 r = glm::mat3_cast(fromBt(p.local.getRotation()));
      const glm::mat3 own = r *
                            glm::mat3(glm::vec3(principal.x(), 0, 0), glm::vec3(0, principal.y(), 0),
                                      glm::vec3(0, 0, principal.z())) *
                            glm::transpose(r);
      const vec3 d = p.centre - b.com;
      tensor += own + m * (glm::dot(d, d) * glm::mat3(1) - glm::outerProduct(d, d));
    }
    vec3 inertia(tensor[0][0], tensor[1][1], tensor[2][2]);
    if (volume <= 0) inertia = vec3(0.4f * mass * kLoneInertiaRadius * kLoneInertiaRadius);
    inertia *= def.inertiaScale;

    // Bullet's frame is the object's, moved to the centre of mass.
    const btTransform shift(btQuaternion::getIdentity(), toBt(-b.com));
    btCollisionShape* shape = nullptr;
    b.owner = Owner{};
    b.owner.body = &rb;
    b.owner.moving = true;
    b.owner.dynamic = !def.kinematic;
    b.compound.reset();
    b.parts = std::move(parts);
    if (b.parts.size() == 1 && nearlyIdentity(shift * b.parts[0].local)) {
      shape = b.parts[0].shape.get();
      b.owner.direct = true;
    } else if (!b.parts.empty()) {
      b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.parts.size()));
      for (Part& p : b.parts) b.compound->addChildShape(shift * p.local, p.shape.get());
      b.compound->setUserIndex(-1);
      shape = b.compound.get();
    } else {
      if (!b.empty) b.empty = std::make_unique<btEmptyShape>();
      shape = b.empty.get();
    }
    for (Collider3D* c : solids) {
      b.owner.children.emplace_back(c);
      b.owner.layers |= 1u << (c->object().layer() & 31);
    }

    if (!b.body) {
      btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, toBt(inertia));
      b.body = std::make_unique<btRigidBody>(info);
      b.body->setSleepingThresholds(kSleepLinear, kSleepAngular);
    }
    btRigidBody& body = *b.body;
    body.setCollisionShape(shape);
    body.setUserPointer(&b.owner);
    body.setDamping(0, 0);  // drag is ours: Bullet's damping saturates at 1
    if (!solids.empty()) {
      body.setFriction(solids.front()->friction);
      body.setRestitution(solids.front()->bounciness);
    }
    if (def.kinematic) {
      body.setMassProps(0, btVector3(0, 0, 0));
      makeKinematic(body);
    } else {
      body.setMassProps(mass, toBt(inertia));
      body.setCollisionFlags(body.getCollisionFlags() &
                             ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT));
    }
    body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    body.setCenterOfMassTransform(bodyFrame(rb));
    body.updateInertiaTensor();
    float inner = 1e30f;
    for (const Part& p : b.parts) inner = std::min(inner, p.innerRadius);
    if (def.continuous && !def.kinematic && inner < 1e29f && inner > 0) {
      body.setCcdSweptSphereRadius(inner * kSweptSphereShare);
      body.setCcdMotionThreshold(inner * kSweepThresholdShare);
    } else {
      body.setCcdMotionThreshold(0);
    }
    applyFreeze(rb);
    applyGravity(rb);
    enter(body);
    applyGravity(rb);  // adding a body gives it the world's gravity
    b.inWorld = true;
    body.activate(true);
    b.previous = b.current = o.world();
    o.movedSinceSync3D = o.jumpedSinceSync3D = false;

    for (Collider3D* c : triggers) {
      Collider3D::Impl& ci = *c->impl_;
      Part part = makePart(*c, ci.toBody, true, owner);
      ci.offset = shift * part.local;
      part.local = btTransform::getIdentity();
      addOwn(*c, std::move(part), true);
      if (!ci.onBodyTriggers) bodyTriggers.emplace_back(c);
      ci.onBodyTriggers = true;
    }
    // Joints wait for their bodies; ones made before keep their frames unless the centre moved.
    if (oldCom != b.com) dropJoints(rb);
    for (auto& ref : joints) {
      Joint3D* j = ref.get();
      if (!j || !j->isActiveAndEnabled() || j->impl_->constraint) continue;
      if (j->object().getInParent<Rigidbody3D>() == &rb || j->connectedBody.get() == &rb) enlist(*j);
    }
  }

  void applyFreeze(Rigidbody3D& rb) {
    btRigidBody* body = rb.impl_->body.get();
    if (!body) return;
    const Freeze& f = rb.def_.freeze;
    body->setLinearFactor(btVector3(f.px ? 0 : 1, f.py ? 0 : 1, f.pz ? 0 : 1));
    const btVector3 turn(f.rx ? 0 : 1, f.ry ? 0 : 1, f.rz ? 0 : 1);
    body->setAngularFactor(turn);
    body->setLinearVelocity(body->getLinearVelocity() * body->getLinearFactor());
    body->setAngularVelocity(body->getAngularVelocity() * turn);
  }

  void applyGravity(Rigidbody3D& rb) {
    btRigidBody* body = rb.impl_->body.get();
    if (!body) return;
    if (rb.def_.useGravity) {
      body->setFlags(body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
      body->setGravity(world.getGravity());
    } else {
      body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
      body->setGravity(btVector3(0, 0, 0));
    }
  }

  /// A body that goes for good: its colliders look for another body, or stand alone.
  void forget(Rigidbody3D& rb) {
    removeBody(rb);
    for (auto& ref : colliders)
      if (Collider3D* c = ref.get(); c && c->impl_->body == &rb) {
        c->impl_->body.reset();
        if (c->isActiveAndEnabled()) enlist(*c);
      }
  }

  /// A collider switched off or destroyed: out of the world, and out of its body's shape.
  void detach(Collider3D& c) {
    removeOwn(c);
    if (Rigidbody3D* rb = c.impl_->body.get(); rb && rb->impl_->body) enlist(*rb);
    c.impl_->body.reset();
  }

  // Joints.

  void removeJoint(Joint3D& j) {
    Joint3D::Impl& ji = *j.impl_;
    if (!ji.constraint) return;
    world.removeConstraint(ji.constraint.get());
    // What the joint held may have fallen asleep in its grip.
    ji.constraint->getRigidBodyA().activate(true);
    ji.constraint->getRigidBodyB().activate(true);
    ji.constraint.reset();
  }

  static btMatrix3x3 basisWith(vec3 axis, int column) {
    const vec3 a = glm::normalize(glm::length(axis) > 1e-6f ? axis : vec3(1, 0, 0));
    const vec3 helper = std::abs(a.y) < 0.9f ? vec3(0, 1, 0) : vec3(1, 0, 0);
    const vec3 b = glm::normalize(glm::cross(helper, a));
    const vec3 c = glm::cross(a, b);
    vec3 cols[3];
    cols[column] = a;
    cols[(column + 1) % 3] = b;
    cols[(column + 2) % 3] = c;
    return btMatrix3x3(cols[0].x, cols[1].x, cols[2].x, cols[0].y, cols[1].y, cols[2].y, cols[0].z, cols[1].z,
                       cols[2].z);
  }

  void buildJoint(Joint3D& j) {
    removeJoint(j);
    if (!j.isActiveAndEnabled()) return;
    Rigidbody3D* own = j.object().getInParent<Rigidbody3D>();
    if (!own) {
      spdlog::error("joint on '{}' has no Rigidbody3D on its object or above it", j.object().name());
      return;
    }
    Rigidbody3D* other = j.connectedBody.get();
    if (!own->impl_->inWorld || (other && !other->impl_->inWorld)) return;  // they enlist it again
    btRigidBody& a = *own->impl_->body;
    btRigidBody& b = other ? *other->impl_->body : fixed;
    const Pose& w = j.object().world();
    const vec3 anchor = w.apply(j.anchor);
    const vec3 axis = w.rotation * j.axis;
    auto frameIn = [&](btRigidBody& body, int column) {
      const btTransform world(basisWith(axis, column), toBt(anchor));
      return body.getWorldTransform().inverse() * world;
    };
    std::unique_ptr<btTypedConstraint> made;
    if (dynamic_cast<HingeJoint3D*>(&j)) {
      made = std::make_unique<btHingeConstraint>(a, b, frameIn(a, 2), frameIn(b, 2));
    } else if (dynamic_cast<ConeTwistJoint3D*>(&j)) {
      made = std::make_unique<btConeTwistConstraint>(a, b, frameIn(a, 0), frameIn(b, 0));
    } else if (dynamic_cast<SliderJoint3D*>(&j)) {
      // The connected side first, so that the travel is this body's.
      made = std::make_unique<btGeneric6DofSpring2Constraint>(b, a, frameIn(b, 0), frameIn(a, 0));
    } else {
      made = std::make_unique<btFixedConstraint>(a, b, frameIn(a, 0), frameIn(b, 0));
    }
    made->setUserConstraintPtr(&j);
    j.impl_->constraint = std::move(made);
    j.impl_->own = Ref<Rigidbody3D>(own);
    j.impl_->other = Ref<Rigidbody3D>(other);
    tuneJoint(j);
    world.addConstraint(j.impl_->constraint.get(), !j.enableCollision);
  }

  /// Joints' settings are read every step, so that code may change them as it runs.
  void tuneJoint(Joint3D& j) {
    btTypedConstraint* constraint = j.impl_->constraint.get();
    if (!constraint) return;
    const float h = Time::kStep / static_cast<float>(substeps);
    if (auto* hinge = dynamic_cast<HingeJoint3D*>(&j)) {
      auto* c = static_cast<btHingeConstraint*>(constraint);
      if (hinge->useLimits) {
        c->setLimit(hinge->lowerAngle * kDegToRad, hinge->upperAngle * kDegToRad, 1.0f);
      } else {
        c->setLimit(1, -1);
      }
      // Friction is a motor that wants no turn and may spend this much impulse in a substep.
      c->enableAngularMotor(hinge->friction > 0, 0, hinge->friction * h);
    } else if (auto* cone = dynamic_cast<ConeTwistJoint3D*>(&j)) {
      static_cast<btConeTwistConstraint*>(constraint)
          ->setLimit(cone->swing1 * kDegToRad, cone->swing2 * kDegToRad, cone->twist * kDegToRad);
    } else if (auto* slider = dynamic_cast<SliderJoint3D*>(&j)) {
      auto* c = static_cast<btGeneric6DofSpring2Constraint*>(constraint);
      c->setLinearLowerLimit(btVector3(slider->lower, 0, 0));
      c->setLinearUpperLimit(btVector3(slider->upper, 0, 0));
      c->setAngularLowerLimit(btVector3(0, 0, 0));
      c->setAngularUpperLimit(btVector3(0, 0, 0));
      const bool spring = slider->stiffness > 0 || slider->damping > 0;
      c->enableSpring(0, spring);
      c->setStiffness(0, slider->stiffness);
      c->setDamping(0, slider->damping);
      c->setEquilibriumPoint(0, 0);
    }
  }

  // Stepping.

  void drive(btRigidBody& body, bool& travelling, const btTransform& from, const btTransform& to,
             const btVector3& linear, const btVector3& angular, float along) {
    if (!travelling) return;
    btTransform t;
    t.setOrigin(from.getOrigin().lerp(to.getOrigin(), along));
    t.setRotation(from.getRotation().slerp(to.getRotation(), along));
    body.setWorldTransform(t);
    body.setInterpolationWorldTransform(t);
    world.updateSingleAabb(&body);
    body.setLinearVelocity(linear);
    body.setAngularVelocity(angular);
    body.setInterpolationLinearVelocity(linear);
    body.setInterpolationAngularVelocity(angular);
    body.activate(true);
  }

  /// After collision detection, before the solver: contacts are mended and noted.
  void settleContacts() {
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
      btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
      keepRoundContactsBelow(*m);
      const Owner* o0 = ownerOf(m->getBody0());
      const Owner* o1 = ownerOf(m->getBody1());
      if (!o0 || !o1) continue;
      const bool trigger = o0->trigger || o1->trigger;
      const float threshold = trigger ? 0 : kContactOffset;
      for (int k = 0; k < m->getNumContacts(); ++k) {
        const btManifoldPoint& p = m->getContactPoint(k);
        if (p.getDistance() > threshold) continue;
        Collider3D* c0 = colliderOf(o0, p.m_index0);
        Collider3D* c1 = colliderOf(o1, p.m_index1);
        if (!c0 || !c1 || c0 == c1) continue;
        const btVector3 at = (p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f;
        auto velocityAt = [&](const btCollisionObject* o) {
          const btRigidBody* rb = btRigidBody::upcast(o);
          return rb ? fromBt(rb->getVelocityInLocalPoint(at - rb->getCenterOfMassPosition())) : vec3(0);
        };
        vec3 normal = fromBt(p.m_normalWorldOnB);  // from 1 toward 0
        vec3 relative = velocityAt(m->getBody1()) - velocityAt(m->getBody0());
        if (c0->impl_->serial > c1->impl_->serial) {
          std::swap(c0, c1);
          normal = -normal;
          relative = -relative;
        }
        Pair& pair = pairs[{c0->impl_->serial, c1->impl_->serial}];
        if (pair.seen) continue;
        pair.a = Ref<Collider3D>(c0);
        pair.b = Ref<Collider3D>(c1);
        pair.trigger = trigger;
        pair.seen = true;
        pair.point = fromBt(at);
        pair.normal = normal;
        pair.relativeVelocity = relative;
      }
    }
  }

  void refreshLayers() {
    for (auto& ref : bodies) {
      Rigidbody3D* rb = ref.get();
      if (!rb || !rb->impl_->inWorld) continue;
      Owner& o = rb->impl_->owner;
      std::uint32_t layers = 0;
      for (size_t i = 0; i < o.children.size(); ++i) {
        Collider3D* c = o.children[i].get();
        if (!c) continue;
        const int layer = c->object().layer() & 31;
        layers |= 1u << layer;
        if (layer != c->impl_->builtLayer) {
          c->impl_->builtLayer = layer;
          rb->impl_->parts[i].shape->setUserIndex(layer);
        }
      }
      if (layers != o.layers) {
        o.layers = layers;
        refilter(rb->impl_->body.get());
      }
    }
    for (auto& ref : colliders) {
      Collider3D* c = ref.get();
      if (!c || !c->impl_->object) continue;
      const int layer = c->object().layer() & 31;
      if (layer == c->impl_->builtLayer) continue;
      c->impl_->builtLayer = layer;
      c->impl_->owner.layers = 1u << layer;
      if (dynamic_cast<const MeshCollider3D*>(c) && c->impl_->part.shape.use_count() > 1) {
        // Its shape is shared with others of the old layer: it takes one of the new layer's.
        buildLone(*c);
        continue;
      }
      c->impl_->part.shape->setUserIndex(layer);
      refilter(c->impl_->object.get());
    }
  }

  /// Drops an object's pairs and finds them again under the current rules.
  void refilter(btCollisionObject* o) {
    if (o && o->getBroadphaseHandle()) world.refreshBroadphaseProxy(o);
  }
};

// ----- Rigidbody3D

Rigidbody3D::Rigidbody3D(Def def) : def_(def), impl_(std::make_unique<Impl>()) {}

Rigidbody3D::~Rigidbody3D() {
  Physics3D::World& w = *object().engine().physics3d().world_;
  w.listsHaveGaps = w.listsHaveGaps || impl_->listed;
  if (impl_->body) w.forget(*this);
}

void Rigidbody3D::onEnable() {
  Physics3D::World& w = *object().engine().physics3d().world_;
  w.enlist(*this);
  // Colliders that stood alone or sat on an ancestor's body may be this body's now.
  for (Object* o = object().parent(); o; o = o->parent())
    if (auto* above = o->get<Rigidbody3D>(); above && above->impl_->inWorld) w.enlist(*above);
}

void Rigidbody3D::onDisable() { object().engine().physics3d().world_->removeBody(*this); }

vec3 Rigidbody3D::velocity() const {
  object().engine().physics3d().flush();
  return impl_->body ? fromBt(impl_->body->getLinearVelocity()) : vec3(0);
}

void Rigidbody3D::setVelocity(vec3 v) {
  object().engine().physics3d().flush();
  btRigidBody* body = impl_->body.get();
  if (!body || def_.kinematic) return;
  body->setLinearVelocity(toBt(v) * body->getLinearFactor());
  body->activate(true);
}

vec3 Rigidbody3D::angularVelocity() const {
  object().engine().physics3d().flush();
  return impl_->body ? fromBt(impl_->body->getAngularVelocity()) : vec3(0);
}

void Rigidbody3D::setAngularVelocity(vec3 radiansPerSecond) {
  object().engine().physics3d().flush();
  btRigidBody* body = impl_->body.get();
  if (!body || def_.kinematic) return;
  body->setAngularVelocity(toBt(radiansPerSecond) * body->getAngularFactor());
  body->activate(true);
}

namespace {

/// The torque that gives a body this angular acceleration about its centre, in world axes.
btVector3 inertiaTimes(const btRigidBody& body, const btVector3& angular) {
  const btMatrix3x3& basis = body.getWorldTransform().getBasis();
  const btVector3 local = basis.transpose() * angular;
  const btVector3 inv = body.getInvInertiaDiagLocal();
  auto over = [](btScalar x) { return x > 0 ? 1 / x : 0; };
  return basis * btVector3(local.x() * over(inv.x()), local.y() * over(inv.y()), local.z() * over(inv.z()));
}

}  // namespace

void Rigidbody3D::addForce(vec3 force, ForceMode mode) { addForceAt(force, worldCentreOfMass(), mode); }

void Rigidbody3D::addRelativeForce(vec3 localForce, ForceMode mode) {
  addForce(rotation() * localForce, mode);
}

void Rigidbody3D::addForceAt(vec3 force, vec3 worldPoint, ForceMode mode) {
  object().engine().physics3d().flush();
  btRigidBody* body = impl_->body.get();
  if (!body || def_.kinematic) return;
  const btVector3 f = toBt(force);
  const btVector3 arm = toBt(worldPoint) - body->getCenterOfMassPosition();
  switch (mode) {
    case ForceMode::Force:
      body->applyForce(f, arm);
      break;
    case ForceMode::Acceleration:
      body->applyForce(f * def_.mass, arm);
      break;
    case ForceMode::Impulse:
      body->applyImpulse(f, arm);
      break;
    case ForceMode::VelocityChange:
      body->applyImpulse(f * def_.mass, arm);
      break;
  }
  body->activate(true);
}

void Rigidbody3D::addTorque(vec3 torque, ForceMode mode) {
  object().engine().physics3d().flush();
  btRigidBody* body = impl_->body.get();
  if (!body || def_.kinematic) return;
  const btVector3 t = toBt(torque);
  switch (mode) {
    case ForceMode::Force:
      body->applyTorque(t);
      break;
    case ForceMode::Acceleration:
      body->applyTorque(inertiaTimes(*body, t));
      break;
    case ForceMode::Impulse:
      body->applyTorqueImpulse(t);
      break;
    case ForceMode::VelocityChange:
      body->applyTorqueImpulse(inertiaTimes(*body, t));
      break;
  }
  body->activate(true);
}

void Rigidbody3D::addRelativeTorque(vec3 localTorque, ForceMode mode) {
  addTorque(rotation() * localTorque, mode);
}

void Rigidbody3D::addExplosionForce(float strength, vec3 centre, float radius, float upwards,
                                    ForceMode mode) {
  const vec3 at = worldCentreOfMass();
  const float distance = glm::length(at - centre);
  if (radius > 0 && distance > radius) return;
  const float share = radius > 0 ? 1 - distance / radius : 1;
  // Seen from below the centre, the push lifts what it throws.
  const vec3 from = centre - vec3(0, upwards, 0);
  const vec3 away = at - from;
  const vec3 direction = glm::length(away) > 1e-6f ? glm::normalize(away) : vec3(0, 1, 0);
  addForce(direction * strength * share, mode);
}

void Rigidbody3D::setKinematic(bool kinematic) {
  if (def_.kinematic == kinematic) return;
  def_.kinematic = kinematic;
  if (impl_->body) object().engine().physics3d().world_->enlist(*this);
}

void Rigidbody3D::setUseGravity(bool on) {
  def_.useGravity = on;
  object().engine().physics3d().world_->applyGravity(*this);
}

void Rigidbody3D::setFreeze(const Freeze& f) {
  def_.freeze = f;
  object().engine().physics3d().world_->applyFreeze(*this);
}

void Rigidbody3D::setMaxAngularVelocity(float radiansPerSecond) {
  def_.maxAngularVelocity = radiansPerSecond;
}

void Rigidbody3D::setMass(float kg) {
  def_.mass = kg;
  if (impl_->body) object().engine().physics3d().world_->enlist(*this);
}

void Rigidbody3D::setCentreOfMass(vec3 local) {
  impl_->comSet = local;
  if (impl_->body) object().engine().physics3d().world_->enlist(*this);
}

void Rigidbody3D::setInertiaScale(vec3 scale) {
  def_.inertiaScale = scale;
  if (impl_->body) object().engine().physics3d().world_->enlist(*this);
}

vec3 Rigidbody3D::worldCentreOfMass() const {
  object().engine().physics3d().flush();
  if (!impl_->body) return object().world().apply(impl_->comSet.value_or(vec3(0)));
  return fromBt(impl_->body->getCenterOfMassPosition());
}

void Rigidbody3D::sleep() {
  object().engine().physics3d().flush();
  btRigidBody* body = impl_->body.get();
  if (!body || def_.kinematic) return;
  body->setLinearVelocity(btVector3(0, 0, 0));
  body->setAngularVelocity(btVector3(0, 0, 0));
  body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody3D::wakeUp() {
  object().engine().physics3d().flush();
  if (impl_->body) impl_->body->activate(true);
}

bool Rigidbody3D::isSleeping() const {
  return impl_->body && impl_->body->getActivationState() == ISLAND_SLEEPING;
}

vec3 Rigidbody3D::position() const {
  if (!impl_->body || !impl_->inWorld) return object().position();
  const btTransform& t = impl_->body->getWorldTransform();
  return fromBt(t.getOrigin()) - rotation() * impl_->com;
}

quat Rigidbody3D::rotation() const {
  if (!impl_->body || !impl_->inWorld) return object().rotation();
  return sameSign(fromBt(impl_->body->getWorldTransform().getRotation()), object().rotation());
}

// ----- Colliders

Collider3D::Collider3D() : impl_(std::make_unique<Impl>()) {}

Collider3D::~Collider3D() {
  Physics3D::World& w = *object().engine().physics3d().world_;
  w.listsHaveGaps = w.listsHaveGaps || impl_->listed;
  onDisable();
}

void Collider3D::onEnable() { object().engine().physics3d().world_->enlist(*this); }

void Collider3D::onDisable() { object().engine().physics3d().world_->detach(*this); }

Rigidbody3D* Collider3D::attachedBody() const { return impl_->body.get(); }

// ----- Joints

Joint3D::Joint3D() : impl_(std::make_unique<Impl>()) {}

Joint3D::~Joint3D() {
  Physics3D::World& w = *object().engine().physics3d().world_;
  w.listsHaveGaps = w.listsHaveGaps || impl_->listed;
  onDisable();
}

void Joint3D::onEnable() { object().engine().physics3d().world_->enlist(*this); }

void Joint3D::onDisable() { object().engine().physics3d().world_->removeJoint(*this); }

float HingeJoint3D::angle() const {
  auto* c = static_cast<btHingeConstraint*>(impl_->constraint.get());
  return c ? c->getHingeAngle() * kRadToDeg : 0;
}

float SliderJoint3D::translation() const {
  auto* c = static_cast<btGeneric6DofSpring2Constraint*>(impl_->constraint.get());
  if (!c) return 0;
  c->calculateTransforms();
  return c->getRelativePivotPosition(0);
}

// ----- The world

Physics3D::Physics3D() : world_(std::make_unique<World>(*this)) { rules_.fill(~0u); }

Physics3D::~Physics3D() = default;

void Physics3D::setGravity(vec3 g) {
  world_->world.setGravity(toBt(g));
  for (auto& ref : world_->bodies)
    if (Rigidbody3D* rb = ref.get(); rb && rb->impl_->body) {
      world_->applyGravity(*rb);
      rb->impl_->body->activate(true);
    }
}

vec3 Physics3D::gravity() const { return fromBt(world_->world.getGravity()); }

void Physics3D::setSubsteps(int substeps) { world_->substeps = std::max(1, substeps); }
int Physics3D::substeps() const { return world_->substeps; }

void Physics3D::setSolverIterations(int iterations) {
  world_->world.getSolverInfo().m_numIterations = std::max(1, iterations);
}
int Physics3D::solverIterations() const { return world_->world.getSolverInfo().m_numIterations; }

void Physics3D::setLayerCollision(int a, int b, bool collide) {
  auto set = [&](int x, int y) {
    rules_[x & 31] = collide ? rules_[x & 31] | (1u << (y & 31)) : rules_[x & 31] & ~(1u << (y & 31));
  };
  set(a, b);
  set(b, a);
  btCollisionObjectArray& objects = world_->world.getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) world_->refilter(objects[i]);
}

void Physics3D::nameLayer(int layer, std::string name) { layerNames_[layer & 31] = std::move(name); }

int Physics3D::layerNamed(std::string_view name) const {
  for (int i = 0; i < kLayers; ++i)
    if (layerNames_[i] == name) return i;
  return -1;
}

void Physics3D::flush() const {
  World& w = *world_;
  while (!w.pendingBodies.empty() || !w.pendingColliders.empty() || !w.pendingJoints.empty()) {
    auto colliders = World::takePending(w.pendingColliders);
    for (auto& ref : colliders) {
      Collider3D* c = ref.get();
      if (!c || !c->isActiveAndEnabled()) continue;
      if (Rigidbody3D* rb = World::bodyFor(*c)) {
        if (rb->isActiveAndEnabled()) w.enlist(*rb);
      } else {
        w.buildLone(*c);
      }
    }
    auto bodies = World::takePending(w.pendingBodies);
    // Parents first, so that a body below takes back the colliders of its own subtree.
    std::erase_if(bodies, [](const Ref<Rigidbody3D>& r) { return !r; });
    sortAncestorsFirst(bodies, [](const Ref<Rigidbody3D>& r) -> Object& { return r->object(); });
    for (auto& ref : bodies)
      if (Rigidbody3D* rb = ref.get()) w.rebuild(*rb);
    if (!w.pendingColliders.empty() || !w.pendingBodies.empty()) continue;
    auto joints = World::takePending(w.pendingJoints);
    for (auto& ref : joints)
      if (Joint3D* j = ref.get()) w.buildJoint(*j);
  }
}

void Physics3D::syncFromScene(eng::World& scene) {
  flush();
  World& w = *world_;
  if (w.listsHaveGaps) {
    std::erase_if(w.bodies, [](const Ref<Rigidbody3D>& r) { return !r; });
    std::erase_if(w.colliders, [](const Ref<Collider3D>& r) { return !r; });
    std::erase_if(w.joints, [](const Ref<Joint3D>& r) { return !r; });
    std::erase_if(w.bodyTriggers, [](const Ref<Collider3D>& r) { return !r; });
    w.listsHaveGaps = false;
  }
  const float dt = Time::kStep;
  // Only what moved: the bodies first, then the colliders, each in the order of its list, as a
  // pass over the whole lists would meet them.
  std::vector<Ref<Object>> moved = scene.takeMoved(eng::World::Watcher::Physics3D);
  std::vector<Rigidbody3D*> movedBodies;
  std::vector<Collider3D*> movedColliders;
  for (const Ref<Object>& ref : moved) {
    Object* o = ref.get();
    if (!o || !o->movedSinceSync3D) continue;
    for (const auto& c : o->components()) {
      const Role role = w.roles.of(*c);
      if (role == Role::Body) {
        if (auto* rb = static_cast<Rigidbody3D*>(c.get()); rb->impl_->listed) movedBodies.push_back(rb);
      } else if (role == Role::Collider) {
        if (auto* col = static_cast<Collider3D*>(c.get()); col->impl_->listed) movedColliders.push_back(col);
      }
    }
  }
  const auto inListOrder = [](auto& list) {
    std::ranges::sort(list, {}, [](const auto* item) { return item->impl_->serial; });
    list.erase(std::unique(list.begin(), list.end()), list.end());
  };
  inListOrder(movedBodies);
  inListOrder(movedColliders);
  for (Rigidbody3D* movedBody : movedBodies) {
    Rigidbody3D& rb = *movedBody;
    Rigidbody3D::Impl& b = *rb.impl_;
    Object& o = rb.object();
    if (!b.inWorld || !o.movedSinceSync3D) continue;
    const btTransform target = World::bodyFrame(rb);
    btRigidBody& body = *b.body;
    if (!rb.def_.kinematic || o.jumpedSinceSync3D) {
      body.setCenterOfMassTransform(target);
      w.world.updateSingleAabb(&body);
      if (rb.def_.kinematic) {
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
      }
      b.previous = b.current = o.world();
    } else {
      // A kinematic body travels to where its object went, with the velocity that takes it there.
      b.travelFrom = body.getWorldTransform();
      b.travelTo = target;
      btTransformUtil::calculateVelocity(b.travelFrom, b.travelTo, dt, b.travelLinear, b.travelAngular);
      b.travelling = true;
    }
    body.activate(true);
    o.movedSinceSync3D = o.jumpedSinceSync3D = false;
  }
  for (Collider3D* collider : movedColliders) {
    Collider3D& c = *collider;
    Collider3D::Impl& ci = *c.impl_;
    Object& o = c.object();
    if (!o.movedSinceSync3D) continue;
    if (Rigidbody3D* rb = ci.body.get()) {
      // A collider that code moved on its body reshapes the body.
      if (&rb->object() == &o) continue;
      Pose frame = rb->object().world();
      frame.scale = vec3(1);
      const Pose now = frame.inverse() * o.world();
      const bool same = glm::length(now.position - ci.toBody.position) < 1e-5f &&
                        std::abs(glm::dot(now.rotation, ci.toBody.rotation)) > 1 - 1e-6f &&
                        glm::length(now.scale - ci.toBody.scale) < 1e-5f;
      if (!same) w.enlist(*rb);
      o.movedSinceSync3D = o.jumpedSinceSync3D = false;
      continue;
    }
    if (!ci.object) continue;
    const Pose& pose = o.world();
    if (glm::length(pose.scale - ci.builtScale) > kSameScale) {
      // The shape holds the scale it was made at: one that grows or shrinks is made again.
      w.buildLone(c);
      o.movedSinceSync3D = o.jumpedSinceSync3D = false;
      continue;
    }
    auto* body = btRigidBody::upcast(ci.object.get());
    const btTransform target = btTransform(toBt(pose.rotation), toBt(pose.position)) * ci.part.local;
    if (!body || o.jumpedSinceSync3D) {
      ci.object->setWorldTransform(target);
      ci.object->setInterpolationWorldTransform(target);
      w.world.updateSingleAabb(ci.object.get());
      if (body) {
        body->setLinearVelocity(btVector3(0, 0, 0));
        body->setAngularVelocity(btVector3(0, 0, 0));
      }
    } else {
      if (!ci.travels) {
        // Scenery that starts to travel turns kinematic, and meets what it passed over before.
        ci.travels = true;
        ci.owner.moving = true;
        w.world.removeRigidBody(body);
        World::makeKinematic(*body);
        w.enter(*body);
      }
      const btTransform& now = body->getWorldTransform();
      if ((now.getOrigin() - target.getOrigin()).length2() < kStillDistance * kStillDistance &&
          std::abs(now.getRotation().dot(target.getRotation())) > kStillCosine) {
        o.movedSinceSync3D = false;
        continue;
      }
      ci.travelFrom = now;
      ci.travelTo = target;
      btTransformUtil::calculateVelocity(ci.travelFrom, ci.travelTo, dt, ci.travelLinear, ci.travelAngular);
      if (!ci.travelling) w.travellers.emplace_back(&c);
      ci.travelling = true;
    }
    o.movedSinceSync3D = o.jumpedSinceSync3D = false;
  }
  // What stays flagged (a collider on its body's own object) is looked at again next time, as
  // the whole lists would look at it.
  for (const Ref<Object>& ref : moved)
    if (Object* o = ref.get(); o && o->movedSinceSync3D) scene.stillMoved(*o, eng::World::Watcher::Physics3D);
  // Colliders take their objects' layers as they are built; one changed since is looked for only
  // after a change of some object's layer.
  if (std::exchange(w.layersSeen, scene.layerVersion()) != scene.layerVersion()) w.refreshLayers();
}

void Physics3D::step(float dt) {
  flush();
  World& w = *world_;
  for (auto& ref : w.joints)
    if (Joint3D* j = ref.get()) w.tuneJoint(*j);
  std::vector<Rigidbody3D*> moving;
  std::vector<Collider3D*> travelling, riders;
  for (auto& ref : w.bodies)
    if (Rigidbody3D* rb = ref.get(); rb && rb->impl_->inWorld) moving.push_back(rb);
  for (const Ref<Collider3D>& ref : w.travellers)
    if (Collider3D* c = ref.get(); c && c->impl_->object && c->impl_->travelling) travelling.push_back(c);
  w.travellers.clear();
  for (const Ref<Collider3D>& ref : w.bodyTriggers)
    if (Collider3D* c = ref.get(); c && c->impl_->object && c->impl_->body) riders.push_back(c);

  // Substeps are for free bodies in flight. While none is awake, what moves is placed by code and
  // only triggers and contacts at each step's end matter, so one substep does.
  const bool anyFree = std::ranges::any_of(
      moving, [](Rigidbody3D* rb) { return !rb->def_.kinematic && rb->impl_->body->isActive(); });
  const int n = anyFree ? w.substeps : 1;
  const float h = dt / static_cast<float>(n);
  // Gravity and the step's forces go in once and last through every substep.
  w.world.applyGravity();
  for (int i = 0; i < n; ++i) {
    const float along = static_cast<float>(i) / static_cast<float>(n);
    for (Rigidbody3D* rb : moving) {
      Rigidbody3D::Impl& b = *rb->impl_;
      btRigidBody& body = *b.body;
      w.drive(body, b.travelling, b.travelFrom, b.travelTo, b.travelLinear, b.travelAngular, along);
      if (rb->def_.kinematic || !body.isActive()) continue;
      body.setLinearVelocity(body.getLinearVelocity() * (1 / (1 + h * rb->def_.linearDrag)));
      body.setAngularVelocity(body.getAngularVelocity() * (1 / (1 + h * rb->def_.angularDrag)));
    }
    for (Collider3D* c : travelling) {
      Collider3D::Impl& ci = *c->impl_;
      if (auto* body = btRigidBody::upcast(ci.object.get())) {
        w.drive(*body, ci.travelling, ci.travelFrom, ci.travelTo, ci.travelLinear, ci.travelAngular, along);
      }
    }
    for (Collider3D* c : riders) w.placeOwn(*c);
    w.world.substep(
        h, [&] { w.settleContacts(); },
        [&] {
          for (Rigidbody3D* rb : moving) {
            if (rb->def_.kinematic) continue;
            btRigidBody& body = *rb->impl_->body;
            const btVector3 spin = body.getAngularVelocity();
            const float most = rb->def_.maxAngularVelocity;
            if (most >= 0 && spin.length2() > most * most)
              body.setAngularVelocity(spin * (most / spin.length()));
          }
        });
  }
  w.world.clearForces();

  // Travellers end where their objects are, and stop until code moves them again.
  auto arrive = [&w](btRigidBody& body, bool& travelling, const btTransform& to) {
    if (!travelling) return;
    body.setWorldTransform(to);
    body.setInterpolationWorldTransform(to);
    w.world.updateSingleAabb(&body);
    travelling = false;
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
  };
  for (Rigidbody3D* rb : moving) arrive(*rb->impl_->body, rb->impl_->travelling, rb->impl_->travelTo);
  for (Collider3D* c : travelling)
    if (auto* body = btRigidBody::upcast(c->impl_->object.get()))
      arrive(*body, c->impl_->travelling, c->impl_->travelTo);

  // Objects follow their bodies, parents first, so that a child body keeps its own world pose.
  sortAncestorsFirst(moving, [](Rigidbody3D* rb) -> Object& { return rb->object(); });
  for (Rigidbody3D* rb : moving) {
    Rigidbody3D::Impl& b = *rb->impl_;
    Object& o = rb->object();
    if (!rb->def_.kinematic) {
      Pose p = o.world();
      p.rotation = sameSign(fromBt(b.body->getWorldTransform().getRotation()), p.rotation);
      p.position = fromBt(b.body->getWorldTransform().getOrigin()) - p.rotation * b.com;
      o.setWorld(p);
    }
    b.previous = b.current;
    b.current = o.world();
  }
  for (Rigidbody3D* rb : moving)
    if (!rb->def_.kinematic) rb->object().movedSinceSync3D = false;
  for (Collider3D* c : riders) w.placeOwn(*c);
}

void Physics3D::deliverContacts() {
  World& w = *world_;
  struct Event {
    Ref<Collider3D> own, other;
    bool trigger;
    int kind;  // 0 enter, 1 stay, 2 exit
    vec3 point, normal, relativeVelocity;
  };
  std::vector<Event> events;
  for (auto it = w.pairs.begin(); it != w.pairs.end();) {
    World::Pair& p = it->second;
    const bool ended = !p.seen;
    if (ended && !p.touching) {
      it = w.pairs.erase(it);
      continue;
    }
    const int kind = ended ? 2 : p.touching ? 1 : 0;
    events.push_back({p.a, p.b, p.trigger, kind, p.point, p.normal, p.relativeVelocity});
    events.push_back({p.b, p.a, p.trigger, kind, p.point, -p.normal, -p.relativeVelocity});
    p.touching = p.seen;
    p.seen = false;
    it = ended ? w.pairs.erase(it) : std::next(it);
  }
  // Components may destroy things as they hear of them: every handle is checked before use.
  for (const Event& e : events) {
    Collider3D* own = e.own.get();
    Collider3D* other = e.other.get();
    if (!own || !other) continue;
    Contact3D contact;
    contact.ownCollider = e.own;
    contact.otherCollider = e.other;
    contact.point = e.point;
    contact.normal = e.normal;
    contact.relativeVelocity = e.relativeVelocity;
    Rigidbody3D* otherBody = other->attachedBody();
    contact.other = Ref<Object>(e.trigger || !otherBody ? &other->object() : &otherBody->object());
    Rigidbody3D* ownBody = own->attachedBody();
    const ContactRelay::Phase phase = e.kind == 0   ? ContactRelay::Phase::Enter
                                      : e.kind == 1 ? ContactRelay::Phase::Stay
                                                    : ContactRelay::Phase::Exit;
    ContactRelay::deliver(own->object(), ownBody ? &ownBody->object() : nullptr, e.trigger, phase, contact);
  }
}

void Physics3D::syncToScene(float alpha) {
  for (auto& ref : world_->bodies) {
    Rigidbody3D* rb = ref.get();
    if (!rb) continue;
    Rigidbody3D::Impl& b = *rb->impl_;
    Object& o = rb->object();
    if (b.inWorld && !rb->def_.kinematic && rb->def_.interpolate) {
      o.setDisplayOverride(Pose::between(b.previous, b.current, alpha));
    } else {
      o.setDisplayOverride(std::nullopt);
    }
  }
}

namespace {

struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
  RayCallback(const btVector3& from, const btVector3& to, std::uint32_t mask, bool triggers)
      : ClosestRayResultCallback(from, to), mask(mask), triggers(triggers) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const Owner* o = ownerOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
    return o && (triggers || !o->trigger) && (o->layers & mask);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    const int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider3D* c = colliderOf(ownerOf(r.m_collisionObject), index);
    if (!c || !((mask >> (c->object().layer() & 31)) & 1u)) return m_closestHitFraction;
    found = c;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
  }

  std::uint32_t mask;
  bool triggers;
  Collider3D* found = nullptr;
};

}  // namespace

RayHit3D Physics3D::raycast(vec3 origin, vec3 direction, float distance, std::uint32_t layerMask,
                            bool hitTriggers) const {
  flush();
  RayHit3D hit;
  const float length = glm::length(direction);
  distance = std::min(distance, kLongestRay);
  if (length < 1e-9f || distance <= 0) return hit;
  const vec3 dir = direction / length;
  const btVector3 from = toBt(origin), to = toBt(origin + dir * distance);
  RayCallback ray(from, to, layerMask, hitTriggers);
  world_->world.rayTest(from, to, ray);
  if (!ray.hasHit() || !ray.found) return hit;
  hit.collider = Ref<Collider3D>(ray.found);
  hit.object = Ref<Object>(&ray.found->object());
  hit.body = Ref<Rigidbody3D>(ray.found->attachedBody());
  hit.point = fromBt(ray.m_hitPointWorld);
  hit.normal = glm::normalize(fromBt(ray.m_hitNormalWorld));
  hit.distance = ray.m_closestHitFraction * distance;
  return hit;
}

}  // namespace eng
