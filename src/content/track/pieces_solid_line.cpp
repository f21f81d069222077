// The pieces on the line that answer 3D contacts: a turning gear, rocks that fall from a gantry,
// a wall blown apart, a spark rail, a crusher, a jump pad, a rolling millstone and the pendulum
// gate's plate.
#include <cmath>

#include "content/effects/effect_templates.h"
#include "content/track/piece_families.h"
#include "content/track/pieces_solid.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/scene/object.h"
#include "game/names/object_names.h"
#include "game/track/carriers.h"
#include "game/track/collapsing.h"
#include "game/track/pushers.h"
#include "game/track/relay_triggers.h"
#include "game/track/triggered_movers.h"

namespace content::pieces {
namespace {

constexpr float kDepth = 2.4f;         // units across the track of a piece
constexpr float kPlateHeight = 0.05f;  // units a plate stands above the line
constexpr float kPlateLength = 1.6f;

using eng::Object;

/// A plate flush on the line, `length` long, that the bike's wheels touch as they roll over.
Object& plate(Object& root, std::string name, float x, float length, const Palette& p, vec4 mark) {
  // Builds the plate on a child of its own, so the caller can hang a trigger and a voice on the
  // returned object and have them share its contacts. `x` is the plate's middle: callers pass half
  // the length, which puts the near edge at the piece's start.
  Object& o = root.addChild(std::move(name));
  o.setLocalPosition({x, 0, 0});
  // The 3D box and the flat solid take the same size and centre, so both bikes meet one shape. The
  // centre is raised by half the height, which puts the underside on y 0 and the top at 0.05.
  box3D(o, {length, kPlateHeight, kDepth}, {0, kPlateHeight / 2, 0});
  solid(o, {length, kPlateHeight}, {0, kPlateHeight / 2});
  drawn(o, "Plate", [&](MeshKit& kit) {
    kit.box({0, kPlateHeight / 2, 0}, {length, kPlateHeight, kDepth}, p.metal);
    kit.box({0, kPlateHeight, -kDepth / 2 + 0.05f}, {length, 0.02f, 0.1f}, mark);
    chevrons(kit, {-length * 0.3f, kPlateHeight + 0.1f, -kDepth / 2 - 0.01f},
             {length * 0.3f, kPlateHeight + 0.1f, -kDepth / 2 - 0.01f}, 0.18f, mark, 3);
  });
  return o;
}

// The gear.

constexpr int kGearTeeth = 12;
// The hump is a fifth of the radius high and 1.2 radii long where it crosses the line: a radius of
// 1.6 shows 0.32 units, from x 0.64 to 2.56.
constexpr float kGearSunk = 0.8f;  // of its radius below the line: only a low hump shows
constexpr int kGearSides = 24;     // of its solid's outline

// Sets a turning wheel into the line. The solids, the spin, the voice and the toothed look all go
// on one child, so they turn together, while the slot is drawn on the root and stays still.
void composeGear(Object& root, const PieceArgs& args, const WorldLook& look) {
  const Palette p = Palette::of(look);
  const float r = args["radius"];
  Object& gear = root.addChild("Wheel");
  // The centre lies one radius along, so the wheel's full width starts at the piece's start, even
  // though the part near x 0 is below the line.
  gear.setLocalPosition({r, -kGearSunk * r, 0});
  auto& spin = gear.add<gearrotate>();
  spin.dirZ = true;
  spin.speed = args["speed"];
  std::vector<vec2> rim;
  // The angle grows with i, which gives the anticlockwise order that prism3D asks for.
  for (int i = 0; i < kGearSides; ++i) {
    const float a = eng::kTwoPi * static_cast<float>(i) / kGearSides;
    rim.push_back({r * std::cos(a), r * std::sin(a)});
  }
  prism3D(gear, rim, kDepth * 0.8f);
  // The flat collider is a true circle, while the 3D solid has 24 flat sides. The middle of a side
  // lies r * (1 - cos 7.5°) inside the circle, about 0.014 units at a radius of 1.6. Fewer sides
  // would widen that difference and make the turning rim bumpier.
  auto& wheel = gear.add<eng::CircleCollider2D>();
  wheel.radius = r;
  wheel.material.friction = 1;
  gear.tag = std::string(names::kTagGround);
  drawn(gear, "Gear", [&](MeshKit& kit) {
    drum(kit, {0, 0, 0}, r - 0.12f, -kDepth * 0.4f, kDepth * 0.4f, p.moving, p.movingDark, kGearSides);
    // With 12 teeth and 24 sides, tooth i stands on corner 2i of the solid's outline. The teeth
    // are only drawn: they end 0.02 beyond the radius and add nothing to either collider.
    for (int i = 0; i < kGearTeeth; ++i) {
      const float a = eng::kTwoPi * static_cast<float>(i) / kGearTeeth;
      const vec3 dir(std::cos(a), std::sin(a), 0);
      kit.beam(dir * (r - 0.14f) + vec3(0, 0, -kDepth * 0.4f - 0.01f),
               dir * (r + 0.02f) + vec3(0, 0, -kDepth * 0.4f - 0.01f), 0.22f, 0.05f, p.metal);
    }
    // A spoke in the dark shade, so the turn reads even when only the top shows.
    kit.beam({-r * 0.8f, 0, -kDepth * 0.4f - 0.02f}, {r * 0.8f, 0, -kDepth * 0.4f - 0.02f}, 0.25f, 0.04f,
             p.movingDark);
    kit.beam({0, -r * 0.8f, -kDepth * 0.4f - 0.02f}, {0, r * 0.8f, -kDepth * 0.4f - 0.02f}, 0.25f, 0.04f,
             p.movingDark);
  });
  drawn(root, "Slot", [&](MeshKit& kit) {
    kit.box({r, 0.04f, kDepth * 0.45f}, {2 * r + 0.4f, 0.08f, 0.1f}, p.frameDark);
    drum(kit, {r, -kGearSunk * r, 0}, 0.2f, -kDepth * 0.4f - 0.1f, kDepth * 0.4f + 0.05f, p.metal,
         p.metalDark, 10);
  });
  voiceOn(gear, "gear_clank", ContactCue::WheelTouches, 0, 0.8f);
}

// The rocks that fall from a gantry.

constexpr float kRockSize = 0.9f;      // units of each block
constexpr float kGantryHeight = 6.5f;  // units of the rocks' shelf above the line
constexpr float kRockLead = 6;         // units from the plate to the first rock

void composeRockfall(Object& root, const PieceArgs& args, const WorldLook& look) {
  const Palette p = Palette::of(look);
  // Arguments arrive as floats, so the count is rounded first: a bare cast would turn 2.999 into
  // 2.
  const int count = static_cast<int>(std::round(args["count"]));
  Object& rocks = root.addChild("Rocks");
  rocks.setLocalPosition({kRockLead, kGantryHeight, 0});
  for (int i = 0; i < count; ++i) {
    Object& rock = rocks.addChild("Rock " + std::to_string(i + 1));
    // Positions are in the frame of "Rocks", whose y 0 is the shelf, so half a block's height
    // rests each one on it. Blocks stand 1.1 units apart, which leaves gaps of 0.2, and alternate
    // 0.3 units to either side of the track's middle, beginning on the negative side.
    rock.setLocalPosition(
        {static_cast<float>(i) * (kRockSize + 0.2f), kRockSize / 2, (i % 2 ? 0.3f : -0.3f)});
    box3D(rock, vec3(kRockSize));
    rock.add<FallenAway>();
    drawn(rock, "Rock",
          [&](MeshKit& kit) { stripedBox(kit, vec3(0), vec3(kRockSize), p.danger, p.dangerDark, 0.2f); });
  }
  // Counts one gap after the last block as well. The frame below allows for it: the posts stand at
  // lead - 0.8 and lead + span + 0.2, so their middle is lead + span / 2 - 0.3, the centre used
  // for the beam, the shelf and the chevrons. Three blocks give a span of 3.3, posts at 5.2 and
  // 9.5, and a middle of 7.35.
  const float span = static_cast<float>(count) * (kRockSize + 0.2f);
  drawn(root, "Gantry", [&](MeshKit& kit) {
    for (float x : {kRockLead - 0.8f, kRockLead + span + 0.2f})
      kit.box({x, kGantryHeight / 2, kDepth / 2 + 0.3f}, {0.25f, kGantryHeight + 0.4f, 0.25f}, p.frame);
    kit.box({kRockLead + span / 2 - 0.3f, kGantryHeight + 0.2f, kDepth / 2 + 0.3f},
            {span + 1.4f, 0.25f, 0.3f}, p.frameDark);
    // The shelf under the rocks, in the accent: it tips them.
    kit.box({kRockLead + span / 2 - 0.3f, kGantryHeight - 0.05f, 0}, {span + 0.6f, 0.1f, kDepth * 0.7f},
            p.moving);
    chevrons(kit, {kRockLead + span / 2 - 0.3f, kGantryHeight - 0.6f, -kDepth / 2},
             {kRockLead + span / 2 - 0.3f, 1, -kDepth / 2}, 0.6f, p.moving, 3);
  });
  Object& trigger = plate(root, "Plate", kPlateLength / 2, kPlateLength, p, p.danger);
  // The trigger is handed the parent of the blocks, not each block, so a block must be a child of
  // "Rocks" to belong to the fall.
  trigger.add<fallingObjectTrigger>().objtoFall = &rocks;
  // The sound is delayed by the trigger's own wait, so changing that constant moves both together.
  voiceOn(trigger, "rock_fall", ContactCue::WheelTouches, fallingObjectTrigger::kWait).once = true;
}

// The wall blown apart as the bike comes.

constexpr int kWallRows = 4, kWallColumns = 2;
constexpr float kBrick = 0.6f;  // units of each block's height and length

void composeBlastWall(Object& root, const PieceArgs& args, const WorldLook& look) {
  const Palette p = Palette::of(look);
  // The distance is what gives the wall time to clear. With the wait of one second named in the
  // summary, a bike that averages more than 20 units a second over a lead of 20 gets there before
  // the blast.
  const float lead = args["lead"];
  Object& wall = root.addChild("Wall");
  wall.setLocalPosition({lead, 0, 0});
  for (int row = 0; row < kWallRows; ++row)
    for (int column = 0; column < kWallColumns; ++column) {
      // Numbers run along a row and then upward from the ground: row 2, column 1 is "Block 6",
      // centred at x 0.9, y 1.5 in the wall's frame. The whole wall is 1.2 units long and 2.4
      // high.
      Object& brick = wall.addChild("Block " + std::to_string(row * kWallColumns + column + 1));
      brick.setLocalPosition(
          {(static_cast<float>(column) + 0.5f) * kBrick, (static_cast<float>(row) + 0.5f) * kBrick, 0});
      // Each solid is 0.02 smaller than the spacing, so neighbours start slightly apart instead of
      // overlapping and pushing on each other.
      box3D(brick, {kBrick - 0.02f, kBrick - 0.02f, kDepth});
      brick.add<FallenAway>();
      // The drawing callback holds row and column by reference, so it has to run before this pass
      // of the loop ends.
      drawn(
          brick, "Block",
          [&](MeshKit& kit) {
            const bool odd = (row + column) % 2 != 0;
            kit.box(vec3(0), {kBrick - 0.03f, kBrick - 0.03f, kDepth}, odd ? p.frame : p.frameDark);
          },
          61 + static_cast<std::uint32_t>(row * kWallColumns + column));
    }
  // The charges and the fuse line are drawn on the root, not under "Wall", so they are not part of
  // the object handed to the blast.
  drawn(root, "Charges", [&](MeshKit& kit) {
    stripedBox(kit, {lead + kBrick, 0.3f, -kDepth / 2 - 0.15f}, {kBrick * 2, 0.4f, 0.25f}, p.danger,
               p.dangerDark, 0.15f);
    // A fuse from the trigger to the charges, in the danger colour: what is coming is plain.
    kit.beam({0, 0.03f, -kDepth / 2 - 0.05f}, {lead + 0.2f, 0.03f, -kDepth / 2 - 0.05f}, 0.05f, 0.05f,
             p.danger);
  });
  Object& sense = root.addChild("Fuse");
  // Half the volume's height of 6, so that it reaches from the line up to y 6 and a wheel in the
  // air still crosses it.
  sense.setLocalPosition({0, 3, 0});
  auto& volume = sense.add<eng::BoxCollider3D>();
  volume.size = {0.6f, 6, kDepth};
  // Being a trigger, it lets the bike through and reports an entry rather than a touch, which is
  // why the voice below waits for FrontWheelEnters and not WheelTouches.
  volume.isTrigger = true;
  auto& blast = sense.add<enablerigids>();
  blast.blastobj = &wall;
  blast.blasteffect = kDebrisBlast;
  voiceOn(sense, "wall_blast", ContactCue::FrontWheelEnters, enablerigids::kWait).once = true;
}

// The spark rail.

constexpr float kRailHeight = 0.3f;  // units of its top above the line
constexpr float kRailRamp = 0.8f;    // units of the ramp at each end
constexpr float kStudPitch = 1.5f;   // units between the points where sparks fly

void composeSparkRail(Object& root, const PieceArgs& args, const WorldLook& look) {
  const Palette p = Palette::of(look);
  const float length = args["length"];
  // One outline serves the 3D solid, the flat collider and the look, so they cannot drift apart.
  // It runs anticlockwise, and the length must exceed the two ramps' 1.6 units or the top corners
  // would cross; the shortest option, 3, leaves 1.4 of flat top.
  const std::vector<vec2> outline = {
      {0, 0}, {length, 0}, {length - kRailRamp, kRailHeight}, {kRailRamp, kRailHeight}};
  Object& rail = root.addChild("Rail");
  prism3D(rail, outline, 0.5f);
  auto& ridden = rail.add<eng::PolygonCollider2D>();
  ridden.points = outline;
  ridden.material.friction = 1;
  rail.tag = std::string(names::kTagGround);
  auto& sparks = rail.add<Particlecreator>();
  sparks.effect = kSparkShower;
  sparks.Destroytime = 1;
  // Each child of the rail is a point the sparks fly from: its look stands at the first of them.
  const float flat = length - 2 * kRailRamp;
  // Spreads the points evenly from one end of the flat top to the other, so the pitch is only
  // approximate. A length of 6 has 4.4 units of flat: 4.4 / 1.5 rounds to 3, giving 4 points about
  // 1.47 apart. At least two are needed, since the spacing divides by points - 1.
  const int points = std::max(2, static_cast<int>(std::round(flat / kStudPitch)) + 1);
  std::vector<float> at;
  at.reserve(static_cast<size_t>(points));
  for (int i = 0; i < points; ++i)
    at.push_back(kRailRamp + flat * static_cast<float>(i) / static_cast<float>(points - 1));
  const vec3 first{at.front(), kRailHeight, -0.3f};
  // The look doubles as the first spark point, so its object has to stand there and not at the
  // rail's origin. Everything drawn has `first` taken off it, and moving the object to `first`
  // afterwards puts the shape back over its colliders.
  Object& shown = drawn(rail, "Rail", [&](MeshKit& kit) {
    std::vector<vec2> shifted;
    shifted.reserve(outline.size());
    for (vec2 q : outline) shifted.push_back(q - vec2(first));
    drawPrism(kit, shifted, -0.25f - first.z, 0.25f - first.z, p.metal);
    kit.box(vec3(length / 2, kRailHeight - 0.02f, -0.26f) - first, {length - 2 * kRailRamp, 0.04f, 0.02f},
            p.deckEdge);
    for (float x : at)
      kit.box(vec3(x, kRailHeight / 2, -0.27f) - first, {0.12f, kRailHeight * 0.8f, 0.02f}, p.metalDark);
  });
  shown.setLocalPosition(first);
  // Starts at 1 because the look already stands at point 0. Any further child given to the rail
  // would become a spark point too.
  for (size_t i = 1; i < at.size(); ++i)
    rail.addChild("Spark point").setLocalPosition({at[i], kRailHeight, -0.3f});
  voiceOn(rail, "rail_grind", ContactCue::AnyTouch, 0, 0.7f);
}

// The crusher.

constexpr float kCrusherSize = 1.1f;  // units of the falling block
constexpr float kCrusherMass = 20;    // kg

void composeCrusher(Object& root, const PieceArgs& args, const WorldLook& look) {
  const Palette p = Palette::of(look);
  const float height = args["height"];
  Object& block = root.addChild("Block");
  // The underside hangs exactly `height` above the line: at 5, the block's centre is at 5.55. The
  // block spans x 0.55 to 1.65, midway between the posts drawn at -0.15 and 2.35.
  block.setLocalPosition({kCrusherSize, height + kCrusherSize / 2, 0});
  // Only movement along y is left free. Continuous detection keeps a fast fall from passing
  // through what lies below between two steps.
  block.add<eng::Rigidbody3D>(eng::Rigidbody3D::Def{
      .mass = kCrusherMass,
      .continuous = true,
      // It falls straight down its frame and never turns.
      .freeze = {.px = true, .pz = true, .rx = true, .ry = true, .rz = true},
  });
  box3D(block, {kCrusherSize, kCrusherSize, kDepth});
  block.add<createcubes>();
  drawn(block, "Block", [&](MeshKit& kit) {
    stripedBox(kit, vec3(0), {kCrusherSize, kCrusherSize, kDepth}, p.danger, p.dangerDark, 0.22f);
  });
  drawn(root, "Frame", [&](MeshKit& kit) {
    for (float x : {-0.15f, 2 * kCrusherSize + 0.15f})
      kit.box({x, (height + kCrusherSize + 0.5f) / 2, kDepth / 2 + 0.2f},
              {0.22f, height + kCrusherSize + 0.5f, 0.22f}, p.frame);
    kit.box({kCrusherSize, height + kCrusherSize + 0.4f, kDepth / 2 + 0.2f},
            {2 * kCrusherSize + 0.6f, 0.25f, 0.25f}, p.frameDark);
    chevrons(kit, {kCrusherSize, height - 0.6f, kDepth / 2}, {kCrusherSize, 1.2f, kDepth / 2}, 0.5f, p.danger,
             3);
  });
  // AnyTouch makes the landing on the line count, so the thud does not depend on the bike being
  // there.
  voiceOn(block, "crusher_thud", ContactCue::AnyTouch, 0, 0.9f);
}

// The jump pad.

constexpr float kJumpPadLength = 2.4f;
constexpr float kJumpPadHeight = 0.2f;
constexpr float kJumpPadRamp = 0.5f;

void composeJumpPad(Object& root, const PieceArgs&, const WorldLook& look) {
  const Palette p = Palette::of(look);
  // Anticlockwise, with a flat top 1.4 units long between two ramps of about 22 degrees. The 3D
  // solid, the flat collider and the look share it.
  const std::vector<vec2> outline = {{0, 0},
                                     {kJumpPadLength, 0},
                                     {kJumpPadLength - kJumpPadRamp, kJumpPadHeight},
                                     {kJumpPadRamp, kJumpPadHeight}};
  Object& pad = root.addChild("Pad");
  prism3D(pad, outline, kDepth);
  auto& ridden = pad.add<eng::PolygonCollider2D>();
  ridden.points = outline;
  ridden.material.friction = 1;
  pad.tag = std::string(names::kTagGround);
  pad.add<Bikejump>();
  drawn(pad, "Pad", [&](MeshKit& kit) {
    drawPrism(kit, outline, -kDepth / 2, kDepth / 2, p.moving);
    chevrons(kit, {kJumpPadLength / 2, kJumpPadHeight + 0.5f, -kDepth / 2},
             {kJumpPadLength / 2, kJumpPadHeight + 2, -kDepth / 2}, 0.55f, p.moving, 3);
  });
  // The cue is narrower than the push described in the summary: something other than a wheel
  // touching the pad makes no sound.
  voiceOn(pad, "jump_pad", ContactCue::WheelTouches, 0, 0.9f);
}

// The millstone that rolls down its chute toward the bike and, at the "Reset" volume, starts again.

constexpr float kStoneRadius = 0.75f;
constexpr float kStoneMass = 30;    // kg
constexpr float kStoneDrag = 0.1f;  // 1/s: it keeps its speed when put back, so this bounds it
constexpr float kStoneSpin = 30;    // rad/s it may turn: rolling, not sliding, at 20 units/s
constexpr float kChuteLength = 6;   // units along the track
constexpr float kChuteHeight = 3;

void composeMillstone(Object& root, const PieceArgs& args, const WorldLook& look) {
  const Palette p = Palette::of(look);
  const float run = args["run"];
  // A wedge whose slope of about 27 degrees falls toward the piece's start, so gravity alone sends
  // the stone at the bike. With a run of 24 its corners are (24, 0), (30, 0) and (30, 3).
  const std::vector<vec2> chute = {{run, 0}, {run + kChuteLength, 0}, {run + kChuteLength, kChuteHeight}};
  Object& ramp = root.addChild("Chute");
  prism3D(ramp, chute, kDepth);
  ramp.tag = std::string(names::kTagGround);
  auto& ridden = ramp.add<eng::PolygonCollider2D>();
  ridden.points = chute;
  ridden.material.friction = 1;
  drawn(ramp, "Chute", [&](MeshKit& kit) { drawPrism(kit, chute, -kDepth / 2, kDepth / 2, p.frame); });

  Object& stone = root.addChild("Stone");
  // Starts near the top of the chute, its far side 0.1 short of the chute's end, and a little
  // clear of the slope, so it drops about 0.3 units before it rolls. With a run of 24 that is x
  // 29.15, y 3.75.
  stone.setLocalPosition({run + kChuteLength - kStoneRadius - 0.1f, kChuteHeight + kStoneRadius, 0});
  // Leaves x, y and the turn about z free, which is just what rolling along the track needs; the
  // other axes are frozen so the stone cannot wander sideways or topple.
  stone.add<eng::Rigidbody3D>(eng::Rigidbody3D::Def{
      .mass = kStoneMass,
      .linearDrag = kStoneDrag,
      .continuous = true,
      .maxAngularVelocity = kStoneSpin,
      .freeze = {.pz = true, .rx = true, .ry = true},
  });
  // Solid as a sphere though drawn as a drum: the two outlines agree at z 0, the middle of the
  // track, and the sphere is slimmer toward the drum's faces.
  auto& ball = stone.add<eng::SphereCollider3D>();
  ball.radius = kStoneRadius;
  ball.friction = 1;
  stone.add<Resetpos>();
  drawn(stone, "Stone", [&](MeshKit& kit) {
    // A look may have no face colours, and front() on an empty list is undefined, so the frame
    // colour stands in.
    drum(kit, vec3(0), kStoneRadius, -0.5f, 0.5f, p.dangerDark,
         look.face.empty() ? p.frame : look.face.front(), 14);
    drum(kit, vec3(0), kStoneRadius + 0.02f, -0.52f, -0.36f, p.danger, p.danger, 14);
    kit.box({0, 0, -0.53f}, {kStoneRadius * 1.6f, 0.14f, 0.02f}, p.danger);
  });

  // Resetpos is given no pointer to this volume, so the shared name is the only link made here;
  // keep the constant rather than a literal.
  Object& reset = root.addChild(std::string(names::kResetVolume));
  // The volume covers y 0 to 4 and x -0.3 to 0.3 at the piece's start, across the full depth, so a
  // stone rolling on the line, 1.5 units tall, has to pass through it.
  reset.setLocalPosition({0, 2, 0});
  auto& volume = reset.add<eng::BoxCollider3D>();
  volume.size = {0.6f, 4, kDepth};
  volume.isTrigger = true;
  voiceOn(stone, "stone_roll", ContactCue::AnyTouch, 0, 0.6f);
}

// The pendulum gate's plate.

void composePendulumPlate(Object& root, const PieceArgs&, const WorldLook& look) {
  const Palette p = Palette::of(look);
  Object& o = plate(root, "Plate", kPlateLength / 2, kPlateLength, p, p.moving);
  // Unlike the rockfall's trigger, this one is given no target, so the plate can be placed without
  // knowing where any pendulum stands.
  o.add<pendulumTrigger>();
  voiceOn(o, "plate_click", ContactCue::WheelTouches).once = true;
}

}  // namespace

// Appends to `out` and leaves what is already there. In each option the name is followed by the
// default, the least and the greatest value, and the name must match the key its compose function
// reads from `args`.
void addSolidLinePieces(std::vector<PieceSpec>& out) {
  out.push_back({
      .command = "gear",
      .templateName = "Gear",
      .summary = "3D bike: a toothed wheel turning in a slot in the line; its hump carries a wheel on, "
                 "or back",
      .fit = PieceSpec::OnLine,
      .options = {aheadOption(),
                  {"radius", 1.6f, 1, 3, "units of the wheel's radius (a fifth of it shows above the line)"},
                  {"speed", -1.5f, -4, 4, "degrees it turns a frame (negative: its top runs forward)"}},
      .compose = composeGear,
  });
  out.push_back({
      .command = "rockfall",
      .templateName = "Rockfall",
      .summary = "3D bike: a plate on the line that drops blocks from a gantry just ahead 0.4 s after a "
                 "wheel touches it",
      .fit = PieceSpec::OnLine,
      .options = {aheadOption(), {"count", 3, 1, 5, "blocks on the gantry"}},
      .compose = composeRockfall,
  });
  out.push_back({
      .command = "blastwall",
      .templateName = "BlastWall",
      .summary = "3D bike: a wall across the line, blown apart a second after the front wheel passes its "
                 "fuse",
      .fit = PieceSpec::OnLine,
      .options = {aheadOption(), {"lead", 20, 12, 30, "units from the fuse to the wall"}},
      .compose = composeBlastWall,
  });
  out.push_back({
      .command = "sparkrail",
      .templateName = "SparkRail",
      .summary = "3D bike: a low steel rail on the line that showers sparks along its length when "
                 "anything touches it",
      .fit = PieceSpec::OnLine,
      .options = {aheadOption(), {"length", 6, 3, 12, "units of rail"}},
      .compose = composeSparkRail,
  });
  out.push_back({
      .command = "crusher",
      .templateName = "Crusher",
      .summary = "3D bike: a block that drops onto the line from its frame a second in, and every 5 s "
                 "after is hauled up to drop again",
      .fit = PieceSpec::OnLine,
      .options = {aheadOption(), {"height", 5, 3, 9, "units the block hangs above the line"}},
      .compose = composeCrusher,
  });
  out.push_back({
      .command = "jumppad",
      .templateName = "JumpPad",
      .summary = "3D bike: a low pad that pushes whatever touched it straight up for 3 s",
      .fit = PieceSpec::OnLine,
      .options = {aheadOption()},
      .compose = composeJumpPad,
  });
  // The run covers only the flat line; the chute adds 6 units, so the piece takes up 30 units by
  // default and 46 at the longest.
  out.push_back({
      .command = "millstone",
      .templateName = "Millstone",
      .summary = "3D bike: a millstone that rolls down its chute toward the bike, and starts again from "
                 "the chute when it reaches the piece's start",
      .fit = PieceSpec::OnLine,
      .options = {aheadOption(),
                  {"run", 24, 12, 40, "units of flat line it rolls along before it starts again"}},
      .compose = composeMillstone,
  });
  out.push_back({
      .command = "pendulumplate",
      .templateName = "PendulumPlate",
      .summary = "3D bike: a plate on the line that sets every waiting pendulum swinging once a wheel "
                 "touches it",
      .fit = PieceSpec::OnLine,
      .options = {aheadOption()},
      .compose = composePendulumPlate,
  });
}

}  // namespace content::pieces
