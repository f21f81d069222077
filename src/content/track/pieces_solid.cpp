// The pieces across a gap that answer 3D contacts, and the falling slabs that the campaign bike
// rides: lifts and shuttles, bridges that blast away or crumble behind a wagon, decks that slide
// in or tilt, and the spring pad that lifts the bike to a ledge.
#include "content/track/pieces_solid.h"

#include <cmath>

#include "content/effects/effect_templates.h"
#include "content/track/piece_families.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "game/names/object_names.h"
#include "game/track/carriers.h"
#include "game/track/collapsing.h"
#include "game/track/contact_movers.h"
#include "game/track/pushers.h"
#include "game/track/relay_triggers.h"

namespace content::pieces {
namespace {

constexpr float kDepth = 2.4f;      // units across the track of a deck
constexpr float kDeckThick = 0.3f;  // units of a deck below its top
constexpr float kSeam = 0.04f;      // units between neighbouring sections
constexpr float kChamfer = 0.06f;   // units off a section's top corners, so a wheel rolls over a seam
constexpr float kRadToDeg = 57.2957795f;

using eng::Object;

eng::Rigidbody3D::Def kinematicBody() { return {.kinematic = true, .useGravity = false}; }

/// An outline of a section's top, `length` long and `thick` deep below y = 0, with its top corners
/// chamfered, centred on x = 0.
std::vector<vec2> sectionOutline(float length, float thick) {
  const float h = length / 2;
  return {{-h, -thick}, {h, -thick}, {h, -kChamfer}, {h - kChamfer, 0}, {-h + kChamfer, 0}, {-h, -kChamfer}};
}

/// A section's 2D riding surface on `o`, with the ground's grip and tag.
void ridden2D(Object& o, float length, float thick) {
  auto& outline = o.add<eng::PolygonCollider2D>();
  outline.points = sectionOutline(length, thick);
  outline.material.friction = 1;
  o.tag = std::string(names::kTagGround);
}

// The falling slabs.

constexpr float kSlabLength = 2;  // units along the track of each slab, about
constexpr float kSlabThick = 0.5f;
constexpr float kSlabShoveX = 30;  // N of the sideways shove, alternating in sign
constexpr float kSlabShoveZ = 80;  // N pushing a slab back, away from the viewer, as it goes

void composeSlabs(Object& root, const PieceArgs& args, const WorldLook& look) {
  const Palette p = Palette::of(look);
  const float width = args["width"], rise = args["rise"];
  const int count = std::max(2, static_cast<int>(std::round(width / kSlabLength)));
  const float length = width / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
    Object& slab = root.addChild("Slab" + std::to_string(i + 1));
    slab.setLocalPosition({length * (static_cast<float>(i) + 0.5f), rise * t, 0});
    box3D(slab, {length - kSeam, kSlabThick, kDepth}, {0, -kSlabThick / 2, 0});
    slab.add<FallenAway>();
    Object& top = slab.addChild("Top");
    ridden2D(top, length - kSeam, kSlabThick);
    auto& fall = top.add<fallingCube>();
    fall.secsToWait = args["delay"];
    fall.forceVals = {i % 2 ? -kSlabShoveX : kSlabShoveX, 0, kSlabShoveZ};

    const float h = (length - kSeam) / 2;
    drawn(
        top, "Stone",
        [&](MeshKit& kit) {
          const vec4 stone = look.face.empty() ? p.frame : look.face.front();
          kit.box({0, -kSlabThick / 2 - 0.03f, 0}, {length - kSeam, kSlabThick - 0.06f, kDepth}, stone);
          kit.box({0, -0.03f, 0}, {length - kSeam - 2 * kChamfer, 0.06f, kDepth}, look.top);
          kit.box({0, -0.03f, -kDepth / 2 - 0.01f}, {length - kSeam - 2 * kChamfer, 0.06f, 0.04f},
                  p.deckEdge);
          // Cracks in the accent: this stone will move. Chevrons below point where it goes.
          const float z = -kDepth / 2 - 0.012f;
          kit.quad({-h * 0.5f, -0.08f, z}, {-h * 0.3f, -0.08f, z}, {h * 0.1f, -kSlabThick, z},
                   {-h * 0.08f, -kSlabThick, z}, p.moving, {0, 0, -1});
          kit.quad({h * 0.45f, -0.08f, z}, {h * 0.6f, -0.08f, z}, {h * 0.35f, -kSlabThick, z},
                   {h * 0.2f, -kSlabThick, z}, p.moving, {0, 0, -1});
          chevrons(kit, {0, -kSlabThick - 0.35f, z}, {0, -kSlabThick - 1.3f, z}, 0.35f, p.moving, 2);
        },
        11 + static_cast<std::uint32_t>(i));

    // A wheel that touches a slab sets it cracking: dust at once, the crack as it drops.
    Object& sense = slab.addChild("Crack");
    auto& volume = sense.add<eng::BoxCollider2D>();
    volume.size = {length - kSeam, 1.5f};
    volume.offset = {0, 0.75f};
    volume.isTrigger = true;
    auto& voice = sense.add<PieceVoice>();
    voice.clip = sound("slab_crack");
    voice.delay = fall.secsToWait;
    voice.onWheel = true;
    voice.once = true;
    voice.burst = &burst(sense, {0, -kSlabThick, -kDepth / 2}, look.top, 12, 2);
  }
}

// The bridge that blasts away under the rear wheel.

constexpr float kBridgeSection = 3;  // units along the track of each section, about
// Each section stands a little lower than the one before, so a wheel drops onto it rather than
// striking its edge: the hop off an edge would end the rear wheel's contact, and blast the section
// it is still on.
constexpr float kBridgeStep = 0.01f;

void composeBlastBridge(Object& root, const PieceArgs& args, const WorldLook& look) {
  const Palette p = Palette::of(look);
  const float width = args["width"], rise = args["rise"];
  const int count = std::max(1, static_cast<int>(std::round(width / kBridgeSection)));
  const float length = width / static_cast<float>(count);
  const float slope = std::atan2(rise, width);
  for (int i = 0; i < count; ++i) {
    const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
    Object& section = root.addChild("Section " + std::to_string(i + 1));
    section.setLocalPosition({width * t, rise * t - kBridgeStep * static_cast<float>(i + 1), 0});
    section.setLocalRotation(eng::euler(0, 0, slope * kRadToDeg));
    section.add<eng::Rigidbody3D>(kinematicBody());
    box3D(section, {length - kSeam, kDeckThick, kDepth}, {0, -kDeckThick / 2, 0});
    ridden2D(section, length - kSeam, kDeckThick);
    Object& mark = section.addChild("Blast point");
    mark.setLocalPosition({0, -kDeckThick - 0.3f, 0});
    auto& bridge = section.add<Bridge>();
    bridge.effect = &mark;
    bridge.Blast = kDebrisBlast;
    drawn(
        section, "Deck",
        [&](MeshKit& kit) {
          deck(kit, {0, -kDeckThick / 2, 0}, {length - kSeam, kDeckThick, kDepth}, p);
          // The girder under it in the accent, and the charge strapped to it: this will go.
          kit.box({0, -kDeckThick - 0.12f, 0}, {length - 0.3f, 0.24f, kDepth * 0.8f}, p.moving);
          stripedBox(kit, {0, -kDeckThick - 0.5f, -0.6f}, {0.9f, 0.5f, 0.6f}, p.danger, p.dangerDark, 0.18f);
        },
        21 + static_cast<std::uint32_t>(i));
    voiceOn(section, "bridge_blast", ContactCue::RearWheelLeaves, Bridge::kFallAfter);
  }
}

// The plank bridge that crumbles behind a wagon.

constexpr float kPlank = 1;            // units along the track of each plank, about
constexpr float kWagonLength = 3.2f;   // units of the wagon's bed
constexpr float kWagonHeight = 0.45f;  // units of its bed above the planks
constexpr float kWagonRamp = 1.1f;     // units of the ramp at each end of the bed: a wheel rolls on
constexpr float kSkidHeight = 0.1f;
constexpr float kSkidSink = 0.01f;  // units the skid presses into the planks, so that it touches

void composeWagonBridge(Object& root, const PieceArgs& args, const WorldLook& look) {
  const Palette p = Palette::of(look);
  const float width = args["width"];
  const int count = std::max(3, static_cast<int>(std::round(width / kPlank)));
  const float length = width / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    Object& plank = root.addChild("Plank " + std::to_string(i + 1));
    plank.setLocalPosition({length * (static_cast<float>(i) + 0.5f), 0, 0});
    plank.add<eng::Rigidbody3D>(kinematicBody());
    box3D(plank, {length - kSeam, kDeckThick, kDepth}, {0, -kDeckThick / 2, 0});
    ridden2D(plank, length - kSeam, kDeckThick);
    plank.tag = std::string(names::kTagBridge);
    drawn(
        plank, "Plank",
        [&](MeshKit& kit) {
          deck(kit, {0, -kDeckThick / 2, 0}, {length - kSeam, kDeckThick, kDepth}, p);
        },
        31 + static_cast<std::uint32_t>(i));
  }

  // The wagon on the first planks, which it leaves to fall as it rolls across.
  const float half = kWagonLength / 2;
  Object& wagon = root.addChild("Wagon");
  wagon.setLocalPosition({half, 0, 0});
  auto& carriage = wagon.add<eng::Rigidbody3D>(kinematicBody());
  // The skid under the wagon is what meets the planks: two kinematic bodies never touch, so it is
  // a body of its own, held to the wagon, and it is what drops each plank as it leaves it.
  Object& skid = wagon.addChild("Skid");
  skid.setLocalPosition({0, kSkidHeight / 2 - kSkidSink, 0});
  skid.add<eng::Rigidbody3D>(eng::Rigidbody3D::Def{
      .useGravity = false, .freeze = {.rx = true, .ry = true, .rz = true}, .interpolate = false});
  box3D(skid, {kWagonLength - 0.2f, kSkidHeight, kDepth - 0.2f});
  skid.get<eng::BoxCollider3D>()->friction = 0;
  skid.add<eng::FixedJoint3D>().connectedBody = &carriage;
  skid.add<Collisioncheck>();
  const std::vector<vec2> bed = {
      {-half, 0}, {half, 0}, {half - kWagonRamp, kWagonHeight}, {-half + kWagonRamp, kWagonHeight}};
  Object& deckPart = wagon.addChild("Bed");
  prism3D(deckPart, bed, kDepth);
  auto& outline = deckPart.add<eng::PolygonCollider2D>();
  outline.points = bed;
  outline.material.friction = 1;
  deckPart.tag = std::string(names::kTagGround);
  deckPart.add<enabellift>();
  auto& drive = wagon.add<Loopmove>();
  Object& end = root.addChild("Wagon stop");
  end.setLocalPosition({width - half, 0, 0});
  drive.waypoints = {&end};
  drive.speed = args["speed"];
  drive.waypointRadius = 0.05f;
  drive.setEnabled(false);
  drawn(deckPart, "Wagon", [&](MeshKit& kit) {
    drawPrism(kit, bed, -kDepth / 2, kDepth / 2, p.moving);
    kit.box({0, kWagonHeight - 0.03f, -kDepth / 2 - 0.01f}, {kWagonLength - 2 * kWagonRamp, 0.06f, 0.04f},
            p.deckEdge);
    for (float x : {-half + 0.6f, half - 0.6f})
      drum(kit, {x, 0.28f, 0}, 0.26f, -kDepth / 2 - 0.08f, -kDepth / 2 + 0.1f, p.metalDark, p.metal, 10);
    chevrons(kit, {-0.5f, kWagonHeight * 0.45f, -kDepth / 2 - 0.02f},
             {0.5f, kWagonHeight * 0.45f, -kDepth / 2}, 0.3f, p.movingDark, 3);
  });
  voiceOn(deckPart, "wagon_roll", ContactCue::BikeTouches).once = true;
}

// The lift and the shuttle.

constexpr float kLiftDeck = 3;  // units along the track of the platform

void composeCarrier(Object& root, const PieceArgs& args, const WorldLook& look, bool shuttle) {
  const Palette p = Palette::of(look);
  const float width = args["width"], rise = args["rise"];
  const float half = kLiftDeck / 2;
  Object& lift = root.addChild("Platform");
  lift.setLocalPosition({half, 0, 0});
  lift.add<eng::Rigidbody3D>(kinematicBody());
  lift.add<LiftClass>().ismoveto = !shuttle;
  Object& platform = lift.addChild("Deck");
  box3D(platform, {kLiftDeck, kDeckThick, kDepth}, {0, -kDeckThick / 2, 0});
  ridden2D(platform, kLiftDeck, kDeckThick);
  platform.add<enabellift>();
  if (!shuttle) platform.add<Disablelift>();

  Object& far = root.addChild("Far stop");
  far.setLocalPosition({width - half, rise, 0});
  auto& drive = lift.add<Loopmove>();
  drive.speed = args["speed"];
  drive.waypointRadius = 0.05f;
  drive.waypoints = {&far};
  if (shuttle) {
    Object& near = root.addChild("Near stop");
    near.setLocalPosition({half, 0, 0});
    drive.waypoints.push_back(&near);
    drive.loop = true;
  }
  drive.setEnabled(false);

  drawn(platform, "Platform", [&](MeshKit& kit) {
    kit.box({0, -kDeckThick / 2, 0}, {kLiftDeck, kDeckThick, kDepth}, p.moving);
    kit.box({0, -0.035f, -kDepth / 2 - 0.01f}, {kLiftDeck, 0.07f, 0.06f}, p.deckEdge);
    for (float x : {-half + 0.2f, half - 0.2f})
      kit.box({x, -kDeckThick - 0.25f, 0}, {0.2f, 0.5f, kDepth * 0.9f}, p.metalDark);
    kit.box({0, -kDeckThick - 0.45f, 0}, {kLiftDeck - 0.2f, 0.12f, kDepth * 0.9f}, p.metalDark);
    // Chevrons on the platform's face point the way it will travel.
    const vec3 a{-0.6f, -kDeckThick / 2, -kDepth / 2 - 0.02f};
    const float len = std::max(0.01f, std::hypot(width, rise));
    chevrons(kit, a, a + vec3(1.2f * width / len, 1.2f * rise / len, 0), 0.22f, p.movingDark, 3);
  });
  // The posts at the far side, that the platform comes to.
  drawn(root, "Far posts", [&](MeshKit& kit) {
    for (float z : {-kDepth / 2 - 0.15f, kDepth / 2 + 0.15f})
      kit.box({width + 0.1f, rise - 3, z}, {0.2f, 6, 0.2f}, p.frame);
  });
  auto& voice = voiceOn(platform, "lift_motor", ContactCue::BikeTouches);
  voice.once = true;
}

void composeLift(Object& root, const PieceArgs& args, const WorldLook& look) {
  composeCarrier(root, args, look, false);
}
void composeShuttle(Object& root, const PieceArgs& args, const WorldLook& look) {
  composeCarrier(root, args, look, true);
}

// The deck that slides up into the gap when the bike rolls over a plate before it.

constexpr float kPlateLength = 2;      // units of the plate on the ground
constexpr float kPlateHeight = 0.05f;  // units it stands above the ground
constexpr float kFillerParked = 4.5f;  // units below its place that the filler waits

void composeFillGap(Object& root, const PieceArgs& args, const WorldLook& look) {
  const Palette p = Palette::of(look);
  const float width = args["width"], rise = args["rise"], lead = args["lead"];
  const float length = std::hypot(width, rise);
  const float slope = std::atan2(rise, width) * kRadToDeg;

  Object& place = root.addChild("Fill place");
  place.setLocalPosition({width / 2, rise / 2, 0});
  Object& filler = root.addChild("Filler");
  filler.setLocalPosition({width / 2, rise / 2 - kFillerParked, 0});
  filler.setLocalRotation(eng::euler(0, 0, slope));
  box3D(filler, {length, kDeckThick, kDepth}, {0, -kDeckThick / 2, 0});
  ridden2D(filler, length, kDeckThick);
  drawn(filler, "Deck", [&](MeshKit& kit) {
    kit.box({0, -kDeckThick * 0.75f, 0}, {length, kDeckThick * 0.5f, kDepth}, p.moving);
    deck(kit, {0, -kDeckThick * 0.25f, 0}, {length - 0.1f, kDeckThick * 0.5f, kDepth}, p);
    chevrons(kit, {0, -kDeckThick - 0.5f, -kDepth / 2 - 0.02f}, {0, -kDeckThick - 2.2f, -kDepth / 2}, 0.45f,
             p.moving, 3);
  });

  Object& plate = root.addChild("Plate");
  plate.setLocalPosition({-lead + kPlateLength / 2, 0, 0});
  box3D(plate, {kPlateLength, kPlateHeight, kDepth}, {0, kPlateHeight / 2, 0});
  auto& fill = plate.add<TrackFill2>();
  fill.objectToMove = &filler;
  fill.refObject = &place;
  fill.axisToMove = "y";
  fill.timeTravel = args["time"];
  drawn(plate, "Plate", [&](MeshKit& kit) {
    kit.box({0, kPlateHeight / 2, 0}, {kPlateLength, kPlateHeight, kDepth}, p.metal);
    chevrons(kit, {-0.5f, kPlateHeight + 0.001f, -kDepth / 2 + 0.01f},
             {0.5f, kPlateHeight + 0.001f, -kDepth / 2 + 0.01f}, 0.3f, p.moving, 3);
    kit.box({0, kPlateHeight, -kDepth / 2 + 0.05f}, {kPlateLength, 0.02f, 0.1f}, p.moving);
  });
  voiceOn(plate, "deck_slide", ContactCue::WheelTouches).once = true;
}

// The tilting decks.

void tiltDeck(Object& section, float length, const Palette& p, std::uint32_t seed) {
  box3D(section, {length, kDeckThick, kDepth}, {0, -kDeckThick / 2, 0});
  ridden2D(section, length, kDeckThick);
  drawn(
      section, "Deck",
      [&](MeshKit& kit) {
        deck(kit, {0, -kDeckThick / 2, 0}, {length, kDeckThick, kDepth}, p);
        kit.box({0, -kDeckThick - 0.08f, 0}, {length * 0.8f, 0.16f, kDepth * 0.8f}, p.moving);
        drum(kit, {0, -kDeckThick - 0.25f, 0}, 0.18f, -kDepth / 2 - 0.1f, kDepth / 2 + 0.1f, p.metal,
             p.metalDark, 10);
      },
      seed);
}

/// The pier under a pivot, from the river up.
void pier(Object& root, vec2 at, const Palette& p) {
  drawn(root, "Pier", [&](MeshKit& kit) {
    kit.box({at.x, at.y - kDeckThick - 3.4f, 0}, {0.35f, 6, 0.8f}, p.frame);
  });
}

void composeTiltDeck(Object& root, const PieceArgs& args, const WorldLook& look) {
  const Palette p = Palette::of(look);
  const float width = args["width"], rise = args["rise"];
  Object& section = root.addChild("Deck");
  section.setLocalPosition({width / 2, rise / 2, 0});
  section.setLocalRotation(eng::euler(0, 0, std::atan2(rise, width) * kRadToDeg));
  tiltDeck(section, std::hypot(width, rise) - kSeam, p, 41);
  auto& tilt = section.add<Rotatethistrack>();
  tilt.axisname = "z";
  tilt.rotationvalue = args["angle"];
  tilt.tweentime = args["time"];
  pier(root, {width / 2, rise / 2}, p);
  voiceOn(section, "deck_creak", ContactCue::WheelTouches);
}

constexpr float kRowSection = 2;  // units along the track of each tilting section, about

void composeTiltRow(Object& root, const PieceArgs& args, const WorldLook& look) {
  const Palette p = Palette::of(look);
  const float width = args["width"], rise = args["rise"];
  const int count = std::max(2, static_cast<int>(std::round(width / kRowSection)));
  const float length = width / static_cast<float>(count);
  Object& row = root.addChild("Row");
  for (int i = 0; i < count; ++i) {
    const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
    Object& section = row.addChild("Section " + std::to_string(i + 1));
    section.setLocalPosition({width * t, rise * t, 0});
    tiltDeck(section, length - kSeam, p, 51 + static_cast<std::uint32_t>(i));
    pier(root, {width * t, rise * t}, p);
  }
  // Each section hears the rear wheel; whichever it touches tips the whole row.
  for (const auto& section : row.children()) {
    auto& tilt = section->add<Rotatetrack>();
    tilt.parent = &row;
    tilt.axisname = "z";
    tilt.rotationvalue = args["angle"];
    tilt.tweentime = args["time"];
  }
  voiceOn(*row.children().front(), "deck_creak", ContactCue::WheelTouches);
}

// The spring pad in its shaft, that rises once and lifts the bike to the ledge above.

constexpr float kPadRiseTime = 3;  // s of the rise, with the spring's overshoot; quicker throws the bike

void composeSpringPad(Object& root, const PieceArgs& args, const WorldLook& look) {
  const Palette p = Palette::of(look);
  const float width = args["width"], rise = args["rise"];
  Object& pad = root.addChild("Pad");
  pad.setLocalPosition({width / 2, 0, 0});
  box3D(pad, {width - kSeam, kDeckThick, kDepth}, {0, -kDeckThick / 2, 0});
  ridden2D(pad, width - kSeam, kDeckThick);
  auto& spring = pad.add<springPush>();
  spring.Delay = args["delay"];
  spring.totalTime = kPadRiseTime;
  drawn(pad, "Pad", [&](MeshKit& kit) {
    kit.box({0, -kDeckThick / 2, 0}, {width - kSeam, kDeckThick, kDepth}, p.moving);
    kit.box({0, -0.035f, -kDepth / 2 - 0.01f}, {width - kSeam, 0.07f, 0.06f}, p.deckEdge);
    for (float x : {-width / 4, width / 4})
      for (int turn = 0; turn < 4; ++turn)
        drum(kit, {x, -kDeckThick - 0.2f - 0.3f * turn, -0.4f}, 0.3f, -0.6f, -0.2f, p.metal, p.metalDark, 10);
  });
  // The shaft's walls, and up the far one chevrons to the ledge.
  drawn(root, "Shaft", [&](MeshKit& kit) {
    for (float x : {-0.15f, width + 0.15f})
      kit.box({x, rise / 2 - 2, kDepth / 2 + 0.2f}, {0.3f, rise + 4, 0.4f}, p.frame);
    chevrons(kit, {width / 2, 1.5f, kDepth / 2 - 0.05f}, {width / 2, rise - 1, kDepth / 2 - 0.05f}, 0.8f,
             p.moving, 4);
  });
  voiceOn(pad, "spring", ContactCue::AnyTouch, spring.Delay).once = true;
}

}  // namespace

void ContactCue::onContactEnter3D(const eng::Contact3D& contact) {
  if (!voice || !contact.other) return;
  const Object& other = *contact.other;
  const bool wheel = other.name() == names::kFrontWheel3D || other.name() == names::kRearWheel3D;
  if (when == AnyTouch || (when == WheelTouches && wheel) ||
      (when == BikeTouches && other.layer() == layers::kMotorcycle))
    voice->Startnow();
}

void ContactCue::onContactExit3D(const eng::Contact3D& contact) {
  if (voice && when == RearWheelLeaves && contact.other && contact.other->tag == names::kTagRearwheel)
    voice->Startnow();
}

void ContactCue::onTriggerEnter3D(const eng::Contact3D& contact) {
  if (voice && when == FrontWheelEnters && contact.other && contact.other->tag == names::kTagFrontwheel)
    voice->Startnow();
}

PieceVoice& voiceOn(Object& o, std::string_view clip, ContactCue::When when, float delay, float volume) {
  auto& voice = o.add<PieceVoice>();
  voice.clip = sound(clip);
  voice.delay = delay;
  voice.volume = volume;
  auto& cue = o.add<ContactCue>();
  cue.when = when;
  cue.voice = &voice;
  return voice;
}

void box3D(Object& o, vec3 size, vec3 centre) {
  auto& box = o.add<eng::BoxCollider3D>();
  box.size = size;
  box.centre = centre;
  box.friction = 1;
}

void prism3D(Object& o, const std::vector<vec2>& points, float depth) {
  auto& mesh = o.add<eng::MeshCollider3D>();
  mesh.convex = true;
  for (float z : {-depth / 2, depth / 2})
    for (vec2 q : points) mesh.vertices.push_back({q.x, q.y, z});
  const auto n = static_cast<std::uint32_t>(points.size());
  for (std::uint32_t i = 1; i + 1 < n; ++i)
    mesh.indices.insert(mesh.indices.end(), {0, i + 1, i, n, n + i, n + i + 1});
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::uint32_t j = (i + 1) % n;
    mesh.indices.insert(mesh.indices.end(), {i, j, n + j, i, n + j, n + i});
  }
  mesh.friction = 1;
}

void drawPrism(MeshKit& kit, const std::vector<vec2>& points, float z0, float z1, vec4 colour) {
  for (size_t i = 1; i + 1 < points.size(); ++i)
    kit.triangle({points[0].x, points[0].y, z0}, {points[i].x, points[i].y, z0},
                 {points[i + 1].x, points[i + 1].y, z0}, colour, {0, 0, -1});
  for (size_t i = 0; i < points.size(); ++i) {
    const vec2 a = points[i], b = points[(i + 1) % points.size()];
    const vec2 out = vec2(b.y - a.y, a.x - b.x);  // outward for an anticlockwise outline
    if (out.y <= 0) continue;                     // only the faces toward the sky show
    kit.quad({a.x, a.y, z0}, {b.x, b.y, z0}, {b.x, b.y, z1}, {a.x, a.y, z1}, shade(colour, 1.1f),
             {out.x, out.y, 0});
  }
}

void addSolidPieces(std::vector<PieceSpec>& out) {
  out.push_back({
      .command = "slabs",
      .templateName = "Slabs",
      .summary = "a row of stone slabs across a gap; each drops a moment after a wheel touches it, so "
                 "the bike must ride over without stopping",
      .fit = PieceSpec::AcrossGap,
      .options = {widthOption(10, 4, 16),
                  riseOption(0, -1, 1),
                  {"delay", 0.4f, 0.2f, 1, "s between a wheel's touch and its slab's fall"}},
      .compose = composeSlabs,
  });
  out.push_back({
      .command = "blastbridge",
      .templateName = "BlastBridge",
      .summary = "3D bike: bridge sections with charges under them; each blasts away as the rear wheel "
                 "leaves it and stands again 6.4 s later",
      .fit = PieceSpec::AcrossGap,
      .options = {widthOption(9, 3, 15), riseOption(0, -1.5f, 1.5f)},
      .compose = composeBlastBridge,
  });
  out.push_back({
      .command = "wagonbridge",
      .templateName = "WagonBridge",
      .summary = "3D bike: a wagon on a plank bridge; it rolls across once the bike touches it, and each "
                 "plank it leaves falls",
      .fit = PieceSpec::AcrossGap,
      .options = {widthOption(12, 6, 20),
                  riseOption(0, 0, 0),
                  {"speed", 5, 2, 10, "units a second the wagon rolls"}},
      .compose = composeWagonBridge,
  });
  out.push_back({
      .command = "lift3d",
      .templateName = "Lift3D",
      .summary = "3D bike: a platform that carries the bike across and up once it touches it, and goes "
                 "back 10 s after the bike leaves",
      .fit = PieceSpec::AcrossGap,
      .options = {widthOption(6, 3, 14),
                  riseOption(4, 0, 12),
                  {"speed", 2.5f, 1, 6, "units a second the platform travels"}},
      .compose = composeLift,
  });
  out.push_back({
      .command = "shuttle",
      .templateName = "Shuttle",
      .summary = "3D bike: a platform that starts when the bike touches it and then shuttles across the "
                 "gap and back without end",
      .fit = PieceSpec::AcrossGap,
      .options = {widthOption(8, 4, 16),
                  riseOption(0, -4, 4),
                  {"speed", 3, 1, 6, "units a second the platform travels"}},
      .compose = composeShuttle,
  });
  out.push_back({
      .command = "fillgap",
      .templateName = "FillGap",
      .summary = "3D bike: a deck waiting low in the gap rises to fill it when anything rolls over the "
                 "plate on the ground before it",
      .fit = PieceSpec::AcrossGap,
      .options = {widthOption(6, 3, 10),
                  riseOption(0, -1, 1),
                  {"lead", 24, 12, 40, "units before the gap that the plate lies (on flat ground)"},
                  {"time", 1, 0.4f, 2, "s the deck takes to rise"}},
      .compose = composeFillGap,
  });
  out.push_back({
      .command = "tiltdeck",
      .templateName = "TiltDeck",
      .summary = "3D bike: a deck on a pier that tips when the rear wheel lands on it and levels 10 s "
                 "after it leaves",
      .fit = PieceSpec::AcrossGap,
      .options = {widthOption(6, 3, 10),
                  riseOption(0, -1, 1),
                  {"angle", -5, -10, 10, "degrees it tips to (negative: the far end goes down)"},
                  {"time", 0.6f, 0.2f, 2, "s the tip takes"}},
      .compose = composeTiltDeck,
  });
  out.push_back({
      .command = "tiltrow",
      .templateName = "TiltRow",
      .summary = "3D bike: a row of short decks on piers that all tip together when the rear wheel "
                 "touches one, and level 10 s after",
      .fit = PieceSpec::AcrossGap,
      .options = {widthOption(8, 4, 14),
                  riseOption(0, -1, 1),
                  {"angle", 3, -8, 8,
                   "degrees each deck tips to (positive: its far end rises, so a wheel "
                   "drops from deck to deck)"},
                  {"time", 0.5f, 0.2f, 2, "s the tip takes"}},
      .compose = composeTiltRow,
  });
  out.push_back({
      .command = "springpad",
      .templateName = "SpringPad",
      .summary = "3D bike: a sprung pad in a shaft; the first touch sends it 10 units up with the bike, "
                 "to the ledge at the far side",
      .fit = PieceSpec::AcrossGap,
      .options = {widthOption(3, 2, 4),
                  riseOption(9.5f, 6, 10),
                  {"delay", 0.3f, 0, 2, "s between the touch and the rise"}},
      .compose = composeSpringPad,
  });
  addSolidLinePieces(out);
}

}  // namespace content::pieces
