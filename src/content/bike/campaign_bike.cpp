// Composing the campaign bike set: bodies, joints, colliders, the two riders and the 3D copy.
#include "content/bike/campaign_bike.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "content/bike/rider_rig.h"
#include "content/looks/world_look.h"
#include "engine/anim/animator.h"
#include "engine/frame/engine.h"
#include "engine/input/input.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/resources/model.h"
#include "engine/resources/resources.h"
#include "game/names/object_names.h"
#include "game/ride/campaign_bike.h"
#include "game/ride/ragdoll_rider.h"
#include "game/ride/ride_effects.h"
#include "game/ride/rider_crash.h"
#include "game/ride/rider_outfit.h"
#include "game/ride/rider_pose.h"
#include "game/track/rider_contacts.h"

namespace content {
namespace {

using eng::Object;
using eng::vec2;
using eng::vec3;

constexpr float kHalfWheelbase = 0.85f;
constexpr float kCoinReach = 1.1f;  // units from the middle of bike and rider
constexpr const char* kRiderModel = "models/rider.glb";
// The rider's 3D trigger: a capsule round his seat, back and head, as he sits on the bike.
constexpr float kRiderTriggerRadius = 0.3f;           // units
constexpr float kRiderTriggerHeight = 1.3f;           // units, end to end
constexpr vec3 kRiderTriggerCentre{-0.1f, 1.15f, 0};  // units from the axles' middle

struct Bodies {
  Object* bike;
  eng::Rigidbody2D* body;
  eng::Rigidbody2D* front;
  eng::Rigidbody2D* back;
};

Bodies composeRide(Object& set, const BikeBuild& b) {
  Object& bike = set.addChild("Bike");
  bike.setLayer(layers::kBike2D);
  auto& body = bike.add<eng::Rigidbody2D>(eng::Rigidbody2D::Def{
      .mass = b.bodyMass, .inertia = b.bodyInertia, .angularDrag = b.bodyAngularDrag, .continuous = true});

  // The frame's collider: it bumps but never crashes; only the rider's colliders do.
  Object& frame = bike.addChild(std::string(names::kBikeBody));
  frame.setLayer(layers::kBike2D);
  auto& frameShape = frame.add<eng::PolygonCollider2D>();
  frameShape.points = {{-0.95f, 0.12f}, {0.6f, 0.12f}, {0.95f, 0.55f}, {0.4f, 0.85f}, {-1.0f, 0.8f}};
  frameShape.material.friction = 0.3f;

  // The rider's head and back: a touch of the track crashes him.
  Object& head = bike.addChild("RiderHead");
  head.setLayer(layers::kBike2D);
  auto& headShape = head.add<eng::CircleCollider2D>();
  headShape.radius = 0.19f;
  headShape.offset = {0.22f, 1.55f};
  head.add<RCollisionTester>();
  Object& back = bike.addChild("RiderBack");
  back.setLayer(layers::kBike2D);
  auto& backShape = back.add<eng::PolygonCollider2D>();
  backShape.points = {{-0.62f, 1.0f}, {-0.3f, 0.9f}, {0.12f, 1.3f}, {-0.05f, 1.48f}};
  back.add<RCollisionTester>();

  // The coins' collector: a weightless ball round bike and rider, so that a coin brushed by any
  // part of them counts.
  Object& star = bike.addChild(std::string(names::kStarCollider));
  star.setLayer(layers::kBike2D);
  auto& starShape = star.add<eng::CircleCollider2D>();
  starShape.radius = kCoinReach;
  starShape.offset = {0, 0.8f};
  starShape.isTrigger = true;
  starShape.material.density = 0;

  Object& com = bike.addChild("COM");
  com.setLocalPosition({0, 0, 0});

  auto wheel = [&](std::string_view name, float x) -> eng::Rigidbody2D& {
    Object& w = bike.addChild(std::string(name));
    w.setLayer(layers::kBike2D);
    w.setLocalPosition({x, 0, 0});
    auto& rb = w.add<eng::Rigidbody2D>(
        eng::Rigidbody2D::Def{.mass = b.wheelMass, .angularDrag = b.wheelAngularDrag, .continuous = true});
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

/// The rider model's joint objects under one instance, by the rig's order.
std::vector<Object*> jointsOf(const eng::ModelInstance& rider) {
  std::vector<Object*> joints;
  for (const RiderJoint& j : riderRig()) {
    Object* o = rider.find(j.name);
    if (!o) eng::Engine::current().raise("the rider model has no joint " + j.name);
    joints.push_back(o);
  }
  return joints;
}

/// Hands on the grips and feet on the pegs of a bike model, for the rider model under `rider`.
void holdToBike(Object& rider, const eng::ModelInstance& model, const eng::ModelInstance& bikeModel) {
  auto& ik = rider.add<eng::TwoBoneIK>();
  for (const char* side : {"L", "R"}) {
    const std::string s1 = side;
    const float out = s1 == "L" ? 1.0f : -1.0f;  // the model's left side is away from the viewer
    ik.chains.push_back({model.find("UpperArm." + s1),
                         model.find("LowerArm." + s1),
                         model.find("Hand." + s1),
                         bikeModel.find("Grip." + s1),
                         {-1, -0.7f, 0.6f * out}});
    ik.chains.push_back({model.find("UpperLeg." + s1),
                         model.find("LowerLeg." + s1),
                         model.find("Foot." + s1),
                         bikeModel.find("Peg." + s1),
                         {1, 0.5f, 0.35f * out}});
  }
}

/// A pose of the rider's hips: moved by `offset` from where they rest and the back leant `lean`
/// degrees forward.
eng::PoseClip hipsPose(const eng::Pose& hips, vec3 offset, float lean) {
  return eng::PoseClip{{{"Hips", glm::angleAxis(lean * eng::kDegToRad, vec3(0, 0, -1)) * hips.rotation,
                         hips.position + offset}}};
}
constexpr vec3 kRideHips{0.03f, 0.06f, 0};
constexpr float kRideLean = 4;  // degrees

/// The animated rider: an unseen copy of the rider that poses, with hands and feet held by IK.
std::vector<Object*> composeAnimatedRider(Object& bike, RBike& rb, const eng::ModelInstance& bikeModel) {
  Object& rider = bike.addChild("AnimatedRider");
  Object& sway = rider.addChild("HipsSway");
  const eng::ModelInstance model = eng::resources().model(kRiderModel)->instantiate(sway);
  for (const auto& node : model.nodes)
    if (auto* r = node->get<eng::MeshRenderer>()) r->setEnabled(false);
  std::vector<Object*> joints = jointsOf(model);
  rb.anim_helmet = model.find("Helmet");
  rb.anim_jacket = model.find("Jacket");
  rb.anim_pant = model.find("Pant");

  auto& anim = rider.add<eng::Animator>();
  anim.blendTime = 0.2f;
  const eng::Pose hips = joints[0]->local();
  auto pose = [&](vec3 offset, float lean) { return hipsPose(hips, offset, lean); };
  // The poses by "CharPoseNo": how the hips move and the back leans; the limbs follow by IK.
  anim.states = {
      {"CharPoseNo", CharController::Normal, pose({0, 0, 0}, 0)},
      {"CharPoseNo", CharController::Forward, pose({0.2f, 0.2f, 0}, 22)},
      {"CharPoseNo", CharController::Back, pose({-0.24f, 0.04f, 0}, -20)},
      {"CharPoseNo", CharController::Ride, pose(kRideHips, kRideLean)},
  };
  rider.add<CharController>().anim = &anim;

  // What the track's 3D pieces meet: the wipe-out obstacles and the carrying ladders. It lies on
  // the ragdoll's layer, so that neither the physics rider nor the bike's 3D copy sets it off.
  Object& trigger = rider.addChild("RiderTrigger");
  trigger.setLayer(layers::kRagdoll);
  trigger.setLocalPosition(kRiderTriggerCentre);
  auto& capsule = trigger.add<eng::CapsuleCollider3D>();
  capsule.radius = kRiderTriggerRadius;
  capsule.height = kRiderTriggerHeight;
  capsule.isTrigger = true;
  trigger.add<CheckCollider>();

  holdToBike(rider, model, bikeModel);
  rb.AnChar = &rider;
  return joints;
}

/// The physics rider: the rider you see. A capsule on each bone, jointed, following the animated
/// rider while he is held and tumbling on his own once he is not.
void composePhysicsRider(Object& set, Object& copy, RBike& rb, const std::vector<Object*>& animated,
                         const BikeBuild& b) {
  const auto& rig = riderRig();
  Object& rider = set.addChild("PhysicsRider");
  auto& ragdoll = rider.add<RagdollRider>();
  ragdoll.animatedHips = animated[0]->parent();
  const eng::ModelInstance model = eng::resources().model(kRiderModel)->instantiate(rider);
  const std::vector<Object*> joints = jointsOf(model);
  rb.ragdoll_helmet = model.find("Helmet");
  rb.ragdoll_jacket = model.find("Jacket");
  rb.ragdoll_pant = model.find("Pant");

  int bodies = 0;
  for (const auto& j : rig) bodies += j.kind != RiderJoint::End;
  const float hipsMass = b.riderMass / 4;
  const float limbMass = (b.riderMass - hipsMass) / static_cast<float>(bodies - 1);
  for (size_t i = 0; i < rig.size(); ++i) {
    const RiderJoint& j = rig[i];
    if (j.kind == RiderJoint::End) continue;
    Object& o = *joints[i];
    o.setName(j.ragdoll);
    o.setLayer(layers::kRagdoll);
    // The bone's length is the distance to its first child joint; the head has none.
    float length = 0.3f;
    for (const auto& child : o.children()) {
      length = glm::length(child->local().position);
      break;
    }
    eng::Freeze freeze;
    freeze.pz = j.kind == RiderJoint::Root;  // on a track three units wide he must not fall off sideways
    o.add<eng::Rigidbody3D>(eng::Rigidbody3D::Def{.mass = j.kind == RiderJoint::Root ? hipsMass : limbMass,
                                                  .inertiaScale = vec3(3),
                                                  .angularDrag = 0.3f,
                                                  .kinematic = true,
                                                  .continuous = true,
                                                  .freeze = freeze});
    auto& capsule = o.add<eng::CapsuleCollider3D>();
    capsule.radius = j.radius;
    capsule.height = std::max(length, 2 * j.radius + 0.01f);
    capsule.centre = {0, length / 2, 0};
    capsule.friction = 0.8f;
    Object* parent = o.parent();
    while (parent && !parent->get<eng::Rigidbody3D>()) parent = parent->parent();
    if (parent && parent != &rider) {
      if (j.kind == RiderJoint::Hinge) {
        auto& h = o.add<eng::HingeJoint3D>();
        h.connectedBody = parent->get<eng::Rigidbody3D>();
        h.axis = {0, 0, 1};
        h.useLimits = true;
        h.lowerAngle = -140;
        h.upperAngle = 5;
      } else {
        auto& c = o.add<eng::ConeTwistJoint3D>();
        c.connectedBody = parent->get<eng::Rigidbody3D>();
        c.axis = {0, 1, 0};
        c.swing1 = j.name == "Head" ? 35 : 70;
        c.swing2 = j.name == "Head" ? 35 : 50;
        c.twist = 20;
      }
    }
    ragdoll.limbs.push_back({&o, animated[i]});
  }
  // Each hold is a child of its limb, so that switching it off frees the limb and keeps it.
  auto hold = [&](const char* name, const char* bone) {
    Object& holder =
        joints[static_cast<size_t>(
                   std::find_if(rig.begin(), rig.end(), [&](const RiderJoint& r) { return r.name == bone; }) -
                   rig.begin())]
            ->addChild(name);
    holder.add<eng::HingeJoint3D>().connectedBody = copy.get<eng::Rigidbody3D>();
    return eng::Ref<Object>(holder);
  };
  rb.rightLeg = hold("RightFootHold", "LowerLeg.R");
  rb.leftleg = hold("LeftFootHold", "LowerLeg.L");
  rb.righthand = hold("RightHandHold", "LowerArm.R");
  rb.lefthand = hold("LeftHandHold", "LowerArm.L");
  rb.PhChar = &rider;
  rb.Hipp = joints[0];
}

/// The bike you see: its frame on the body, each wheel on its own body so that it spins, the fork
/// that the step slides along the front wheel, and the swing arm that it turns toward the back one.
eng::ModelInstance composeBikeModel(Object& bike, RBike& rb, const BikeBuild& b) {
  eng::ModelInstance model = eng::resources().model(b.model)->instantiate(bike);
  model.find("FrontWheel")->setParent(&rb.frontwheel->object());
  model.find("BackWheel")->setParent(&rb.backwheel->object());
  rb.FSuspension = model.find("FrontFork");
  Object* arm = model.find("SwingArm");
  Object& pivot = bike.addChild("SwingArmPivot");
  pivot.setLocalPosition(arm->local().position);
  arm->setParent(&pivot);
  // The arm is modelled reaching along -x; the step turns the pivot's +z toward the wheel.
  arm->setLocalRotation(eng::euler(0, 90, 0));
  rb.BWheelRod = &pivot;
  return model;
}

/// The 3D copy that takes the bike's fall at a crash; kinematic and carried until then.
Object& composeCrashCopy(Object& bike, const BikeBuild& b) {
  Object& copy = bike.addChild("Bike3D");
  copy.setLayer(layers::kMotorcycle);
  eng::Freeze freeze;
  freeze.pz = freeze.rx = freeze.ry = true;
  copy.add<eng::Rigidbody3D>(eng::Rigidbody3D::Def{
      .mass = b.copyMass, .angularDrag = 0.5f, .kinematic = true, .continuous = true, .freeze = freeze});
  auto& frame = copy.add<eng::BoxCollider3D>();
  frame.size = {1.5f, 0.6f, 0.4f};
  frame.centre = {0, 0.45f, 0};
  for (float x : {-kHalfWheelbase, kHalfWheelbase}) {
    Object& w = copy.addChild(x < 0 ? "RearWheel3D" : "FrontWheel3D");
    w.setLayer(layers::kMotorcycle);
    w.setLocalPosition({x, 0, 0});
    w.add<eng::SphereCollider3D>().radius = b.wheelRadius;
  }
  return copy;
}

/// Dust from the rear wheel and the shadow below the bike.
void composeRideEffects(Object& set) {
  Object& dust = set.addChild("RearWheelDust");
  eng::ParticleSystem::Settings puff;
  puff.rate = 0;
  puff.lifetime = {0.5f, 1.1f};
  puff.direction = {-0.8f, 0.6f, 0};
  puff.coneAngle = 35;
  puff.emitRadius = 0.12f;
  puff.drag = 1.6f;
  dust.add<eng::ParticleSystem>(puff);
  dust.add<RearWheelDust>();
  dressWheelDust(set, WheelDust{});

  Object& shadow = set.addChild("BikeShadow");
  auto& blob = shadow.add<eng::SpriteRenderer>();
  blob.texture = eng::Texture::softSpot();
  blob.size = {2.6f, 0.9f};
  blob.blend = eng::Blend::Multiply;
  blob.billboard = false;
  shadow.add<BikeShadow>();
}

}  // namespace

void dressWheelDust(Object& set, const WheelDust& dust) {
  Object* emitter = set.find("RearWheelDust");
  auto* puff = emitter ? emitter->get<eng::ParticleSystem>() : nullptr;
  if (!puff) return;
  puff->settings.startColour = dust.colour;
  puff->settings.endColour = dust.fade;
  puff->settings.size = {dust.thrown, dust.spread};
  puff->settings.gravity = {0, dust.rise, 0};
  puff->settings.speed = {dust.speed.x, dust.speed.y};
  puff->settings.texture = dust.clumps ? eng::Texture::disc() : nullptr;
}

void composeCampaignBike(Object& set, const BikeBuild& build) {
  Bodies ride = composeRide(set, build);
  RBike& rb = *ride.bike->get<RBike>();
  Object& copy = composeCrashCopy(*ride.bike, build);
  rb.bike3d_col = &copy;
  const eng::ModelInstance bikeModel = composeBikeModel(*ride.bike, rb, build);
  const std::vector<Object*> animated = composeAnimatedRider(*ride.bike, rb, bikeModel);
  composePhysicsRider(set, copy, rb, animated, build);
  composeRideEffects(set);
  rb.BikeParent = set.parent();
}

std::string bikeModel(int number) {
  return fmt::format("models/bike_{:02d}.glb", std::clamp(number, 1, kShopBikes));
}

std::string campaignBikeTemplate(int number) {
  return "CampaignBike" + std::to_string(std::clamp(number, 1, kShopBikes));
}

RBike_Upgrade& composeShowBike(Object& root, int number) {
  auto& outfit = root.add<RBike_Upgrade>();
  const eng::ModelInstance bike = eng::resources().model(bikeModel(number))->instantiate(root);
  Object& rider = root.addChild("Rider");
  Object& sway = rider.addChild("HipsSway");
  const eng::ModelInstance model = eng::resources().model(kRiderModel)->instantiate(sway);
  outfit.anim_helmet = model.find("Helmet");
  outfit.anim_jacket = model.find("Jacket");
  outfit.anim_pant = model.find("Pant");
  auto& anim = rider.add<eng::Animator>();
  anim.states = {{"Pose", 0, hipsPose(jointsOf(model)[0]->local(), kRideHips, kRideLean)}};
  holdToBike(rider, model, bike);
  return outfit;
}

void registerCampaignBikes(eng::Engine& engine) {
  for (int n = 1; n <= kShopBikes; ++n) {
    const std::string model = bikeModel(n);
    engine.registerTemplate(campaignBikeTemplate(n), [model](Object& set) {
      BikeBuild build;
      build.model = model.c_str();
      composeCampaignBike(set, build);
    });
  }
}

}  // namespace content
