// The 2D world on Box2D: bodies that follow the tree, one-sided ground chains, contacts delivered
// after the step, and ray casts that hit a solid they start in.
#include "engine/physics2d/physics2d.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <utility>

#include <box2d/box2d.h>

#include "engine/scene/contact_relay.h"
#include "engine/scene/object.h"
#include "engine/scene/roles_by_class.h"
#include "engine/scene/world.h"

namespace eng {
namespace {

b2Vec2 toB2(vec2 v) { return {v.x, v.y}; }
vec2 fromB2(const b2Vec2& v) { return {v.x, v.y}; }

/// The angle about z of a rotation, in radians: where it sends the x axis.
float angleAboutZ(quat q) {
  const vec3 x = q * vec3(1, 0, 0);
  return std::atan2(x.y, x.x);
}

/// A world pose seen in the plane: position and angle about z.
struct Planar {
  vec2 position;
  float angle;  // radians
};
Planar planar(const Pose& p) { return {{p.position.x, p.position.y}, angleAboutZ(p.rotation)}; }

/// Puts a body where its object is, at once.
void jump(b2Body& body, const Planar& target, bool stop) {
  body.SetTransform(toB2(target.position), target.angle);
  if (stop) {
    body.SetLinearVelocity(b2Vec2(0, 0));
    body.SetAngularVelocity(0);
  }
}

/// Puts a body that no dynamic one is near where its object went, still and left out of the steps:
/// with nothing there to touch, carrying it there by a velocity would only cost a step's work.
/// Whether it moved.
bool settle(b2Body& body, const Planar& target) {
  const bool moved = body.GetPosition() != toB2(target.position) || body.GetAngle() != target.angle;
  jump(body, target, true);
  body.SetAwake(false);
  return moved;
}

/// Gives a kinematic body the velocity that takes it to where its object went in one step.
void travel(b2Body& body, const Planar& target) {
  const vec2 from = fromB2(body.GetPosition());
  const float turn = std::remainder(target.angle - body.GetAngle(), 2.0f * b2_pi);
  body.SetLinearVelocity(toB2((target.position - from) / Time::kStep));
  body.SetAngularVelocity(turn / Time::kStep);
}

enum class Role { None, Body, Collider };

Collider2D* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

/// The box about a body's fixtures as the broad phase holds them, or none for a body without
/// any, or disabled, which holds none there.
std::optional<b2AABB> boxOf(const b2Body& body) {
  if (!body.IsEnabled()) return std::nullopt;
  std::optional<b2AABB> box;
  for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext())
    for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
      if (!box) box = f->GetAABB(child);
      box->Combine(f->GetAABB(child));
    }
  return box;
}

/// Where the dynamic bodies could meet something in the steps to come: the box about each grown by
/// a reach, boxes that overlap along x merged. Box2D lets only a dynamic body touch anything, so a
/// body that moves out of reach of them all has nothing to meet, and may rest unlooked at for as
/// many steps as the two could take to close the gap.
class Reach {
 public:
  /// Far more than a step's travel at Box2D's limit, and its broad phase's boxes grown ahead by
  /// four times that: a body comes within reach steps before a contact could begin.
  static constexpr float kReach = 20;
  /// The farthest Box2D carries a body in a step, whatever its velocity.
  static constexpr float kMostTravel = b2_maxTranslation;
  /// Steps that a body out of reach rests at most, so that one that speeds up is not left for long.
  static constexpr int kLongestRest = 240;

  explicit Reach(const std::vector<const b2Body*>& dynamic) {
    for (const b2Body* body : dynamic)
      if (std::optional<b2AABB> box = boxOf(*body)) {
        box->lowerBound -= b2Vec2(kReach, kReach);
        box->upperBound += b2Vec2(kReach, kReach);
        boxes_.push_back(*box);
      }
    std::ranges::sort(boxes_, {}, [](const b2AABB& b) { return b.lowerBound.x; });
    std::vector<b2AABB> merged;
    for (const b2AABB& box : boxes_) {
      if (!merged.empty() && box.lowerBound.x <= merged.back().upperBound.x) {
        merged.back().Combine(box);
      } else {
        merged.push_back(box);
      }
    }
    boxes_ = std::move(merged);
  }

  /// For a body that is not dynamic, going from where Box2D holds it to `target`: none if that
  /// brings it within reach, else the steps it may rest before it could come within reach, going on
  /// as it goes while the dynamic bodies come at it as fast as Box2D lets them. One held by a joint
  /// is always within reach: the joint feels its velocity.
  int restFor(const b2Body& body, const Planar& target) const {
    if (body.GetJointList()) return 0;
    std::optional<b2AABB> box = boxOf(body);
    if (!box) return body.IsEnabled() ? kLongestRest : 0;
    const b2Vec2 at = body.GetPosition();
    if (target.angle != body.GetAngle()) {
      // Turning, it may sweep all round its origin.
      const b2Vec2 corner = b2Max(b2Abs(box->lowerBound - at), b2Abs(box->upperBound - at));
      const float radius = corner.Length();
      *box = b2AABB{at - b2Vec2(radius, radius), at + b2Vec2(radius, radius)};
    }
    const b2Vec2 move = toB2(target.position) - at;
    box->Combine(b2AABB{box->lowerBound + move, box->upperBound + move});
    float gap = std::numeric_limits<float>::infinity();
    for (const b2AABB& reach : boxes_) {
      // Along either axis, the nearer the two come; neither closes faster than a body travels.
      const b2Vec2 apart = b2Max(reach.lowerBound - box->upperBound, box->lowerBound - reach.upperBound);
      gap = std::min(gap, std::max(apart.x, apart.y));
    }
    if (gap <= 0) return 0;
    const float steps = gap / (kMostTravel + move.Length());
    return steps >= kLongestRest ? kLongestRest : std::max(1, static_cast<int>(steps));
  }

 private:
  std::vector<b2AABB> boxes_;
};

}  // namespace

struct Collider2D::Shape {
  enum Kind { Circle, Polygon, Chain } kind;
  vec2 centre{0};
  float radius = 0;
  std::vector<vec2> points;
  bool loop = false;
};

struct Physics2D::World : b2ContactListener, b2ContactFilter {
  explicit World(Physics2D& owner) : owner(owner), world(b2Vec2(0, -9.81f)) {
    world.SetContactListener(this);
    world.SetContactFilter(this);
    const b2BodyDef def;
    ground = world.CreateBody(&def);
  }

  struct Pair {
    Ref<Collider2D> a, b;
    bool trigger = false;
    bool fresh = true;
    bool ended = false;
    vec2 point{0}, normal{0};  // normal from a toward b
  };
  /// A pair of colliders by their serials, the lower first: contacts are delivered in this order,
  /// the same on every run, where their addresses would order them differently each time.
  using Key = std::pair<std::uint64_t, std::uint64_t>;
  static Key keyOf(const Collider2D& a, const Collider2D& b) {
    return a.serial_ < b.serial_ ? Key{a.serial_, b.serial_} : Key{b.serial_, a.serial_};
  }

  void BeginContact(b2Contact* c) override {
    Collider2D* a = colliderOf(c->GetFixtureA());
    Collider2D* b = colliderOf(c->GetFixtureB());
    const Key key = keyOf(*a, *b);
    Pair& pair = pairs[key];
    if (!pair.a) {
      b2WorldManifold m;
      c->GetWorldManifold(&m);
      const bool aFirst = key.first == a->serial_;
      pair = Pair{Ref<Collider2D>(aFirst ? a : b), Ref<Collider2D>(aFirst ? b : a),
                  c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()};
      const float flip = aFirst ? 1.0f : -1.0f;
      pair.point = c->GetManifold()->pointCount ? fromB2(m.points[0]) : vec2(0);
      pair.normal = fromB2(m.normal) * flip;
    }
    ++touching[key];
    pair.ended = false;
  }
  void EndContact(b2Contact* c) override {
    Collider2D* a = colliderOf(c->GetFixtureA());
    Collider2D* b = colliderOf(c->GetFixtureB());
    auto it = touching.find(keyOf(*a, *b));
    if (it == touching.end()) return;
    if (--it->second > 0) return;  // several fixtures of one collider may touch
    auto p = pairs.find(it->first);
    touching.erase(it);
    if (p != pairs.end()) p->second.ended = true;
  }
  bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
    const Collider2D* a = colliderOf(fa);
    const Collider2D* b = colliderOf(fb);
    return owner.layersCollide(a->object().layer() & 31, b->object().layer() & 31);
  }

  Physics2D& owner;
  b2World world;
  /// The static body at the origin that the colliders of their own stand on until they travel.
  b2Body* ground = nullptr;
  std::vector<Ref<Rigidbody2D>> bodies;
  std::vector<Ref<Collider2D>> colliders;
  std::vector<Ref<Joint2D>> joints;
  /// Whether a body, collider or joint has gone since the lists were last swept, which a step
  /// does only then: a track holds thousands of colliders, and most steps lose none.
  bool listsHaveGaps = false;
  std::vector<Ref<Rigidbody2D>> pendingBodies;
  std::vector<Ref<Collider2D>> pendingColliders;
  std::vector<Ref<Joint2D>> pendingJoints;
  std::map<Key, Pair> pairs;
  std::map<Key, int> touching;
  std::uint64_t nextSerial = 1;      // of colliders
  std::uint64_t nextBodySerial = 1;  // of bodies
  /// The colliders of their own that travel in this step, which stop at its end.
  std::vector<Ref<Collider2D>> travellers;
  /// The dynamic bodies, in the order of `bodies`: objects follow these alone after a step, and
  /// what is far from all of them has nothing to touch.
  std::vector<Ref<Rigidbody2D>> dynamicBodies;
  /// The bodies not dynamic that have a velocity for this step, which stop at its end.
  std::vector<Ref<Rigidbody2D>> travellingBodies;
  /// The bodies held still by a frozen position, and the objects drawn between two steps.
  std::vector<Ref<Rigidbody2D>> frozenBodies;
  std::vector<Ref<Object>> drawnBetween;
  /// Objects whose bodies are out of reach of every dynamic one, each left flagged as moved until
  /// the step it is looked at again: a heap, the soonest first.
  struct Resting {
    std::uint64_t until;
    Ref<Object> object;
  };
  std::vector<Resting> resting;
  std::uint64_t steps = 0;
  /// Whether a dynamic body came or was moved by code: the reach changed other than by the steps,
  /// and what rests is looked at again at once.
  bool reachJumped = false;
  /// What the components of an object that moved are to the physics.
  RolesByClass<Role> roles{[](Component& c) {
    return dynamic_cast<Rigidbody2D*>(&c)  ? Role::Body
           : dynamic_cast<Collider2D*>(&c) ? Role::Collider
                                           : Role::None;
  }};
  float lastStep = Time::kStep;
};

// ----- Rigidbody2D

Rigidbody2D::Rigidbody2D(Def def) : def_(def) {}

Rigidbody2D::~Rigidbody2D() {
  object().engine().physics2d().world_->listsHaveGaps = true;
  if (!body_) return;
  // Colliders and joints on this body lose it; they rebuild on whatever body they find next.
  b2World* w = body_->GetWorld();
  for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
    Collider2D* c = colliderOf(f);
    c->fixtures_.clear();
    c->body_.reset();
  }
  for (b2JointEdge* j = body_->GetJointList(); j; j = j->next) {
    auto* joint = reinterpret_cast<Joint2D*>(j->joint->GetUserData().pointer);
    if (joint) joint->joint_ = nullptr;
  }
  w->DestroyBody(body_);
  body_ = nullptr;
}

void Rigidbody2D::onEnable() {
  Physics2D& physics = object().engine().physics2d();
  physics.enlist(*this);
  if (!body_) return;
  body_->SetEnabled(true);
  if (def_.type == BodyType::Dynamic) physics.world_->reachJumped = true;
}

void Rigidbody2D::onDisable() {
  if (body_) body_->SetEnabled(false);
}

vec2 Rigidbody2D::position() const {
  if (!body_) return vec2(object().position());
  return fromB2(body_->GetPosition());
}
float Rigidbody2D::rotation() const {
  return (body_ ? body_->GetAngle() : angleAboutZ(object().rotation())) * kRadToDeg;
}
vec2 Rigidbody2D::velocity() const { return body_ ? fromB2(body_->GetLinearVelocity()) : vec2(0); }
void Rigidbody2D::setVelocity(vec2 v) {
  object().engine().physics2d().flush();
  if (!body_ || frozenPosition_) return;
  body_->SetLinearVelocity(toB2(v));
  if (def_.type != BodyType::Dynamic)
    object().engine().physics2d().world_->travellingBodies.emplace_back(this);
}
bool Rigidbody2D::isAwake() const { return body_ && body_->IsAwake(); }
void Rigidbody2D::sleep() {
  if (body_) body_->SetAwake(false);
}
float Rigidbody2D::angularVelocity() const { return body_ ? body_->GetAngularVelocity() * kRadToDeg : 0; }
void Rigidbody2D::setAngularVelocity(float dps) {
  object().engine().physics2d().flush();
  if (!body_) return;
  body_->SetAngularVelocity(dps * kDegToRad);
  if (def_.type != BodyType::Dynamic)
    object().engine().physics2d().world_->travellingBodies.emplace_back(this);
}
void Rigidbody2D::addForce(vec2 f) {
  object().engine().physics2d().flush();
  if (body_ && def_.type == BodyType::Dynamic) body_->ApplyForceToCenter(toB2(f), true);
}
void Rigidbody2D::addForceAt(vec2 f, vec2 p) {
  object().engine().physics2d().flush();
  if (body_ && def_.type == BodyType::Dynamic) body_->ApplyForce(toB2(f), toB2(p), true);
}
void Rigidbody2D::addTorque(float t) {
  object().engine().physics2d().flush();
  if (body_ && def_.type == BodyType::Dynamic) body_->ApplyTorque(t, true);
}
void Rigidbody2D::addImpulse(vec2 i) {
  object().engine().physics2d().flush();
  if (body_ && def_.type == BodyType::Dynamic) body_->ApplyLinearImpulseToCenter(toB2(i), true);
}
float Rigidbody2D::mass() const { return body_ ? body_->GetMass() : def_.mass; }

void Rigidbody2D::setType(BodyType type) {
  const BodyType was = std::exchange(def_.type, type);
  if (!body_) return;
  static constexpr b2BodyType kTypes[] = {b2_staticBody, b2_kinematicBody, b2_dynamicBody};
  body_->SetType(kTypes[static_cast<int>(type)]);
  Physics2D::World& w = *object().engine().physics2d().world_;
  if (was == BodyType::Dynamic && type != was) {
    // A body no longer dynamic keeps its velocity for one step, as one given it by code does.
    std::erase_if(w.dynamicBodies, [this](const Ref<Rigidbody2D>& r) { return r.get() == this; });
    w.travellingBodies.emplace_back(this);
  }
  if (type == BodyType::Dynamic && type != was) {
    // Kept in the order that bodies were made, as a pass over them all would meet it.
    const auto at = std::ranges::upper_bound(w.dynamicBodies, serial_, {},
                                             [](const Ref<Rigidbody2D>& r) { return r ? r->serial_ : 0; });
    w.dynamicBodies.emplace(at, this);
    w.reachJumped = true;
    // It is drawn between steps from here.
    current_ = previous_ = object().world();
  }
  if (type == BodyType::Dynamic) {
    // A body that turns dynamic takes back its own mass, not Box2D's default of one.
    if (def_.mass > 0 || centreOfMass_) {
      b2MassData m;
      body_->GetMassData(&m);
      const b2Vec2 c = centreOfMass_ ? toB2(*centreOfMass_) : m.center;
      const float mass = def_.mass > 0 ? def_.mass : m.mass;
      const float inertiaAtCentre =
          def_.inertia > 0 ? def_.inertia : m.I - m.mass * b2Dot(m.center, m.center);
      m.center = c;
      m.mass = mass;
      m.I = inertiaAtCentre + mass * b2Dot(c, c);
      body_->SetMassData(&m);
    }
  }
}

void Rigidbody2D::setCentreOfMass(vec2 local) {
  centreOfMass_ = local;
  object().engine().physics2d().flush();
  if (!body_) return;
  b2MassData m;
  body_->GetMassData(&m);
  const float inertiaAtCentre = m.I - m.mass * b2Dot(m.center, m.center);
  m.center = toB2(local);
  m.I = inertiaAtCentre + m.mass * b2Dot(m.center, m.center);
  body_->SetMassData(&m);
}

vec2 Rigidbody2D::worldCentreOfMass() const {
  return body_ ? fromB2(body_->GetWorldCenter()) : vec2(object().position());
}

void Rigidbody2D::freezePosition(bool frozen) {
  if (frozen && !frozenPosition_) object().engine().physics2d().world_->frozenBodies.emplace_back(this);
  frozenPosition_ = frozen;
  if (frozen && body_) body_->SetLinearVelocity(b2Vec2(0, 0));
}

void Rigidbody2D::freezeRotation(bool frozen) {
  frozenRotation_ = frozen;
  if (body_) body_->SetFixedRotation(frozen);
}

// ----- Colliders

Collider2D::~Collider2D() {
  object().engine().physics2d().world_->listsHaveGaps = true;
  teardown();
}

void Collider2D::onEnable() { object().engine().physics2d().enlist(*this); }
void Collider2D::onDisable() { teardown(); }

void Collider2D::setTrigger(bool trigger) {
  isTrigger = trigger;
  for (b2Fixture* f : fixtures_) f->SetSensor(trigger);
}

void Collider2D::teardown() {
  if (Rigidbody2D* rb = body_.get(); rb && rb->body_) {
    for (b2Fixture* f : fixtures_) rb->body_->DestroyFixture(f);
  }
  if (ground_) {
    for (b2Fixture* f : fixtures_) ground_->DestroyFixture(f);
    ground_ = nullptr;
  }
  fixtures_.clear();
  body_.reset();
  if (staticBody_) {
    staticBody_->GetWorld()->DestroyBody(staticBody_);
    staticBody_ = nullptr;
  }
}

void Collider2D::build() {
  teardown();
  if (!isActiveAndEnabled()) return;
  Physics2D& physics = object().engine().physics2d();
  Rigidbody2D* rb = nullptr;
  for (Object* o = &object(); o && !rb; o = o->parent()) {
    if (auto* candidate = o->get<Rigidbody2D>(); candidate && candidate->enabled()) rb = candidate;
  }
  b2Body* body = nullptr;
  Pose toBody;
  const Pose& mine = object().world();
  if (rb) {
    if (!rb->body_) physics.flush();
    body = rb->body_;
    Pose bodyPose = rb->object().world();
    bodyPose.scale = vec3(1);
    toBody = bodyPose.inverse() * mine;
    body_ = Ref<Rigidbody2D>(rb);
  } else {
    // On the ground its shapes stand as a body of its own at its place would hold them.
    const Planar p = planar(mine);
    ground_ = body = physics.world_->ground;
    groundAt_ = p.position;
    groundAngle_ = p.angle;
    groundScale_ = mine.scale;
    toBody = Pose{vec3(p.position, 0), glm::angleAxis(p.angle, vec3(0, 0, 1)), mine.scale};
  }
  if (!body) return;
  makeFixtures(*body, toBody);
  if (rb) rb->setType(rb->def_.type);  // mass data again, now with these fixtures
  if (rb && rb->centreOfMass_) rb->setCentreOfMass(*rb->centreOfMass_);
}

void Collider2D::leaveGround() {
  for (b2Fixture* f : fixtures_) ground_->DestroyFixture(f);
  fixtures_.clear();
  b2BodyDef def;
  def.position = toB2(groundAt_);
  def.angle = groundAngle_;
  staticBody_ = ground_->GetWorld()->CreateBody(&def);
  ground_ = nullptr;
  makeFixtures(*staticBody_, Pose{vec3(0), quat(1, 0, 0, 0), groundScale_});
}

void Collider2D::makeFixtures(b2Body& body, const Pose& toBody) {
  std::vector<Shape> list;
  shapes(toBody, list);
  for (const Shape& s : list) {
    b2FixtureDef fd;
    fd.friction = material.friction;
    fd.restitution = material.bounciness;
    fd.density = material.density;
    fd.isSensor = isTrigger;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(this);
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2ChainShape chain;
    if (s.kind == Shape::Circle) {
      circle.m_p = toB2(s.centre);
      circle.m_radius = s.radius;
      fd.shape = &circle;
    } else if (s.kind == Shape::Polygon) {
      std::vector<b2Vec2> pts;
      for (vec2 p : s.points) pts.push_back(toB2(p));
      if (pts.size() < 3) continue;
      polygon.Set(pts.data(), static_cast<int>(pts.size()));
      fd.shape = &polygon;
    } else {
      std::vector<b2Vec2> pts;
      for (vec2 p : s.points) pts.push_back(toB2(p));
      if (pts.size() < 2) continue;
      if (s.loop && pts.size() >= 3) {
        chain.CreateLoop(pts.data(), static_cast<int>(pts.size()));
      } else {
        chain.CreateChain(pts.data(), static_cast<int>(pts.size()), pts.front(), pts.back());
      }
      fd.shape = &chain;
    }
    fixtures_.push_back(body.CreateFixture(&fd));
  }
}

bool Collider2D::overlapsPoint(vec2 point) const {
  for (b2Fixture* f : fixtures_)
    if (f->GetType() != b2Shape::e_chain && f->TestPoint(toB2(point))) return true;
  if (const auto* chain = dynamic_cast<const ChainCollider2D*>(this); chain && chain->loop) {
    // Even-odd rule over the outline in world space.
    const Pose& w = object().world();
    bool inside = false;
    const auto& pts = chain->points;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
      const vec3 a = w.apply(vec3(pts[i] + offset, 0));
      const vec3 b = w.apply(vec3(pts[j] + offset, 0));
      if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
        inside = !inside;
    }
    return inside;
  }
  return false;
}

namespace {
vec2 into(const Pose& toBody, vec2 p) { return vec2(toBody.apply(vec3(p, 0))); }
}  // namespace

void CircleCollider2D::shapes(const Pose& toBody, std::vector<Shape>& out) const {
  const float scale = std::max(std::abs(toBody.scale.x), std::abs(toBody.scale.y));
  out.push_back({Shape::Circle, into(toBody, offset), radius * scale, {}, false});
}

void BoxCollider2D::shapes(const Pose& toBody, std::vector<Shape>& out) const {
  const vec2 h = size * 0.5f;
  out.push_back({Shape::Polygon,
                 {},
                 0,
                 {into(toBody, offset + vec2(-h.x, -h.y)), into(toBody, offset + vec2(h.x, -h.y)),
                  into(toBody, offset + vec2(h.x, h.y)), into(toBody, offset + vec2(-h.x, h.y))},
                 false});
}

void PolygonCollider2D::shapes(const Pose& toBody, std::vector<Shape>& out) const {
  if (points.size() < 3) return;
  // Fans of at most eight points, Box2D's polygon limit.
  for (size_t start = 1; start + 1 < points.size(); start += b2_maxPolygonVertices - 2) {
    Shape s{Shape::Polygon, {}, 0, {into(toBody, points[0] + offset)}, false};
    for (size_t i = start; i < points.size() && s.points.size() < b2_maxPolygonVertices; ++i)
      s.points.push_back(into(toBody, points[i] + offset));
    out.push_back(std::move(s));
  }
}

void ChainCollider2D::shapes(const Pose& toBody, std::vector<Shape>& out) const {
  Shape s{Shape::Chain, {}, 0, {}, loop};
  for (vec2 p : points) s.points.push_back(into(toBody, p + offset));
  out.push_back(std::move(s));
}

// ----- Joints

Joint2D::~Joint2D() {
  object().engine().physics2d().world_->listsHaveGaps = true;
  teardown();
}
void Joint2D::onEnable() { object().engine().physics2d().enlist(*this); }
void Joint2D::onDisable() { teardown(); }

void Joint2D::teardown() {
  if (!joint_) return;
  joint_->GetBodyA()->GetWorld()->DestroyJoint(joint_);
  joint_ = nullptr;
}

void Joint2D::build() {
  teardown();
  if (!isActiveAndEnabled()) return;
  auto* own = object().get<Rigidbody2D>();
  Rigidbody2D* other = connectedBody.get();
  if (!own || !own->body_ || (other && !other->body_)) return;
  b2Body* b = other ? other->body_ : nullptr;
  if (!b) return;
  joint_ = make(own->body_, b);
  if (joint_) joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
}

void WheelJoint2D::setSuspension(const Suspension& s) {
  suspension_ = s;
  if (joint_) build();  // Box2D fixes a wheel joint's axis when it is made
}

float WheelJoint2D::translation() const {
  return joint_ ? static_cast<b2WheelJoint*>(joint_)->GetJointTranslation() : 0;
}

b2Joint* WheelJoint2D::make(b2Body* a, b2Body* b) {
  b2WheelJointDef d;
  d.bodyA = a;
  d.bodyB = b;
  d.localAnchorA = toB2(anchor);
  d.localAnchorB = toB2(connectedAnchor);
  const float angle = suspension_.angle * kDegToRad;
  d.localAxisA = b2Vec2(std::cos(angle), std::sin(angle));
  d.stiffness = suspension_.stiffness;
  d.damping = suspension_.damping;
  d.enableLimit = true;
  d.lowerTranslation = suspension_.lower;
  d.upperTranslation = suspension_.upper;
  d.collideConnected = false;
  return a->GetWorld()->CreateJoint(&d);
}

b2Joint* HingeJoint2D::make(b2Body* a, b2Body* b) {
  b2RevoluteJointDef d;
  d.bodyA = a;
  d.bodyB = b;
  d.localAnchorA = toB2(anchor);
  d.localAnchorB = toB2(connectedAnchor);
  d.referenceAngle = b->GetAngle() - a->GetAngle();
  d.enableLimit = useLimits;
  d.lowerAngle = lowerAngle * kDegToRad;
  d.upperAngle = upperAngle * kDegToRad;
  return a->GetWorld()->CreateJoint(&d);
}

// ----- The world

Physics2D::Physics2D() : world_(std::make_unique<World>(*this)) { rules_.fill(~0u); }

Physics2D::~Physics2D() = default;

void Physics2D::setGravity(vec2 g) { world_->world.SetGravity(toB2(g)); }
vec2 Physics2D::gravity() const { return fromB2(world_->world.GetGravity()); }

void Physics2D::setLayerCollision(int a, int b, bool collide) {
  auto set = [&](int x, int y) { rules_[x] = collide ? rules_[x] | (1u << y) : rules_[x] & ~(1u << y); };
  set(a, b);
  set(b, a);
  for (b2Body* body = world_->world.GetBodyList(); body; body = body->GetNext())
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

void Physics2D::enlist(Rigidbody2D& b) { world_->pendingBodies.emplace_back(&b); }
void Physics2D::enlist(Collider2D& c) { world_->pendingColliders.emplace_back(&c); }
void Physics2D::enlist(Joint2D& j) { world_->pendingJoints.emplace_back(&j); }

void Physics2D::flush() const {
  World& w = *world_;
  while (!w.pendingBodies.empty() || !w.pendingColliders.empty() || !w.pendingJoints.empty()) {
    auto bodies = std::move(w.pendingBodies);
    w.pendingBodies.clear();
    for (auto& ref : bodies) {
      Rigidbody2D* rb = ref.get();
      if (!rb || rb->body_) continue;
      b2BodyDef def;
      static constexpr b2BodyType kTypes[] = {b2_staticBody, b2_kinematicBody, b2_dynamicBody};
      def.type = kTypes[static_cast<int>(rb->def_.type)];
      const Planar p = planar(rb->object().world());
      def.position = toB2(p.position);
      def.angle = p.angle;
      def.linearDamping = rb->def_.linearDrag;
      def.angularDamping = rb->def_.angularDrag;
      def.gravityScale = rb->def_.gravityScale;
      def.bullet = rb->def_.continuous;
      def.fixedRotation = rb->frozenRotation_;
      def.enabled = rb->isActiveAndEnabled();
      def.userData.pointer = reinterpret_cast<uintptr_t>(rb);
      rb->body_ = w.world.CreateBody(&def);
      rb->current_ = rb->previous_ = rb->object().world();
      rb->serial_ = w.nextBodySerial++;
      w.bodies.emplace_back(rb);
      if (rb->def_.type == BodyType::Dynamic) {
        w.dynamicBodies.emplace_back(rb);
        w.reachJumped = true;
      }
      rb->object().movedSinceSync2D = false;
      rb->object().engine().watchMoves(rb->object(), eng::World::Watcher::Physics2D);
      // Colliders below that were built on another body move to this one.
      std::vector<Collider2D*> below;
      std::function<void(Object&)> gather = [&](Object& o) {
        for (const auto& c : o.components())
          if (auto* col = dynamic_cast<Collider2D*>(c.get())) below.push_back(col);
        for (const auto& child : o.children())
          if (!child->get<Rigidbody2D>()) gather(*child);
      };
      gather(rb->object());
      for (Collider2D* c : below)
        if (c->isActiveAndEnabled()) w.pendingColliders.emplace_back(c);
    }
    auto colliders = std::move(w.pendingColliders);
    w.pendingColliders.clear();
    for (auto& ref : colliders) {
      if (Collider2D* c = ref.get()) {
        c->build();
        // Each knows whether the list holds it: a search would make thousands cost their square.
        if (!std::exchange(c->listed_, true)) {
          c->serial_ = w.nextSerial++;
          w.colliders.push_back(ref);
          c->object().engine().watchMoves(c->object(), eng::World::Watcher::Physics2D);
        }
      }
    }
    auto joints = std::move(w.pendingJoints);
    w.pendingJoints.clear();
    for (auto& ref : joints) {
      if (Joint2D* j = ref.get()) {
        j->build();
        if (!std::exchange(j->listed_, true)) w.joints.push_back(ref);
      }
    }
  }
}

void Physics2D::syncFromScene(eng::World& scene) {
  flush();
  World& w = *world_;
  if (w.listsHaveGaps) {
    std::erase_if(w.bodies, [](const Ref<Rigidbody2D>& r) { return !r; });
    std::erase_if(w.colliders, [](const Ref<Collider2D>& r) { return !r; });
    std::erase_if(w.joints, [](const Ref<Joint2D>& r) { return !r; });
    std::erase_if(w.dynamicBodies, [](const Ref<Rigidbody2D>& r) { return !r; });
    w.listsHaveGaps = false;
  }
  // Only what moved, and what rested out of reach and is due to be looked at again: the bodies
  // first, then the colliders of their own, each in the order of its list, as a pass over the
  // whole lists would meet them.
  std::vector<Ref<Object>> moved = scene.takeMoved(eng::World::Watcher::Physics2D);
  std::vector<Rigidbody2D*> bodies;
  std::vector<Collider2D*> colliders;
  const auto carried = [&](std::span<const Ref<Object>> objects) {
    for (const Ref<Object>& ref : objects) {
      Object* o = ref.get();
      if (!o || !o->movedSinceSync2D) continue;
      for (const auto& c : o->components()) {
        const Role role = w.roles.of(*c);
        if (role == Role::Body) {
          auto* rb = static_cast<Rigidbody2D*>(c.get());
          if (!rb->body_) continue;
          bodies.push_back(rb);
          // Moved by code, a dynamic body may have gone anywhere.
          if (rb->def_.type == BodyType::Dynamic) w.reachJumped = true;
        } else if (role == Role::Collider) {
          if (auto* col = static_cast<Collider2D*>(c.get()); col->listed_ && col->lone())
            colliders.push_back(col);
        }
      }
    }
  };
  carried(moved);
  std::vector<Ref<Object>> waking;
  const auto soonest = [](const World::Resting& r) { return r.until; };
  while (!w.resting.empty() && (w.reachJumped || w.resting.front().until <= w.steps)) {
    std::ranges::pop_heap(w.resting, std::greater{}, soonest);
    waking.push_back(std::move(w.resting.back().object));
    w.resting.pop_back();
  }
  w.reachJumped = false;
  carried(waking);
  moved.insert(moved.end(), waking.begin(), waking.end());
  std::vector<const Object*> wakers;
  for (const Ref<Object>& o : waking)
    if (o) wakers.push_back(o.get());
  std::ranges::sort(wakers);
  const auto wakes = [&](const Object& o) { return std::ranges::binary_search(wakers, &o); };
  const auto inListOrder = [](auto& list) {
    std::ranges::sort(list, {}, [](const auto* item) { return item->serial_; });
    list.erase(std::unique(list.begin(), list.end()), list.end());
  };
  inListOrder(bodies);
  inListOrder(colliders);
  std::vector<std::pair<Object*, int>> rests;
  // The dynamic bodies first, which keep their velocity through a move: the reach is where they
  // went.
  for (Rigidbody2D* rb : bodies) {
    if (rb->def_.type != BodyType::Dynamic) continue;
    Object& o = rb->object();
    jump(*rb->body_, planar(o.world()), false);
    rb->current_ = rb->previous_ = o.world();
    rests.emplace_back(&o, 0);
  }
  std::vector<const b2Body*> dynamic;
  for (const Ref<Rigidbody2D>& rb : w.dynamicBodies)
    if (rb && rb->body_) dynamic.push_back(rb->body_);
  const Reach reach(dynamic);
  // How long each object looked at rests: as long as the least of what it carries, out of reach
  // and still moving; none if anything is within reach or stood still.
  const auto follow = [&](Object& o, b2Body& body, const Planar& target, const auto& travelBy) {
    const int rest = reach.restFor(body, target);
    if (o.jumpedSinceSync2D || (rest == 0 && wakes(o))) {
      // Back from a rest, where its body stood still, it jumps rather than dart.
      jump(body, target, true);
      rests.emplace_back(&o, 0);
    } else if (rest == 0) {
      travelBy();
      rests.emplace_back(&o, 0);
    } else {
      rests.emplace_back(&o, settle(body, target) ? rest : 0);
    }
  };
  for (Rigidbody2D* body : bodies) {
    Rigidbody2D& rb = *body;
    if (rb.def_.type == BodyType::Dynamic) continue;
    Object& o = rb.object();
    const Planar target = planar(o.world());
    follow(o, *rb.body_, target, [&] {
      travel(*rb.body_, target);
      w.travellingBodies.emplace_back(&rb);
    });
  }
  // Each collider of its own follows, however many its object carries.
  for (Collider2D* collider : colliders) {
    Collider2D& c = *collider;
    Object& o = c.object();
    if (c.ground_) {
      if (o.jumpedSinceSync2D) {
        // Put somewhere by code, it stays on the ground there.
        c.build();
        rests.emplace_back(&o, 0);
        continue;
      }
      c.leaveGround();
    }
    const Planar target = planar(o.world());
    follow(o, *c.staticBody_, target, [&] {
      // A collider of its own that travels becomes kinematic, so that it carries what it meets.
      if (c.staticBody_->GetType() == b2_staticBody) c.staticBody_->SetType(b2_kinematicBody);
      travel(*c.staticBody_, target);
      if (!std::exchange(c.staticTravels_, true)) w.travellers.emplace_back(&c);
    });
  }
  std::ranges::sort(rests);
  for (auto at = rests.begin(); at != rests.end();) {
    Object* o = at->first;
    const auto end = std::ranges::find_if(at, rests.end(), [o](const auto& r) { return r.first != o; });
    if (const int rest =
            std::min_element(at, end, [](const auto& a, const auto& b) { return a.second < b.second; })
                ->second;
        rest > 0) {
      w.resting.push_back({w.steps + static_cast<std::uint64_t>(rest), Ref<Object>(o)});
      std::ranges::push_heap(w.resting, std::greater{}, soonest);
    } else {
      o->movedSinceSync2D = o->jumpedSinceSync2D = false;
    }
    at = end;
  }
  // What stays flagged and was not looked at (a collider on a body's child, which moves with the
  // body) is looked at again next time, as the whole lists would look at it.
  for (const Ref<Object>& ref : moved)
    if (Object* o = ref.get(); o && o->movedSinceSync2D &&
                               !std::ranges::binary_search(rests, o, {}, &std::pair<Object*, int>::first))
      scene.stillMoved(*o, eng::World::Watcher::Physics2D);
}

void Physics2D::step(float dt) {
  flush();
  World& w = *world_;
  std::erase_if(w.frozenBodies, [](const Ref<Rigidbody2D>& r) { return !r || !r->frozenPosition_; });
  for (const Ref<Rigidbody2D>& rb : w.frozenBodies)
    if (rb->body_) rb->body_->SetLinearVelocity(b2Vec2(0, 0));
  w.lastStep = dt;
  ++w.steps;
  w.world.Step(dt, kVelocityIterations, kPositionIterations);

  // Objects follow their dynamic bodies, parents first, so that a child body keeps its own world
  // pose; the rest go where their objects already are.
  std::vector<Rigidbody2D*> moving;
  for (const Ref<Rigidbody2D>& ref : w.dynamicBodies)
    if (Rigidbody2D* rb = ref.get(); rb && rb->body_ && rb->body_->IsEnabled()) moving.push_back(rb);
  sortAncestorsFirst(moving, [](Rigidbody2D* rb) -> Object& { return rb->object(); });
  for (Rigidbody2D* rb : moving) {
    Object& o = rb->object();
    // A body asleep is where its object already stands.
    if (rb->body_->IsAwake()) {
      Pose p = o.world();
      p.position = vec3(fromB2(rb->body_->GetPosition()), p.position.z);
      // Keep any turn about x and y; replace the turn about z.
      const float old = angleAboutZ(p.rotation);
      p.rotation = glm::angleAxis(rb->body_->GetAngle() - old, vec3(0, 0, 1)) * p.rotation;
      o.setWorld(p);
    }
    rb->previous_ = rb->current_;
    rb->current_ = o.world();
  }
  for (Rigidbody2D* rb : moving) rb->object().movedSinceSync2D = false;
  for (const Ref<Rigidbody2D>& ref : std::exchange(w.travellingBodies, {})) {
    Rigidbody2D* rb = ref.get();
    if (!rb || !rb->body_ || rb->def_.type == BodyType::Dynamic) continue;
    rb->body_->SetLinearVelocity(b2Vec2(0, 0));
    rb->body_->SetAngularVelocity(0);
  }
  for (const Ref<Collider2D>& ref : std::exchange(w.travellers, {})) {
    Collider2D* c = ref.get();
    if (!c || !c->staticTravels_) continue;
    if (c->staticBody_) {
      c->staticBody_->SetLinearVelocity(b2Vec2(0, 0));
      c->staticBody_->SetAngularVelocity(0);
    }
    c->staticTravels_ = false;
  }
}

void Physics2D::deliverContacts() {
  World& w = *world_;
  struct Event {
    Ref<Collider2D> own, other;
    bool trigger;
    int kind;  // 0 enter, 1 stay, 2 exit
    vec2 point, normal;
  };
  std::vector<Event> events;
  for (auto it = w.pairs.begin(); it != w.pairs.end();) {
    World::Pair& p = it->second;
    const int kind = p.ended ? 2 : p.fresh ? 0 : 1;
    events.push_back({p.a, p.b, p.trigger, kind, p.point, p.normal});
    events.push_back({p.b, p.a, p.trigger, kind, p.point, -p.normal});
    p.fresh = false;
    it = p.ended ? w.pairs.erase(it) : std::next(it);
  }
  // Components may destroy things as they hear of them: every handle is checked before use.
  for (const Event& e : events) {
    Collider2D* own = e.own.get();
    Collider2D* other = e.other.get();
    if (!own || !other) continue;
    Contact2D contact;
    contact.ownCollider = e.own;
    contact.otherCollider = e.other;
    contact.point = e.point;
    contact.normal = e.normal;
    Object* otherBodyObject = other->attachedBody() ? &other->attachedBody()->object() : &other->object();
    contact.other = Ref<Object>(e.trigger ? &other->object() : otherBodyObject);
    Rigidbody2D* ownBody = own->attachedBody();
    const ContactRelay::Phase phase = e.kind == 0   ? ContactRelay::Phase::Enter
                                      : e.kind == 1 ? ContactRelay::Phase::Stay
                                                    : ContactRelay::Phase::Exit;
    ContactRelay::deliver(own->object(), ownBody ? &ownBody->object() : nullptr, e.trigger, phase, contact);
  }
}

void Physics2D::syncToScene(float alpha) {
  World& w = *world_;
  // Those drawn between steps last time and no longer are drawn where they stand.
  for (const Ref<Object>& o : std::exchange(w.drawnBetween, {}))
    if (o) o->setDisplayOverride(std::nullopt);
  for (const Ref<Rigidbody2D>& ref : w.dynamicBodies) {
    Rigidbody2D* rb = ref.get();
    if (!rb || !rb->body_ || !rb->def_.interpolate || !rb->body_->IsEnabled()) continue;
    rb->object().setDisplayOverride(Pose::between(rb->previous_, rb->current_, alpha));
    w.drawnBetween.emplace_back(&rb->object());
  }
}

RayHit2D Physics2D::raycast(vec2 origin, vec2 direction, float distance, std::uint32_t mask) const {
  flush();
  RayHit2D best;
  const float len = glm::length(direction);
  if (len < 1e-9f) return best;
  const vec2 dir = direction / len;
  auto wanted = [&](const Collider2D* c) {
    return !c->isTrigger && ((mask >> (c->object().layer() & 31)) & 1u);
  };

  // A ray that starts inside a solid hits it where it starts.
  struct Inside : b2QueryCallback {
    vec2 origin;
    std::function<bool(const Collider2D*)> wanted;
    Collider2D* found = nullptr;
    bool ReportFixture(b2Fixture* f) override {
      Collider2D* c = colliderOf(f);
      if (!wanted(c) || !c->overlapsPoint(origin)) return true;
      found = c;
      return false;
    }
  } inside;
  inside.origin = origin;
  inside.wanted = wanted;
  b2AABB box;
  box.lowerBound = toB2(origin - vec2(1e-3f));
  box.upperBound = toB2(origin + vec2(1e-3f));
  world_->world.QueryAABB(&inside, box);
  if (inside.found) {
    best.collider = Ref<Collider2D>(inside.found);
    best.object = Ref<Object>(&inside.found->object());
    best.point = origin;
    best.normal = -dir;
    best.distance = 0;
    return best;
  }

  struct Closest : b2RayCastCallback {
    std::function<bool(const Collider2D*)> wanted;
    Collider2D* found = nullptr;
    b2Vec2 point, normal;
    float fraction = 1;
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fr) override {
      Collider2D* c = colliderOf(f);
      if (!wanted(c)) return -1;
      found = c;
      point = p;
      normal = n;
      fraction = fr;
      return fr;
    }
  } closest;
  closest.wanted = wanted;
  const vec2 end = origin + dir * distance;
  if (distance <= 0) return best;
  world_->world.RayCast(&closest, toB2(origin), toB2(end));
  if (closest.found) {
    best.collider = Ref<Collider2D>(closest.found);
    best.object = Ref<Object>(&closest.found->object());
    best.point = fromB2(closest.point);
    best.normal = fromB2(closest.normal);
    best.distance = closest.fraction * distance;
  }
  return best;
}

}  // namespace eng
