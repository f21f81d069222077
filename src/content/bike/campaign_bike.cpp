// Composing the campaign bike set: bodies, joints, colliders, the two riders and the 3D copy.
#include "content/bike/campaign_bike.h"

#include <map>

#include "content/bike/rider_rig.h"
#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/scene/engine.h"
#include "game/ride/campaign_bike.h"
#include "game/ride/ragdoll_rider.h"
#include "game/ride/rider_crash.h"
#include "game/ride/rider_pose.h"
#include "game/track/contact_names.h"

namespace content {
namespace {

using eng::Object;
using eng::vec2;
using eng::vec3;

constexpr float kHalfWheelbase = 0.85f;

/// The rotation that points a bone's +y from `from` toward `to`, keeping +z across the bike.
eng::quat boneRotation(vec3 from, vec3 to) {
  const vec3 y = glm::normalize(to - from);
  vec3 z(0, 0, 1);
  vec3 x = glm::normalize(glm::cross(y, z));
  z = glm::cross(x, y);
  return glm::quat_cast(glm::mat3(x, y, z));
}

struct Skeleton {
  std::vector<Object*> joints;  // in rig order
};

/// The joints of the rider as objects under `root`, posed at rest, +y along each bone.
Skeleton buildSkeleton(Object& root) {
  const auto& rig = riderRig();
  Skeleton s;
  std::vector<vec3> tipOf(rig.size());
  for (size_t i = 0; i < rig.size(); ++i) tipOf[i] = rig[i].at + vec3(0, 0.15f, 0);
  for (size_t i = 0; i < rig.size(); ++i)
    if (rig[i].parent >= 0 && tipOf[rig[i].parent] == rig[rig[i].parent].at + vec3(0, 0.15f, 0))
      tipOf[rig[i].parent] = rig[i].at;  // a joint points at its first child
  for (size_t i = 0; i < rig.size(); ++i) {
    Object& parent = rig[i].parent >= 0 ? *s.joints[rig[i].parent] : root;
    Object& j = parent.addChild(rig[i].name);
    j.setWorld({rig[i].at + root.position(), boneRotation(rig[i].at, tipOf[i]), vec3(1)});
    s.joints.push_back(&j);
  }
  return s;
}

struct Bodies {
  Object* bike;
  eng::Rigidbody2D* body;
  eng::Rigidbody2D* front;
  eng::Rigidbody2D* back;
};

Bodies composeRide(Object& set, const BikeBuild& b) {
  Object& bike = set.addChild("Bike");
  bike.layer = layers::kBike2D;
  auto& body = bike.add<eng::Rigidbody2D>(eng::Rigidbody2D::Def{
      .mass = b.bodyMass, .inertia = b.bodyInertia, .angularDrag = b.bodyAngularDrag, .continuous = true});

  // The frame's collider: it bumps but never crashes; only the rider's colliders do.
  Object& frame = bike.addChild(std::string(names::kBikeBody));
  frame.layer = layers::kBike2D;
  auto& frameShape = frame.add<eng::PolygonCollider2D>();
  frameShape.points = {{-0.95f, 0.12f}, {0.6f, 0.12f}, {0.95f, 0.55f}, {0.4f, 0.85f}, {-1.0f, 0.8f}};
  frameShape.material.friction = 0.3f;

  // The rider's head and back: a touch of the track crashes him.
  Object& head = bike.addChild("RiderHead");
  head.layer = layers::kBike2D;
  auto& headShape = head.add<eng::CircleCollider2D>();
  headShape.radius = 0.19f;
  headShape.offset = {0.22f, 1.55f};
  head.add<RCollisionTester>();
  Object& back = bike.addChild("RiderBack");
  back.layer = layers::kBike2D;
  auto& backShape = back.add<eng::PolygonCollider2D>();
  backShape.points = {{-0.62f, 1.0f}, {-0.3f, 0.9f}, {0.12f, 1.3f}, {-0.05f, 1.48f}};
  back.add<RCollisionTester>();

  Object& com = bike.addChild("COM");
  com.setLocalPosition({0, 0, 0});

  auto wheel = [&](std::string_view name, float x) -> eng::Rigidbody2D& {
    Object& w = bike.addChild(std::string(name));
    w.layer = layers::kBike2D;
    w.setLocalPosition({x, 0, 0});
    auto& rb = w.add<eng::Rigidbody2D>(eng::Rigidbody2D::Def{
        .mass = b.wheelMass, .angularDrag = b.wheelAngularDrag, .continuous = true});
    auto& circle = w.add<eng::CircleCollider2D>();
    circle.radius = b.wheelRadius;
    circle.material.friction = b.tyreFriction;
    w.add<CollisionTester2D>();
    return rb;
  };
  auto& front = wheel(names::kFrontWheel, kHalfWheelbase);
  auto& rear = wheel(names::kRearWheel, -kHalfWheelbase);

  auto joint = [&](eng::Rigidbody2D& w, float x) -> eng::WheelJoint2D& {
    auto& j = bike.add<eng::WheelJoint2D>();
    j.connectedBody = &w;
    j.anchor = {x, 0};
    j.setSuspension({.angle = 90, .stiffness = b.stiffness, .damping = b.damping});
    return j;
  };
  auto& rb = bike.add<RBike>();
  rb.backwheeljoint = &joint(rear, -kHalfWheelbase);
  rb.frontwheeljoint = &joint(front, kHalfWheelbase);
  rb.frontwheel = &front;
  rb.backwheel = &rear;
  rb.COM = &com;
  rb.BoostSpeed = b.boostSpeed;
  return {&bike, &body, &front, &rear};
}

/// The animated rider: an unseen skeleton that poses, with his hands and feet held by IK.
Skeleton composeAnimatedRider(Object& bike, RBike& rb) {
  Object& rider = bike.addChild("AnimatedRider");
  Object& sway = rider.addChild("HipsSway");
  Skeleton s = buildSkeleton(sway);
  auto& anim = rider.add<eng::Animator>();
  anim.blendTime = 0.2f;
  auto joint = [&](const char* name) { return s.joints[rigIndex(name)]; };
  const vec3 hipsRest = riderRig()[0].at;
  auto hipsAt = [&](vec3 offset, float lean) {
    const eng::quat rest = joint("Hips")->local().rotation;
    return std::vector<eng::PoseClip::Bone>{
        {"Hips", glm::angleAxis(lean * eng::kDegToRad, vec3(0, 0, -1)) * rest, hipsRest + offset}};
  };
  // The poses by "CharPoseNo": how the hips move and the back leans; the limbs follow by IK.
  anim.states = {
      {"CharPoseNo", CharController::Normal, {hipsAt({0, 0, 0}, 0)}},
      {"CharPoseNo", CharController::Forward, {hipsAt({0.16f, 0.14f, 0}, 14)}},
      {"CharPoseNo", CharController::Back, {hipsAt({-0.2f, 0.02f, 0}, -16)}},
      {"CharPoseNo", CharController::Ride, {hipsAt({0.04f, 0.05f, 0}, 5)}},
  };
  auto& pose = rider.add<CharController>();
  pose.anim = &anim;

  auto& ik = rider.add<eng::TwoBoneIK>();
  auto target = [&](const char* name, vec3 at) {
    Object& t = bike.addChild(name);
    t.setLocalPosition(at);
    return eng::Ref<Object>(t);
  };
  for (const char* side : {"L", "R"}) {
    const std::string s1 = side;
    const int hand = rigIndex("Hand." + s1), foot = rigIndex("Foot." + s1);
    ik.chains.push_back({joint(("UpperArm." + s1).c_str()), joint(("LowerArm." + s1).c_str()),
                         s.joints[hand], target(("Grip." + s1).c_str(), riderRig()[hand].at),
                         {-0.6f, -0.5f, s1 == "L" ? 0.6f : -0.6f}});
    ik.chains.push_back({joint(("UpperLeg." + s1).c_str()), joint(("LowerLeg." + s1).c_str()),
                         s.joints[foot], target(("Peg." + s1).c_str(), riderRig()[foot].at),
                         {1, 0.3f, s1 == "L" ? 0.2f : -0.2f}});
  }
  rb.AnChar = &rider;
  return s;
}

/// The physics rider: one capsule per bone, jointed, following the animated rider until released.
void composePhysicsRider(Object& set, Object& copy, RBike& rb, const Skeleton& animated,
                         const BikeBuild& b) {
  const auto& rig = riderRig();
  Object& rider = set.addChild("PhysicsRider");
  auto& ragdoll = rider.add<RagdollRider>();
  ragdoll.animatedHips = animated.joints[0]->parent();
  std::vector<Object*> bodies(rig.size(), nullptr);
  std::vector<float> lengths(rig.size(), 0.2f);
  for (size_t i = 0; i < rig.size(); ++i)
    if (rig[i].parent >= 0 && rig[rig[i].parent].ragdoll.size() && lengths[rig[i].parent] == 0.2f)
      lengths[rig[i].parent] = glm::length(rig[i].at - rig[rig[i].parent].at);
  int count = 0;
  for (const auto& j : rig) count += !j.ragdoll.empty();
  const float hipsMass = b.riderMass / 4;
  const float limbMass = (b.riderMass - hipsMass) / static_cast<float>(count - 1);
  for (size_t i = 0; i < rig.size(); ++i) {
    if (rig[i].ragdoll.empty()) continue;
    Object* parent = rig[i].parent >= 0 ? bodies[rig[i].parent] : nullptr;
    Object& o = (parent ? *parent : rider).addChild(rig[i].ragdoll);
    o.layer = layers::kRagdoll;
    o.setWorld(animated.joints[i]->world());
    const bool hips = i == 0;
    eng::Freeze freeze;
    if (hips) freeze.pz = true;  // on a track three units wide he must not fall off sideways
    auto& rbd = o.add<eng::Rigidbody3D>(eng::Rigidbody3D::Def{
        .mass = hips ? hipsMass : limbMass, .inertiaScale = vec3(3), .angularDrag = 0.3f,
        .kinematic = true, .continuous = true, .freeze = freeze});
    (void)rbd;
    auto& capsule = o.add<eng::CapsuleCollider3D>();
    const bool head = rig[i].name == "Head";
    capsule.radius = head ? 0.16f : hips ? 0.14f : 0.07f;
    capsule.height = head ? 0.36f : std::max(lengths[i], 2 * capsule.radius);
    capsule.centre = {0, head ? 0.12f : lengths[i] / 2, 0};
    capsule.friction = 0.8f;
    if (parent) {
      const bool hinge = rig[i].name.starts_with("LowerArm") || rig[i].name.starts_with("LowerLeg");
      if (hinge) {
        auto& h = o.add<eng::HingeJoint3D>();
        h.connectedBody = parent->get<eng::Rigidbody3D>();
        h.axis = {0, 0, 1};
        h.useLimits = true;
        const bool arm = rig[i].name.starts_with("LowerArm");
        h.lowerAngle = arm ? -140 : -5;
        h.upperAngle = arm ? 5 : 140;
      } else {
        auto& c = o.add<eng::ConeTwistJoint3D>();
        c.connectedBody = parent->get<eng::Rigidbody3D>();
        c.axis = {0, 1, 0};
        c.swing1 = head ? 35 : 70;
        c.swing2 = head ? 35 : 50;
        c.twist = 20;
      }
    }
    bodies[i] = &o;
    ragdoll.limbs.push_back({&o, animated.joints[i]});
  }
  // The hands and feet held to the bike; a crash switches these off.
  // Each hold is a child of its limb, so that switching it off frees the limb and keeps it.
  auto limbJoint = [&](const char* name, const char* bone) {
    Object& holder = bodies[rigIndex(bone)]->addChild(name);
    auto& h = holder.add<eng::HingeJoint3D>();
    h.connectedBody = copy.get<eng::Rigidbody3D>();
    return eng::Ref<Object>(holder);
  };
  rb.rightLeg = limbJoint("RightLegHold", "LowerLeg.R");
  rb.leftleg = limbJoint("LeftLegHold", "LowerLeg.L");
  rb.righthand = limbJoint("RightHandHold", "LowerArm.R");
  rb.lefthand = limbJoint("LeftHandHold", "LowerArm.L");
  rb.PhChar = &rider;
  rb.Hipp = bodies[0];
}

/// The 3D copy that takes the bike's fall at a crash; kinematic and carried until then.
Object& composeCrashCopy(Object& bike, const BikeBuild& b) {
  Object& copy = bike.addChild("Bike3D");
  copy.layer = layers::kMotorcycle;
  eng::Freeze freeze;
  freeze.pz = freeze.rx = freeze.ry = true;
  copy.add<eng::Rigidbody3D>(eng::Rigidbody3D::Def{
      .mass = b.copyMass, .angularDrag = 0.5f, .kinematic = true, .continuous = true, .freeze = freeze});
  auto& frame = copy.add<eng::BoxCollider3D>();
  frame.size = {1.5f, 0.6f, 0.4f};
  frame.centre = {0, 0.45f, 0};
  for (float x : {-kHalfWheelbase, kHalfWheelbase}) {
    Object& w = copy.addChild(x < 0 ? "RearWheel3D" : "FrontWheel3D");
    w.layer = layers::kMotorcycle;
    w.setLocalPosition({x, 0, 0});
    w.add<eng::SphereCollider3D>().radius = b.wheelRadius;
  }
  return copy;
}

}  // namespace

void composeCampaignBike(Object& set, const BikeBuild& build) {
  Bodies ride = composeRide(set, build);
  RBike& rb = *ride.bike->get<RBike>();
  Object& copy = composeCrashCopy(*ride.bike, build);
  rb.bike3d_col = &copy;
  const Skeleton animated = composeAnimatedRider(*ride.bike, rb);
  composePhysicsRider(set, copy, rb, animated, build);
  rb.BikeParent = set.parent();
}

void registerCampaignBikes(eng::Engine& engine) {
  engine.registerTemplate("CampaignBike1", [](Object& set) { composeCampaignBike(set); });
}

}  // namespace content
