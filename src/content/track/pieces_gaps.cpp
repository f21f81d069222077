// The pieces that span a gap: the carrier truck, the chain bridge, the gap fillers and the lift.
#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "content/track/piece_families.h"
#include "content/track/piece_kit.h"
#include "content/track/piece_voice.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/names/object_names.h"
#include "game/ride/campaign_bike.h"
#include "game/track/breakable_chain.h"
#include "game/track/contact_movers.h"

namespace content::pieces {
namespace {

constexpr float kDepth = 2.6f;      // units across the track of a deck
constexpr float kFrameRate = 60;    // logic frames a second
constexpr float kDeckThick = 0.3f;  // units of a bed's, a platform's or a filler's deck

// The truck: a flatbed between two gates that runs on a girder across the gap.
constexpr float kBedLength = 4.6f;    // units: the bike and room to stop short of the front gate
constexpr float kGateHeight = 1.1f;   // units that a gate stands above the bed: too high to climb
constexpr float kGateThick = 0.2f;    // units along the bed
constexpr float kRailTop = -1.4f;     // units below the lip: where the truck's wheels run
constexpr float kGirderDepth = 0.8f;  // units of the girder under its rail
constexpr float kStopShort = 0.15f;   // units between the bed's front and the far lip at the stop
constexpr float kLoadVolume = 1.3f;   // units along the bed of the volume that the front wheel loads

void composeTruck(eng::Object& root, const PieceArgs& args, const WorldLook& look) {
  const Palette p = Palette::of(look);
  const float width = args["width"], rise = args["rise"];
  // The rail climbs (or falls) straight from lip to lip; the bed drives along its own x.
  const float slope = std::atan2(rise, width);
  const float run = std::hypot(width, rise);

  eng::Object& truck = root.addChild("Truck");
  truck.setLocalRotation(glm::angleAxis(slope, eng::vec3(0, 0, 1)), eng::Move::Jump);
  auto& carrier = truck.add<truckCarrier>();
  carrier.posToIncrease = kGateHeight;

  eng::Object& girder = truck.addChild("Rail");
  solid(girder, {run, kGirderDepth}, {run / 2, kRailTop - kGirderDepth / 2});
  drawn(girder, "Girder", [&](MeshKit& kit) {
    const float top = kRailTop, bottom = kRailTop - kGirderDepth;
    for (float z : {-0.9f, 0.9f}) {
      kit.beam({0, top - 0.06f, z}, {run, top - 0.06f, z}, 0.14f, 0.12f, p.metal);
      kit.beam({0, bottom + 0.06f, z}, {run, bottom + 0.06f, z}, 0.14f, 0.12f, p.metalDark);
      // The truss between the flanges, so that it reads as steel that carries a load.
      const int bays = std::max(2, static_cast<int>(std::round(run / kGirderDepth)));
      for (int i = 0; i < bays; ++i) {
        const float x0 = run * static_cast<float>(i) / static_cast<float>(bays);
        const float x1 = run * static_cast<float>(i + 1) / static_cast<float>(bays);
        kit.beam({x0, bottom + 0.06f, z - 0.05f}, {x1, top - 0.06f, z - 0.05f}, 0.08f, 0.08f, p.metalDark);
        kit.beam({x1, bottom + 0.06f, z - 0.05f}, {x1, top - 0.06f, z - 0.05f}, 0.08f, 0.08f, p.metal);
      }
    }
    kit.box({run / 2, top - 0.03f, 0}, {run, 0.06f, 2.0f}, p.metal);
  });

  eng::Object& bed = truck.addChild("Bed");
  bed.add<eng::Rigidbody2D>(eng::Rigidbody2D::Def{.type = eng::BodyType::Kinematic, .continuous = true});
  solid(bed, {kBedLength, kDeckThick}, {kBedLength / 2, -kDeckThick / 2});
  drawn(bed, "Flatbed", [&](MeshKit& kit) {
    deck(kit, {kBedLength / 2, -kDeckThick / 2, 0}, {kBedLength, kDeckThick, kDepth}, p);
    // The chassis and its wheels on the rail, in the accent colour: this is what will move.
    const float chassisTop = -kDeckThick, wheelR = 0.2f;
    const float chassisBottom = kRailTop + wheelR;
    kit.box({kBedLength / 2, (chassisTop + chassisBottom) / 2, 0},
            {kBedLength - 0.3f, chassisTop - chassisBottom, kDepth - 0.2f}, p.moving);
    chevrons(kit, {0.9f, (chassisTop + chassisBottom) / 2, -kDepth / 2 + 0.08f},
             {kBedLength - 0.9f, (chassisTop + chassisBottom) / 2, -kDepth / 2 + 0.08f}, 0.22f, p.movingDark,
             3);
    for (float x : {0.7f, kBedLength - 0.7f})
      drum(kit, {x, kRailTop + wheelR, 0}, wheelR, -1.1f, -0.7f, p.metalDark, p.metal, 12);
  });

  auto gate = [&](const char* name, float x, bool up) -> eng::Object& {
    eng::Object& g = bed.addChild(name);
    // A lowered gate hides inside the deck, its top just under the planks.
    g.setLocalPosition({x, up ? kGateHeight / 2 : -kGateHeight / 2 - 0.02f, 0}, eng::Move::Jump);
    g.add<eng::Rigidbody2D>(eng::Rigidbody2D::Def{.type = eng::BodyType::Kinematic, .continuous = true});
    solid(g, {kGateThick, kGateHeight});
    drawn(g, "Bars", [&](MeshKit& kit) {
      stripedBox(kit, {0, 0, 0}, {kGateThick, kGateHeight, kDepth - 0.3f}, p.moving, p.movingDark, 0.2f);
    });
    return g;
  };
  carrier.backGate = &gate("Back gate", kGateThick / 2, false);
  carrier.frontGate = &gate("Front gate", kBedLength - kGateThick / 2, true);
  carrier.MoveObj = &bed;

  eng::Object& stop = truck.addChild("Stop");
  stop.setLocalPosition({run - kBedLength - kStopShort, 0, 0}, eng::Move::Jump);
  carrier.targetObj = &stop;

  // The loading volume ends short of the front gate, where the front wheel is once the whole bike
  // is on the bed.
  const eng::vec2 load{kBedLength - kGateThick - 0.3f - kLoadVolume / 2, 1.5f};
  auto volume = [&](eng::Object& o) {
    auto& box = o.add<eng::BoxCollider2D>();
    box.size = {kLoadVolume, 3};
    box.offset = load;
    box.isTrigger = true;
  };
  volume(truck);

  // Its sounds, timed from the load: the back gate, the motor as it drives, the front gate.
  const float driveStart = truckCarrier::kLoadWait + truckCarrier::kStartFrames / kFrameRate;
  const float driveTime = (run - kBedLength - kStopShort) / (truckCarrier::kStep * kFrameRate);
  auto voice = [&](const char* name, const char* clip, float delay) {
    eng::Object& o = truck.addChild(name);
    volume(o);
    auto& v = o.add<PieceVoice>();
    v.clip = sound(clip);
    v.delay = delay;
    v.onWheel = true;
    v.once = true;
  };
  voice("Back gate clank", "truck_gate", truckCarrier::kLoadWait);
  voice("Motor", "truck_motor", driveStart);
  voice("Front gate clank", "truck_gate", driveStart + driveTime);
}

// The chain bridge: plank links on hinges, slung from lip to lip with a little slack.
constexpr float kLinkPitch = 1.0f;       // units between neighbouring hinges
constexpr float kLinkThick = 0.22f;      // units
constexpr float kSlack = 1.004f;         // the chain's length over the span: it sags a little
constexpr float kLinkDensity = 40;       // kg per square unit: a link near a tenth of the bike's weight
constexpr float kHingeSwing = 10;        // degrees each hinge turns either way before it stops
constexpr float kBridgeBendLimit = 60;   // degrees between links: a ride at the cap bends them 48
constexpr float kBridgeStretch = 1.33f;  // units between link centres: a ride at the cap, up to 1.28
/// The puff of splinters where a link tears away, in the planks' colour: a template shared by the
/// bridges of a world, named by that colour.
std::string registerSplinters(eng::World& engine, const Palette& p) {
  const vec4 c = p.deck * 255.0f;
  std::string name = "Bridge splinters " + std::to_string(static_cast<int>(c.r)) + "-" +
                     std::to_string(static_cast<int>(c.g)) + "-" + std::to_string(static_cast<int>(c.b));
  if (!engine.hasTemplate(name))
    engine.registerTemplate(name, [colour = p.deck](eng::Object& o) {
      burst(o, {0, 0, -0.4f}, colour, 16, 5).settings.playOnStart = true;
    });
  return name;
}

void composeBridge(eng::Object& root, const PieceArgs& args, const WorldLook& look) {
  const Palette p = Palette::of(look);
  const float width = args["width"], rise = args["rise"];
  const eng::vec2 far{width, rise};
  const float span = glm::length(far);
  const int links = std::max(2, static_cast<int>(std::round(span * kSlack / kLinkPitch)));
  const float pitch = span * kSlack / static_cast<float>(links);
  const std::string splinters = registerSplinters(root.engine(), p);

  auto post = [&](const char* name, eng::vec2 at) -> eng::Rigidbody2D& {
    eng::Object& o = root.addChild(name);
    o.setLocalPosition({at.x, at.y, 0}, eng::Move::Jump);
    auto& body = o.add<eng::Rigidbody2D>(eng::Rigidbody2D::Def{.type = eng::BodyType::Static});
    drawn(o, "Post", [&](MeshKit& kit) {
      for (float z : {-1.25f, 1.25f}) kit.box({0, 0.2f, z}, {0.22f, 1.6f, 0.22f}, p.frame);
      kit.box({0, -0.25f, 0}, {0.3f, 0.3f, 2.7f}, p.frameDark);
    });
    return body;
  };
  eng::Rigidbody2D& near = post("Near post", {0, 0});
  eng::Rigidbody2D& farPost = post("Far post", far);

  // The links hang from the near post in a straight line; the slack settles into a sag during the
  // links' grace time.
  const eng::vec2 along = far / span;
  const float angle = std::atan2(along.y, along.x);
  eng::Object& chain = root.addChild("Chain");
  chain.add<RestingChain>();
  eng::Rigidbody2D* previous = &near;
  float previousHalf = 0;
  for (int i = 0; i < links; ++i) {
    eng::Object& link = chain.addChild("Link " + std::to_string(i + 1));
    const float s = pitch * (static_cast<float>(i) + 0.5f);
    const eng::vec2 at = along * s - eng::vec2(-along.y, along.x) * (kLinkThick / 2);
    link.setLocalPosition({at.x, at.y, 0}, eng::Move::Jump);
    link.setLocalRotation(glm::angleAxis(angle, eng::vec3(0, 0, 1)), eng::Move::Jump);
    auto& body = link.add<eng::Rigidbody2D>(eng::Rigidbody2D::Def{.angularDrag = 0.5f, .continuous = true});
    auto& box = solid(link, {pitch * 0.98f, kLinkThick});
    box.material.density = kLinkDensity;
    link.tag = std::string(names::kTagBridge);
    auto& hinge = link.add<eng::HingeJoint2D>();
    hinge.connectedBody = previous;
    hinge.anchor = {-pitch / 2, kLinkThick / 2};
    hinge.connectedAnchor = i == 0 ? eng::vec2(0) : eng::vec2(previousHalf, kLinkThick / 2);
    hinge.useLimits = true;
    hinge.lowerAngle = -kHingeSwing;
    hinge.upperAngle = kHingeSwing;
    drawn(
        link, "Plank",
        [&](MeshKit& kit) {
          deck(kit, {0, 0, 0}, {pitch * 0.96f, kLinkThick, kDepth}, p);
          for (float z : {-1.2f, 1.2f})
            kit.box({0, kLinkThick / 2 + 0.03f, z}, {pitch, 0.06f, 0.08f}, p.metalDark);
        },
        static_cast<std::uint32_t>(i + 1));
    auto& breakable = link.add<Breakable>();
    breakable.breakAngle = kBridgeBendLimit;
    breakable.breakDistance = kBridgeStretch;
    breakable.chainBreakSound = sound("bridge_snap");
    breakable.breakFX = splinters;
    previous = &body;
    previousHalf = pitch / 2;
  }
  // The far post holds the last link, so that the chain hangs from both lips.
  auto& last = farPost.object().add<eng::HingeJoint2D>();
  last.connectedBody = previous;
  last.connectedAnchor = {previousHalf, kLinkThick / 2};
  last.useLimits = true;
  last.lowerAngle = -kHingeSwing;
  last.upperAngle = kHingeSwing;
}

// The gap fillers: deck pieces waiting down in the gap that spring up flush with both lips.
constexpr float kFillDrop = 3.5f;    // units below the lips that the pieces wait
constexpr float kFillTravel = 0.6f;  // s of each piece's slide
constexpr float kCapSpeed = RBike::kSpeedCap;
constexpr float kFillMargin = 4;  // units more lead than the bike covers at the cap in the fill

void composeFill(eng::Object& root, const PieceArgs& args, const WorldLook& look) {
  const Palette p = Palette::of(look);
  const float width = args["width"], rise = args["rise"];
  const int count = static_cast<int>(std::lround(args["pieces"]));
  const float slope = std::atan2(rise, width);
  const float length = std::hypot(width, rise) / static_cast<float>(count);
  const eng::quat tilt = glm::angleAxis(slope, eng::vec3(0, 0, 1));

  std::vector<eng::Ref<eng::Object>> pieces, goals;
  for (int i = 0; i < count; ++i) {
    const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
    const eng::vec3 at{width * t, rise * t, 0};
    eng::Object& goal = root.addChild("Goal " + std::to_string(i + 1));
    goal.setLocalPosition(at, eng::Move::Jump);
    eng::Object& piece = root.addChild("Filler " + std::to_string(i + 1));
    piece.setLocalPosition(at - eng::vec3(0, kFillDrop, 0), eng::Move::Jump);
    piece.setLocalRotation(tilt, eng::Move::Jump);
    piece.add<eng::Rigidbody2D>(eng::Rigidbody2D::Def{.type = eng::BodyType::Kinematic, .continuous = true});
    solid(piece, {length, kDeckThick}, {0, -kDeckThick / 2});
    drawn(
        piece, "Deck",
        [&](MeshKit& kit) {
          deck(kit, {0, -kDeckThick / 2, 0}, {length, kDeckThick, kDepth}, p);
          // The accent underside with chevrons pointing up: this rises into the gap.
          kit.box({0, -kDeckThick - 0.25f, 0}, {length - 0.1f, 0.5f, kDepth - 0.2f}, p.moving);
          chevrons(kit, {0, -kDeckThick - 0.4f, -kDepth / 2 + 0.08f},
                   {0, -kDeckThick - 0.1f, -kDepth / 2 + 0.08f}, 0.28f, p.movingDark, 1);
        },
        static_cast<std::uint32_t>(i + 7));
    pieces.emplace_back(&piece);
    goals.emplace_back(&goal);
  }

  // The volume stands far enough ahead that the last piece has settled when the bike arrives at
  // the cap.
  const float lead =
      kCapSpeed * (kFillTravel + TrackFill3::kStagger * static_cast<float>(count - 1)) + kFillMargin;
  eng::Object& call = root.addChild("Fill volume");
  call.setLocalPosition({-lead, 2, 0}, eng::Move::Jump);
  auto& box = call.add<eng::BoxCollider2D>();
  box.size = {1, 6};
  box.isTrigger = true;
  if (count == 1) {
    auto& fill = call.add<TrackFill>();
    fill.axisToMove = "y";
    fill.timeTravel = kFillTravel;
    fill.objectToMove = pieces.front();
    fill.refObject = goals.front();
  } else {
    auto& fill = call.add<TrackFill3>();
    fill.axisToMove = "y";
    fill.timeTravel = kFillTravel;
    fill.objectToMove = pieces;
    fill.refObject = goals;
  }
  auto& voice = call.add<PieceVoice>();
  voice.clip = sound("fill_slide");
  voice.onWheel = true;
  voice.once = true;
  voice.burst = &burst(root, {width / 2, rise / 2 - kFillDrop, -0.8f}, look.top, 20, 3);
}

// The lift: a platform in a steel shaft that climbs from the near lip to the far one.
constexpr float kLiftDelay = 0.5f;      // s from the wheel to the climb: the bike settles first
constexpr float kLiftClear = 0.05f;     // units between the platform and each cliff
constexpr float kLiftVolume = 1.0f;     // units of the call volume along the platform
constexpr float kLiftVolumeEnd = 0.9f;  // units short of the far cliff that the volume ends
constexpr float kShaftFoot = -8;        // units below the near lip that the shaft's posts reach
constexpr float kHeadroom = 3.2f;       // units from the top lip to the winch beam, well over the rider

void composeLift(eng::Object& root, const PieceArgs& args, const WorldLook& look) {
  const Palette p = Palette::of(look);
  const float width = args["width"], rise = args["rise"], speed = args["speed"];
  const float length = width - 2 * kLiftClear;

  drawn(root, "Shaft", [&](MeshKit& kit) {
    const float top = rise + kHeadroom;
    for (float x : {0.25f, width - 0.25f}) {
      kit.beam({x, kShaftFoot, 1.35f}, {x, top, 1.35f}, 0.25f, 0.25f, p.metal);
      kit.beam({x, kShaftFoot, -1.45f}, {x, kShaftFoot + 1.5f, -1.45f}, 0.25f, 0.25f, p.metalDark);
    }
    kit.beam({0, top, 1.35f}, {width, top, 1.35f}, 0.3f, 0.3f, p.metalDark);
    drum(kit, {width / 2, top - 0.35f, 0}, 0.3f, 1.0f, 1.5f, p.metalDark, p.metal, 12);
    // The guide cables that the platform runs on, behind the riding line.
    for (float x : {0.4f, width - 0.4f})
      kit.beam({x, kShaftFoot, 1.2f}, {x, top, 1.2f}, 0.05f, 0.05f, p.metalDark);
  });

  eng::Object& platform = root.addChild("Platform");
  platform.add<eng::Rigidbody2D>(eng::Rigidbody2D::Def{.type = eng::BodyType::Kinematic, .continuous = true});
  solid(platform, {length, kDeckThick}, {width / 2, -kDeckThick / 2});
  drawn(platform, "Cage", [&](MeshKit& kit) {
    deck(kit, {width / 2, -kDeckThick / 2, 0}, {length, kDeckThick, kDepth}, p);
    kit.box({width / 2, -kDeckThick - 0.3f, 0}, {length - 0.2f, 0.6f, kDepth - 0.2f}, p.moving);
    chevrons(kit, {width / 2, -kDeckThick - 0.45f, -kDepth / 2 + 0.08f},
             {width / 2, -kDeckThick - 0.15f, -kDepth / 2 + 0.08f}, 0.3f, p.movingDark, 1);
  });
  // The call volume sits near the far cliff: the front wheel reaches it once the bike is aboard.
  auto& call = platform.add<eng::BoxCollider2D>();
  call.size = {kLiftVolume, 2.5f};
  call.offset = {width - kLiftVolumeEnd - kLiftVolume / 2, 1.25f};
  call.isTrigger = true;
  auto& lift = platform.add<Color_Lift>();
  lift.Posi = "y";
  lift.EndVal = rise;
  lift.time = rise / speed;
  lift.delay = kLiftDelay;

  auto& voice = platform.add<PieceVoice>();
  voice.clip = sound("lift_winch");
  voice.delay = kLiftDelay;
  voice.onWheel = true;
  voice.once = true;
}

}  // namespace

void addGapPieces(std::vector<PieceSpec>& out) {
  out.push_back({
      .command = "truck",
      .templateName = "Truck",
      .summary = "a flatbed on a girder: the bike rides on and stops, the back gate rises, the truck "
                 "drives across and lowers its front gate at the far lip",
      .fit = PieceSpec::AcrossGap,
      .options = {widthOption(12, 7, 30), riseOption(0, -1, 1)},
      .compose = composeTruck,
  });
  out.push_back({
      .command = "bridge",
      .templateName = "ChainBridge",
      .summary = "plank links hung on hinges from lip to lip: it sags and holds a bike riding over, "
                 "and breaks under a hard landing",
      .fit = PieceSpec::AcrossGap,
      .options = {widthOption(10, 4, 24), riseOption(0, -2, 2)},
      .compose = composeBridge,
  });
  out.push_back({
      .command = "fill",
      .templateName = "GapFill",
      .summary = "deck pieces waiting in the gap that spring up flush with both lips as anything "
                 "comes near",
      .fit = PieceSpec::AcrossGap,
      .options = {widthOption(5, 2, 16),
                  riseOption(0, -2, 2),
                  {"pieces", 1, 1, 4, "pieces that slide in one after another, 0.2 s apart"}},
      .compose = composeFill,
  });
  out.push_back({
      .command = "lift",
      .templateName = "Lift",
      .summary = "a platform in a shaft at the near lip that carries the bike up to the far side",
      .fit = PieceSpec::AcrossGap,
      .options = {widthOption(4.5f, 3.5f, 8),
                  riseOption(6, 2, 12),
                  {"speed", 1.2f, 0.5f, 2, "units a second that the platform climbs"}},
      .compose = composeLift,
  });
}

}  // namespace content::pieces
