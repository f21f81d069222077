// The swinging family's pieces driven by the tweening service and the per-frame sliders: the
// ping-pong platform, the roller bed, the punching ram, the swinging jars and the lift.
#include <cmath>

#include "content/track/piece_families.h"
#include "content/track/piece_voice.h"
#include "content/track/pieces_swinging.h"
#include "engine/physics2d/physics2d.h"
#include "engine/scene/object.h"
#include "game/track/sine_movers.h"
#include "game/track/spinners.h"
#include "game/track/tween_loopers.h"

namespace content::pieces {
namespace {

constexpr float kPlatformTop = 0.35f;   // units of a ground platform above the line
constexpr float kPlatformSlope = 1.0f;  // units of its ramps on and off

/// A platform on the line with ramps at both ends, its origin at the middle of its foot: a
/// kinematic body for its mover, with its deck drawn and chevrons along the way it goes.
eng::Object& platform(eng::Object& root, std::string name, float length, float x, const Palette& p,
                      vec2 arrowFrom, vec2 arrowTo) {
  eng::Object& o = root.addChild(std::move(name));
  o.setLocalPosition({x, 0, 0});
  o.add<eng::Rigidbody2D>(eng::Rigidbody2D::Def{.type = eng::BodyType::Kinematic, .continuous = true});
  auto& outline = o.add<eng::PolygonCollider2D>();
  const float h = length / 2, s = kPlatformSlope;
  outline.points = {{-h - s, 0}, {h + s, 0}, {h, kPlatformTop}, {-h, kPlatformTop}};
  outline.material.friction = 1;
  o.tag = "Ground";
  drawn(o, "Deck", [&](MeshKit& kit) {
    const float d = kSwingDepth / 2;
    kit.box({0, kPlatformTop * 0.3f, 0}, {length, kPlatformTop * 0.6f, kSwingDepth * 0.95f}, p.moving);
    deck(kit, {0, kPlatformTop * 0.8f, 0}, {length, kPlatformTop * 0.4f, kSwingDepth}, p);
    for (float side : {-1.0f, 1.0f}) {
      const float a = side * (h + s), b = side * h;
      kit.quad({a, 0.01f, -d}, {b, kPlatformTop, -d}, {b, kPlatformTop, d}, {a, 0.01f, d}, p.deck2,
               {0, 1, 0});
      kit.triangle({a, 0.01f, -d}, {b, kPlatformTop, -d}, {b, 0.01f, -d}, p.movingDark, {0, 0, -1});
    }
    chevrons(kit, {arrowFrom.x, arrowFrom.y, -d - 0.03f}, {arrowTo.x, arrowTo.y, -d - 0.03f}, 0.32f,
             p.movingDark, 3);
  });
  return o;
}

void composePingpong(eng::Object& root, const PieceArgs& args, const WorldLook& look) {
  const Palette p = Palette::of(look);
  const float length = args["length"], travel = args["travel"];
  const float x = kPlatformSlope + length / 2;
  // Rails on the ground along the whole run, so the way it slides is plain before it moves.
  drawn(root, "Rails", [&](MeshKit& kit) {
    for (float z : {-0.7f, 0.7f})
      kit.box({x + travel / 2, 0.02f, z}, {length + 2 * kPlatformSlope + travel, 0.04f, 0.12f}, p.metalDark);
  });
  eng::Object& deckObject = platform(root, "Platform", length, x, p, {-length / 4, kPlatformTop * 0.5f},
                                     {length / 4, kPlatformTop * 0.5f});
  auto& slide = deckObject.add<pingPongMove>();
  slide.speed = args["speed"];
  slide.endPos = {travel, args["rise"], 0};
}

constexpr float kRollerRadius = 0.5f;  // units
constexpr float kRollerPitch = 1.05f;  // units from one roller's axle to the next
constexpr float kRollerAxle = 0.05f;   // units of the axles above the line
constexpr float kRollerFoot = 1.0f;    // units of the ramps on and off the bed
constexpr float kDriveTurn = 6;        // s per turn of the drive wheel, as slow as the rollers

void composeRollers(eng::Object& root, const PieceArgs& args, const WorldLook& look) {
  const Palette p = Palette::of(look);
  const int count = static_cast<int>(std::lround(args["count"]));
  const bool against = args["against"] > 0.5f;
  const float top = kRollerAxle + kRollerRadius, first = kRollerFoot + kRollerRadius * 0.6f;
  const float last = first + kRollerPitch * static_cast<float>(count - 1);
  footRamp(root, 0, kRollerFoot, top, p);
  footRamp(root, last + first, last + first - kRollerFoot, top, p);
  drawn(root, "Bed", [&](MeshKit& kit) {
    kit.box({(first + last) / 2, 0.04f, kSwingDepth / 2 + 0.1f}, {last - first + 1.2f, 0.5f, 0.15f},
            p.frameDark);
    kit.box({(first + last) / 2, 0.04f, -kSwingDepth / 2 - 0.1f}, {last - first + 1.2f, 0.25f, 0.15f},
            p.frame);
  });
  // The drive wheel behind the bed: it turns the way the rollers do, so the motor shows.
  eng::Object& drive = root.addChild("Drive");
  drive.setLocalPosition({last + 0.2f, 0.6f, kSwingDepth / 2 + 0.35f});
  auto& driveTurn = drive.add<Rotateobj>();
  driveTurn.Isrotate = true;
  driveTurn.Axisname = "z";
  driveTurn.Value = against ? 1 : -1;
  driveTurn.Timetofinish = kDriveTurn;
  drawn(drive, "Wheel", [&](MeshKit& kit) {
    drum(kit, {0, 0, 0}, 0.45f, -0.1f, 0.1f, p.metalDark, p.metal, 10);
    kit.box({0, 0, -0.12f}, {0.8f, 0.12f, 0.03f}, p.moving);
    kit.box({0, 0, -0.12f}, {0.12f, 0.8f, 0.03f}, p.moving);
  });
  for (int i = 0; i < count; ++i) {
    eng::Object& roller = root.addChild("Roller");
    roller.setLocalPosition({first + kRollerPitch * static_cast<float>(i), kRollerAxle, 0});
    roller.add<eng::Rigidbody2D>(eng::Rigidbody2D::Def{.type = eng::BodyType::Kinematic, .continuous = true});
    auto& circle = roller.add<eng::CircleCollider2D>();
    circle.radius = kRollerRadius;
    circle.material.friction = 1;
    roller.tag = "Ground";
    auto& turn = roller.add<RotateTyre>();
    // Turning clockwise as the rider sees it, the tops carry the bike on toward the finish.
    turn.backward = !against;
    turn.forward = against;
    drawn(roller, "Drum", [&](MeshKit& kit) {
      drum(kit, {0, 0, 0}, kRollerRadius, -kSwingDepth / 2, kSwingDepth / 2, p.metal, p.metalDark, 14);
      // A bar of the moving colour across each face, so the turning shows.
      kit.box({0, 0, -kSwingDepth / 2 - 0.02f}, {kRollerRadius * 1.8f, 0.16f, 0.03f}, p.moving);
    });
  }
}

constexpr float kRamOut = 3;    // units the ram's head punches down (the component's local z)
constexpr float kRamIn = 0.5f;  // units the head withdraws up into the housing
constexpr vec3 kHeadSize{1.6f, 0.6f, 1.2f};
constexpr vec3 kHousingSize{2.2f, 1.3f, 1.6f};
constexpr float kDoorLength = 1.05f;  // units, each of the two doors under the housing

/// The turn that makes a child's own z point up the screen: the ram's component moves along
/// local z, and the doors turn about local y, which this makes the axis toward the viewer.
eng::quat zUp() { return eng::euler(-90, 0, 0); }
/// Undoes zUp() for the parts under it that carry 2D bodies, which must stay in the plane.
eng::quat zUpUndone() { return eng::euler(90, 0, 0); }

void composeRam(eng::Object& root, const PieceArgs& args, const WorldLook& look) {
  const Palette p = Palette::of(look);
  const float x = kHousingSize.x / 2 + 0.4f;
  // The housing's underside, where the doors hang: the head out stops with its edge at the rider.
  const float mouth = kHeadHeight + kHeadSize.y / 2 + kRamOut;
  gantry(root, x, mouth + kHousingSize.y, p);

  eng::Object& housing = root.addChild("Housing");
  housing.setLocalPosition({x, mouth + kHousingSize.y / 2, 0});
  auto& housingBox = housing.add<eng::BoxCollider2D>();
  housingBox.size = {kHousingSize.x, kHousingSize.y};
  drawn(housing, "Mesh", [&](MeshKit& kit) {
    kit.box({0, 0, 0}, kHousingSize, p.metalDark);
    stripedBox(kit, {0, -kHousingSize.y / 2 + 0.15f, -kHousingSize.z / 2 - 0.02f},
               {kHousingSize.x, 0.3f, 0.04f}, p.danger, p.dangerDark, 0.2f);
  });
  // A warning light turning on top of the housing, behind the riding plane.
  eng::Object& beacon = housing.addChild("Beacon");
  beacon.setLocalPosition({0, kHousingSize.y / 2 + 0.15f, 0.4f});
  beacon.add<objectRotation>().Y_axsis = 6;
  drawn(beacon, "Lamp", [&](MeshKit& kit) {
    kit.box({0, 0, 0}, {0.3f, 0.3f, 0.3f}, p.danger);
    kit.box({0.12f, 0, 0}, {0.1f, 0.26f, 0.34f}, p.moving);
  });

  eng::Object& ram = root.addChild("Punch");
  ram.setLocalPosition({x, mouth, 0});
  ram.setLocalRotation(zUp());
  auto& punch = ram.add<punchobj>();
  punch.Timetofinish = args["hold"];
  // It punches out as the level starts, and again after each time it is drawn back in.
  auto& voice = ram.add<PieceVoice>();
  voice.clip = sound("ram_punch");
  voice.beat = 2 * punch.Timetofinish;
  voice.earshot = kEarshot;

  eng::Object& head = ram.addChild("Head");
  head.setLocalPosition({0, 0, kRamIn});
  head.setLocalRotation(zUpUndone());
  head.add<eng::Rigidbody2D>(eng::Rigidbody2D::Def{.type = eng::BodyType::Kinematic, .continuous = true});
  auto& headBox = head.add<eng::BoxCollider2D>();
  headBox.size = {kHeadSize.x, kHeadSize.y};
  drawn(head, "Mesh", [&](MeshKit& kit) {
    stripedBox(kit, {0, 0, 0}, kHeadSize, p.danger, p.dangerDark, 0.22f);
    kit.box({0, kHeadSize.y / 2 + kRamOut / 2, 0}, {0.35f, kRamOut, 0.35f}, p.metal);
  });
  punch.punchobjnew = &head;

  for (float side : {-1.0f, 1.0f}) {
    eng::Object& door = ram.addChild(side < 0 ? "Door1" : "Door2");
    door.setLocalPosition({side * kHousingSize.x / 2, 0, 0});
    eng::Object& flap = door.addChild("Flap");
    flap.setLocalRotation(zUpUndone());
    flap.add<eng::Rigidbody2D>(eng::Rigidbody2D::Def{.type = eng::BodyType::Kinematic, .continuous = true});
    auto& flapBox = flap.add<eng::BoxCollider2D>();
    flapBox.size = {kDoorLength, 0.12f};
    flapBox.offset = {-side * kDoorLength / 2, 0};
    drawn(flap, "Mesh", [&](MeshKit& kit) {
      kit.box({-side * kDoorLength / 2, 0, 0}, {kDoorLength, 0.12f, kHousingSize.z * 0.9f}, p.moving);
    });
    (side < 0 ? punch.Door1 : punch.Door2) = &door;
  }
}

constexpr vec3 kJarSize{0.8f, 0.9f, 0.8f};
constexpr float kJarSwing = 80;  // degrees either side, as the jar's component swings
constexpr float kRopeWidth = 0.08f;

void composeJars(eng::Object& root, const PieceArgs& args, const WorldLook& look) {
  const Palette p = Palette::of(look);
  const int count = static_cast<int>(std::lround(args["count"]));
  const float rope = args["rope"];
  const float pivotY = kHeadHeight + kJarSize.y + rope;
  const float spacing = rope + 1.6f;
  for (int i = 0; i < count; ++i) {
    const float x = rope + 0.6f + spacing * static_cast<float>(i);
    gantry(root, x, pivotY, p);
    eng::Object& jar = root.addChild("Jar");
    jar.setLocalPosition({x, pivotY, 0});
    // Every other jar starts at the far end of its swing, so that neighbours swing in turn.
    jar.setLocalRotation(eng::euler(0, 0, i % 2 ? -kJarSwing : kJarSwing));
    jar.add<eng::Rigidbody2D>(eng::Rigidbody2D::Def{.type = eng::BodyType::Kinematic, .continuous = true});
    auto& swing = jar.add<RopeJarAnimScript>();
    swing.time = args["time"];
    swing.axis = "z";
    auto& ropeBox = jar.add<eng::BoxCollider2D>();
    ropeBox.size = {kRopeWidth, rope};
    ropeBox.offset = {0, -rope / 2};
    drawn(jar, "Rope", [&](MeshKit& kit) {
      kit.box({0, -rope / 2, 0}, {kRopeWidth, rope, kRopeWidth}, p.frameDark);
    });
    eng::Object& pot = jar.addChild("Pot");
    auto& potBox = pot.add<eng::BoxCollider2D>();
    potBox.size = {kJarSize.x, kJarSize.y};
    potBox.offset = {0, -rope - kJarSize.y / 2};
    drawn(pot, "Mesh", [&](MeshKit& kit) {
      stripedBox(kit, {0, -rope - kJarSize.y / 2, 0}, kJarSize, p.danger, p.dangerDark, 0.2f);
      kit.box({0, -rope - 0.05f, 0}, {kJarSize.x * 0.55f, 0.12f, kJarSize.z * 0.6f}, p.frameDark);
    });
  }
}

constexpr float kLiftSignBob = 0.25f;  // units the lift's sign bobs, to draw the eye to it

void composeLifter(eng::Object& root, const PieceArgs& args, const WorldLook& look) {
  const Palette p = Palette::of(look);
  const float length = args["length"], height = args["height"];
  const float x = kPlatformSlope + length / 2;
  drawn(root, "Guides", [&](MeshKit& kit) {
    for (float side : {-1.0f, 1.0f})
      kit.box({x + side * (length / 2 - 0.3f), (height + kPlatformTop + 0.4f) / 2, kSwingDepth / 2 + 0.15f},
              {0.22f, height + kPlatformTop + 0.4f, 0.22f}, p.frame);
  });
  eng::Object& lift = platform(root, "Lift", length, x, p, {0, 0.1f}, {0, kPlatformTop + 0.1f});
  auto& legs = lift.add<movingObjects>();
  legs.yValue1 = height;
  legs.yValue2 = 0;
  legs.stopDelay = args["hold"];
  legs.speed = args["time"];
  // A sign on the back guide that bobs, with chevrons up: this floor lifts.
  eng::Object& sign = root.addChild("Sign");
  sign.setLocalPosition({x, height + kPlatformTop + 0.9f, kSwingDepth / 2 + 0.3f});
  auto& bob = sign.add<Ping>();
  bob.Value = height + kPlatformTop + 0.9f + kLiftSignBob;
  bob.Timetofinish = 0.6f;
  drawn(sign, "Board", [&](MeshKit& kit) {
    kit.box({0, 0, 0.05f}, {0.9f, 0.9f, 0.08f}, p.frameDark);
    chevrons(kit, {0, -0.25f, -0.02f}, {0, 0.25f, -0.02f}, 0.4f, p.moving, 2);
  });
}

constexpr float kBoomPivot = 2.7f;   // units above the line: over the rider's head
constexpr float kBoomRaised = 75;    // degrees, where it waits
constexpr float kBoomLowered = -18;  // degrees: it comes down across the rider's head
constexpr float kBoomWidth = 0.3f;

void composeBoom(eng::Object& root, const PieceArgs& args, const WorldLook& look) {
  const Palette p = Palette::of(look);
  const float length = args["length"];
  constexpr float x = 0.5f, postZ = 1.6f;
  drawn(root, "Post", [&](MeshKit& kit) {
    kit.box({x, (kBoomPivot + 0.3f) / 2, postZ}, {0.3f, kBoomPivot + 0.3f, 0.3f}, p.frame);
    drum(kit, {x, kBoomPivot, 0}, 0.1f, 0.2f, postZ, p.metal, p.metalDark, 8);
  });
  eng::Object& arm = root.addChild("Arm");
  arm.setLocalPosition({x, kBoomPivot, 0});
  arm.setLocalRotation(eng::euler(0, 0, kBoomRaised));
  arm.add<eng::Rigidbody2D>(eng::Rigidbody2D::Def{.type = eng::BodyType::Kinematic, .continuous = true});
  auto& box = arm.add<eng::BoxCollider2D>();
  box.size = {length, kBoomWidth};
  box.offset = {length / 2, 0};
  auto& rock = arm.add<AnimObject>();
  rock._animationType = AnimObject::rotation;
  rock.direction = AnimObject::z;
  rock._easeType = AnimObject::easeInOutSine;
  rock.Value = kBoomLowered;
  rock._time = args["time"];
  // The knock of the arm on its rest each time it comes down.
  auto& voice = arm.add<PieceVoice>();
  voice.clip = sound("boom_clank");
  voice.beat = 2 * rock._time;
  voice.phase = rock._delay + rock._time;
  voice.earshot = kEarshot;
  drawn(arm, "Mesh", [&](MeshKit& kit) {
    stripedBox(kit, {length / 2, 0, 0}, {length, kBoomWidth, 0.25f}, p.danger, p.dangerDark, 0.3f);
    drum(kit, {0, 0, 0}, 0.22f, -0.2f, 0.2f, p.moving, p.movingDark, 10);
    // The counterweight rides on the axle behind the riding plane.
    kit.box({-0.45f, 0, 0.9f}, {0.6f, 0.45f, 0.4f}, p.metalDark);
  });
}

}  // namespace

void addSwingingLoopers(std::vector<PieceSpec>& out) {
  out.push_back({
      .command = "pingpong",
      .templateName = "Pingpong",
      .summary = "a low platform with ramps that slides to and fro along the line, and up and down "
                 "if it rises, carrying the bike",
      .fit = PieceSpec::OnLine,
      .options = {aheadOption(),
                  {"length", 6, 3, 10, "units of the platform's flat top"},
                  {"travel", 4, 0, 8, "units that it slides along the line"},
                  {"rise", 0, 0, 2, "units that it rises as it slides"},
                  {"speed", 0.8f, 0.3f, 2,
                   "radians of its slide a second (a round trip takes 2 pi / speed s)"}},
      .compose = composePingpong,
  });
  out.push_back({
      .command = "rollers",
      .templateName = "Rollers",
      .summary = "a bed of turning rollers to ride across, helping the bike on or holding it back",
      .fit = PieceSpec::OnLine,
      .options = {aheadOption(),
                  {"count", 4, 2, 10, "rollers"},
                  {"against", 0, 0, 1, "1 turns them against the rider"}},
      .compose = composeRollers,
  });
  out.push_back({
      .command = "ram",
      .templateName = "Ram",
      .summary = "a striped ram that punches down out of its housing to the rider's head, and "
                 "withdraws; ride under while its doors are shut",
      .fit = PieceSpec::OnLine,
      .options = {aheadOption(), {"hold", 1.2f, 0.6f, 3, "s that it stays out, and then in"}},
      .compose = composeRam,
  });
  out.push_back({
      .command = "jars",
      .templateName = "Jars",
      .summary = "striped jars on ropes swinging across the line at the rider's head, neighbours "
                 "in turn",
      .fit = PieceSpec::OnLine,
      .options = {aheadOption(),
                  {"count", 2, 1, 4, "jars"},
                  {"rope", 2.6f, 1.5f, 4, "units of each rope"},
                  {"time", 1.6f, 0.8f, 3, "s of each swing from side to side"}},
      .compose = composeJars,
  });
  out.push_back({
      .command = "lifter",
      .templateName = "Lifter",
      .summary = "a platform that rises, holds, lowers and holds again; ride over it low or be "
                 "lifted",
      .fit = PieceSpec::OnLine,
      .options = {aheadOption(),
                  {"length", 4, 3, 8, "units of the platform's flat top"},
                  {"height", 2, 0.5f, 4, "units that it rises"},
                  {"hold", 1.5f, 0.3f, 4, "s that it waits at each end"},
                  {"time", 1.2f, 0.5f, 3, "s of each rise or fall"}},
      .compose = composeLifter,
  });
  out.push_back({
      .command = "boom",
      .templateName = "Boom",
      .summary = "a striped barrier arm that lowers across the line to the rider's head and lifts "
                 "again; ride under while it is up",
      .fit = PieceSpec::OnLine,
      .options = {aheadOption(),
                  {"length", 4.5f, 3, 6, "units of the arm"},
                  {"time", 1.4f, 0.6f, 3, "s of each lowering or lifting"}},
      .compose = composeBoom,
  });
}

}  // namespace content::pieces
