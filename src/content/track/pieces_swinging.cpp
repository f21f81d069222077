// The pieces that move from the start of the level, on a hinge or on the game clock: the see-saw,
// the rocking plank, the pendulum and the spinning cross. The tween-driven ones are in
// pieces_swinging_loopers.cpp.
#include "content/track/pieces_swinging.h"

#include <cmath>

#include "content/track/piece_families.h"
#include "content/track/piece_voice.h"
#include "engine/physics2d/physics2d.h"
#include "engine/scene/object.h"
#include "game/track/idle_pieces.h"
#include "game/track/sine_movers.h"
#include "game/track/spinners.h"

namespace content::pieces {

constexpr float kPostSize = 0.26f;    // units, square
constexpr float kWhooshLead = 0.28f;  // s from the whoosh's start to its loudest
constexpr float kPostZ = 1.75f;       // units from the line to either post, outside the track
constexpr float kBeamHeight = 0.3f;
constexpr float kArmOverhang = 1.0f;  // units of a gantry's arm beyond the line, toward the viewer
constexpr float kBraceDrop = 1.1f;    // units down the post, and along the arm, that its brace spans
constexpr float kFootLength = 0.9f;   // units of a foot ramp along the line

eng::Object& gantry(eng::Object& parent, float x, float height, const Palette& p) {
  eng::Object& g = parent.addChild("Gantry");
  // One post behind the track and an arm over it, braced: a post in front would pass between the
  // camera and the bike.
  drawn(g, "Frame", [&](MeshKit& kit) {
    kit.box({x, (height + kBeamHeight) / 2, kPostZ}, {kPostSize, height + kBeamHeight, kPostSize}, p.frame);
    const float armFront = -kArmOverhang, armBack = kPostZ + kPostSize / 2;
    kit.box({x, height + kBeamHeight / 2, (armFront + armBack) / 2},
            {kBeamHeight, kBeamHeight, armBack - armFront}, p.frameDark);
    kit.beam({x, height - kBraceDrop, kPostZ}, {x, height, kPostZ - kBraceDrop}, 0.14f, 0.14f, p.frame);
  });
  auto& beam = g.add<eng::BoxCollider2D>();
  beam.size = {kBeamHeight, kBeamHeight};
  beam.offset = {x, height + kBeamHeight / 2};
  return g;
}

void footRamp(eng::Object& parent, float x0, float x1, float height, const Palette& p) {
  eng::Object& foot = parent.addChild("Foot");
  auto& outline = foot.add<eng::PolygonCollider2D>();
  const float a = std::min(x0, x1), b = std::max(x0, x1);
  outline.points = {{a, 0}, {b, 0}, {x1, height}};
  outline.material.friction = 1;
  foot.tag = "Ground";
  foot.add<groundhit>();
  drawn(foot, "Wedge", [&](MeshKit& kit) {
    const float d = kSwingDepth / 2;
    kit.quad({x0, 0.01f, -d}, {x1, height, -d}, {x1, height, d}, {x0, 0.01f, d}, p.deck2, {0, 1, 0});
    kit.triangle({x0, 0.01f, -d}, {x1, height, -d}, {x1, 0, -d}, p.frame, {0, 0, -1});
    kit.box({x1, height / 2, 0}, {0.05f, height, 2 * d}, p.frameDark);
  });
}

namespace {

constexpr float kPlankThickness = 0.24f;  // units
constexpr float kPlankRest = 0.03f;       // units from the line to a plank's low corner at rest
constexpr float kPlankMassPerUnit = 5;    // kg per unit of length: light enough to tip under the bike
constexpr float kFootClearance = 0.05f;   // units between a foot ramp and its plank's end
constexpr float kPlankDrag = 1;           // angular drag, so that it lands without a clatter
constexpr float kVoiceAhead = 0.6f;       // units past the pivot where the wheel cues the creak
constexpr float kVolumeHeight = 4;        // units of the cue's volume above the pivot

/// A plank on a pivot: its length, the pivot's height and the tilt at which its end rests on the
/// ground, and where along the piece the pivot stands.
struct PlankShape {
  float length, height, tilt;  // units, units, degrees
  float pivotX;
  static PlankShape resting(float length, float height) {
    const float tilt = std::asin((height - kPlankRest) / (length / 2));
    // The plank's end reaches furthest out when it is level: the foot stops short of that.
    const float pivotX = kFootLength + kFootClearance + length / 2;
    return {length, height, tilt * eng::kRadToDeg, pivotX};
  }
  float endTop() const { return kPlankRest + kPlankThickness * std::cos(tilt / eng::kRadToDeg); }
};

/// The trestle under a plank's pivot, with chevrons on its face pointing the way the plank tips.
void trestle(eng::Object& root, const PlankShape& s, const Palette& p, bool bothWays) {
  drawn(root, "Trestle", [&](MeshKit& kit) {
    const float x = s.pivotX, top = s.height - 0.12f, spread = std::max(0.5f, s.height * 0.7f);
    for (float z : {-0.8f, 0.8f}) {
      kit.beam({x - spread, 0, z}, {x, top, z}, 0.16f, 0.16f, p.frame);
      kit.beam({x + spread, 0, z}, {x, top, z}, 0.16f, 0.16f, p.frame);
    }
    kit.box({x, 0.06f, 0}, {2 * spread + 0.3f, 0.12f, 1.9f}, p.frameDark);
    drum(kit, {x, s.height - 0.12f, 0}, 0.13f, -1.15f, 1.15f, p.metal, p.metalDark, 10);
    const float cy = s.height * 0.45f;
    chevrons(kit, {x + 0.25f, cy + 0.2f, -0.92f}, {x + 0.55f, cy - 0.1f, -0.92f}, 0.3f, p.moving, 2);
    if (bothWays)
      chevrons(kit, {x - 0.25f, cy + 0.2f, -0.92f}, {x - 0.55f, cy - 0.1f, -0.92f}, 0.3f, p.moving, 2);
  });
}

/// The plank itself, about its own pivot: deck planks on top, a beam of the moving colour below.
/// Its body comes before its collider, which would otherwise stand on a still body of its own.
eng::Object& plank(eng::Object& root, const PlankShape& s, const Palette& p, eng::Rigidbody2D::Def body) {
  eng::Object& o = root.addChild("Plank");
  o.setLocalPosition({s.pivotX, s.height, 0});
  o.add<eng::Rigidbody2D>(body);
  solid(o, {s.length, kPlankThickness}, {0, kPlankThickness / 2});
  drawn(o, "Deck", [&](MeshKit& kit) {
    const float deckDepth = 0.14f;
    deck(kit, {0, kPlankThickness - deckDepth / 2, 0}, {s.length, deckDepth, kSwingDepth}, p);
    kit.box({0, (kPlankThickness - deckDepth) / 2, 0},
            {s.length - 0.1f, kPlankThickness - deckDepth, kSwingDepth * 0.9f}, p.moving);
  });
  return o;
}

/// The ramps up to either end of a plank where it rests: a wheel bridges the narrow gap.
void feet(eng::Object& root, const PlankShape& s, const Palette& p) {
  footRamp(root, 0, kFootLength, s.endTop(), p);
  footRamp(root, 2 * s.pivotX, 2 * s.pivotX - kFootLength, s.endTop(), p);
}

void composeSeesaw(eng::Object& root, const PieceArgs& args, const WorldLook& look) {
  const Palette p = Palette::of(look);
  const PlankShape s = PlankShape::resting(args["length"], args["height"]);
  trestle(root, s, p, false);
  feet(root, s, p);

  const float mass = kPlankMassPerUnit * s.length;
  eng::Object& board = plank(root, s, p,
                             {.mass = mass,
                              .inertia = mass * s.length * s.length / 12,
                              .angularDrag = kPlankDrag,
                              .continuous = true});
  // Its mass lies a little above the pivot, so the plank stays on whichever end is down.
  board.setLocalRotation(eng::euler(0, 0, s.tilt));
  auto& body = *board.get<eng::Rigidbody2D>();

  eng::Object& pivot = root.addChild("Pivot");
  pivot.setLocalPosition({s.pivotX, s.height, 0});
  pivot.add<eng::Rigidbody2D>(eng::Rigidbody2D::Def{.type = eng::BodyType::Static});
  auto& hinge = pivot.add<eng::HingeJoint2D>();
  hinge.connectedBody = &body;
  // The joint's angle counts from the plank's pose when it is made: near end down.
  hinge.useLimits = true;
  hinge.lowerAngle = -2 * s.tilt;
  hinge.upperAngle = 0;

  // The creak and knock as the front wheel passes the pivot: the plank tips then, and stays
  // tipped, so once is enough.
  eng::Object& ear = root.addChild("Voice");
  ear.setLocalPosition({s.pivotX + kVoiceAhead, s.height + kVolumeHeight / 2, 0});
  auto& volume = ear.add<eng::BoxCollider2D>();
  volume.size = {0.4f, kVolumeHeight};
  volume.isTrigger = true;
  auto& voice = ear.add<PieceVoice>();
  voice.clip = sound("seesaw");
  voice.onWheel = true;
  voice.once = true;
}

void composeRocker(eng::Object& root, const PieceArgs& args, const WorldLook& look) {
  const Palette p = Palette::of(look);
  const float length = args["length"], tilt = args["tilt"];
  const float height = kPlankRest + length / 2 * std::sin(tilt / eng::kRadToDeg);
  const PlankShape s = PlankShape::resting(length, height);
  trestle(root, s, p, true);
  feet(root, s, p);

  eng::Object& board = plank(root, s, p, {.type = eng::BodyType::Kinematic, .continuous = true});
  auto& rock = board.add<pingpongrot>();
  rock.speed = args["speed"];
  rock.startPos = {0, 0, s.tilt};
  rock.endPos = {0, 0, -s.tilt};
}

constexpr float kWeightSize = 1.0f;  // units, the pendulum's square weight
constexpr float kRodWidth = 0.14f;

void composePendulum(eng::Object& root, const PieceArgs& args, const WorldLook& look) {
  const Palette p = Palette::of(look);
  const float length = args["length"], swing = args["swing"];
  const float pivotY = kHeadHeight + kWeightSize / 2 + length;
  // The pivot stands so that the weight's widest swing stays over the piece's own stretch.
  const float pivotX = length * std::sin(swing / eng::kRadToDeg) + kWeightSize;
  gantry(root, pivotX, pivotY + 0.15f, p);

  eng::Object& arm = root.addChild("Swing");
  arm.setLocalPosition({pivotX, pivotY, 0});
  arm.add<eng::Rigidbody2D>(eng::Rigidbody2D::Def{.type = eng::BodyType::Kinematic, .continuous = true});
  auto& pend = arm.add<Pend>();
  pend.angle = swing;
  pend.speed = args["speed"];
  pend.Angles = {0, 0, 1};

  // Each solid part draws itself, so that what the bike meets is what it sees.
  const float rodLength = length - kWeightSize / 2;
  drawn(arm, "Axle", [&](MeshKit& kit) {
    drum(kit, {0, 0, 0}, 0.2f, -0.3f, kPostZ, p.metal, p.metalDark, 10);
  });
  eng::Object& rod = arm.addChild("Rod");
  auto& rodBox = rod.add<eng::BoxCollider2D>();
  rodBox.size = {kRodWidth, rodLength};
  rodBox.offset = {0, -rodLength / 2};
  drawn(rod, "Mesh", [&](MeshKit& kit) {
    kit.box({0, -rodLength / 2, 0}, {kRodWidth, rodLength, kRodWidth}, p.metal);
  });
  eng::Object& weight = arm.addChild("Weight");
  auto& weightBox = weight.add<eng::BoxCollider2D>();
  weightBox.size = {kWeightSize, kWeightSize};
  weightBox.offset = {0, -length};
  drawn(weight, "Mesh", [&](MeshKit& kit) {
    stripedBox(kit, {0, -length, 0}, {kWeightSize, kWeightSize, 0.8f}, p.danger, p.dangerDark, 0.22f);
  });
  // A whoosh each time the weight sweeps through the bottom, where the rider passes under it.
  auto& voice = arm.add<PieceVoice>();
  voice.clip = sound("swing_whoosh");
  voice.beat = eng::kPi / pend.speed;
  voice.phase = -kWhooshLead;
  voice.onGameClock = true;
  voice.earshot = kEarshot;
}

constexpr float kBladeLength = 2.2f;  // units from the hub's edge to a blade's tip
constexpr float kBladeWidth = 0.4f;
constexpr float kHubRadius = 0.35f;

void composeSpinner(eng::Object& root, const PieceArgs& args, const WorldLook& look) {
  const Palette p = Palette::of(look);
  const float height = args["height"];
  const int arms = static_cast<int>(std::lround(args["arms"]));
  const float hubX = kHubRadius + kBladeLength + 0.3f;
  gantry(root, hubX, height + kHubRadius + kBladeLength + 0.4f, p);
  drawn(root, "Axle", [&](MeshKit& kit) {
    kit.box({hubX, (height + kHubRadius + kBladeLength + 0.4f + height) / 2, kPostZ},
            {0.2f, kHubRadius + kBladeLength + 0.4f, 0.2f}, p.frameDark);
    drum(kit, {hubX, height, 0}, 0.12f, 0.2f, kPostZ, p.metal, p.metalDark, 8);
  });

  eng::Object& rotor = root.addChild("Rotor");
  rotor.setLocalPosition({hubX, height, 0});
  rotor.add<eng::Rigidbody2D>(eng::Rigidbody2D::Def{.type = eng::BodyType::Kinematic, .continuous = true});
  auto& spin = rotor.add<Rotate>();
  spin._myAxis = Rotate::b;  // clockwise as seen by the rider: the low blade sweeps his way
  spin.speed = args["speed"];
  rotor.add<eng::CircleCollider2D>().radius = kHubRadius;
  drawn(rotor, "Hub", [&](MeshKit& kit) {
    drum(kit, {0, 0, 0}, kHubRadius, -0.25f, 0.25f, p.moving, p.movingDark, 12);
  });
  for (int i = 0; i < arms; ++i) {
    eng::Object& blade = rotor.addChild("Blade");
    blade.setLocalRotation(eng::euler(0, 0, 360.0f * static_cast<float>(i) / static_cast<float>(arms)));
    auto& box = blade.add<eng::BoxCollider2D>();
    box.size = {kBladeLength, kBladeWidth};
    box.offset = {kHubRadius + kBladeLength / 2, 0};
    drawn(blade, "Mesh", [&](MeshKit& kit) {
      stripedBox(kit, {kHubRadius + kBladeLength / 2, 0, 0}, {kBladeLength, kBladeWidth, 0.3f}, p.danger,
                 p.dangerDark, 0.25f);
    });
  }
}

}  // namespace

void addSwingingPieces(std::vector<PieceSpec>& out) {
  out.push_back({
      .command = "seesaw",
      .templateName = "Seesaw",
      .summary = "a plank on a hinge that waits with its near end down, tips as the bike rides past "
                 "its pivot and lets it down the far side",
      .fit = PieceSpec::OnLine,
      .options = {aheadOption(),
                  {"length", 8, 5, 12, "units of the plank"},
                  {"height", 1, 0.5f, 1.8f, "units of the pivot above the line"}},
      .compose = composeSeesaw,
  });
  out.push_back({
      .command = "rocker",
      .templateName = "Rocker",
      .summary = "a plank on a pivot that rocks on its own between its two ends on the ground",
      .fit = PieceSpec::OnLine,
      .options = {aheadOption(),
                  {"length", 8, 5, 12, "units of the plank"},
                  {"tilt", 8, 4, 14, "degrees either way"},
                  {"speed", 1.2f, 0.5f, 2.5f, "radians of its swing a second (a rock takes 2 pi / speed s)"}},
      .compose = composeRocker,
  });
  out.push_back({
      .command = "pendulum",
      .templateName = "Pendulum",
      .summary = "a striped weight swinging across the line at the rider's head; ride under it "
                 "while it is away",
      .fit = PieceSpec::OnLine,
      .options = {aheadOption(),
                  {"length", 4.5f, 3, 7, "units from the pivot to the weight"},
                  {"swing", 45, 20, 70, "degrees either side of hanging straight down"},
                  {"speed", 1.5f, 0.8f, 3, "radians of its swing a second (a swing takes 2 pi / speed s)"}},
      .compose = composePendulum,
  });
  out.push_back({
      .command = "spinner",
      .templateName = "Spinner",
      .summary = "a cross of striped blades turning over the line: they clear a riding bike by a "
                 "hand at the default height, and must be timed below 4.6",
      .fit = PieceSpec::OnLine,
      .options = {aheadOption(),
                  {"height", 5, 3.5f, 6.5f, "units of the hub above the line (its tips pass 2.55 lower)"},
                  {"speed", 45, 20, 120, "degrees a second"},
                  {"arms", 3, 2, 4, "blades"}},
      .compose = composeSpinner,
  });
  addSwingingLoopers(out);
}

}  // namespace content::pieces
