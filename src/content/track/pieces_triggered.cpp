// The pieces that a relay or a touch sets moving: a cart pushed along its rail, decks that rise,
// hop, turn or glide into a gap, blocks that drop, a log let go into a ditch, and steps that shift.
#include <algorithm>
#include <cmath>
#include <string>

#include "content/track/piece_families.h"
#include "content/track/piece_kit.h"
#include "content/track/piece_voice.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "engine/tween/tween_path.h"
#include "game/names/object_names.h"
#include "game/track/contact_movers.h"
#include "game/track/relay_triggers.h"
#include "game/track/triggered_movers.h"

namespace content::pieces {
namespace {

constexpr float kRadToDeg = 57.2957795f;
constexpr float kDepth = 2.4f;        // units across the track of a piece's decks
constexpr float kSpeedCap = 17;       // units/s: the bike's; relays stand where it needs them
constexpr float kRelayMargin = 4;     // units more, so that a piece is still when the bike arrives
constexpr float kClearance = 0.05f;   // units between a gap filler and each lip
constexpr float kThickness = 0.5f;    // units of a gap filler's deck, top to bottom
constexpr float kPlankDepth = 0.18f;  // units of the planks on top of a moving deck
constexpr float kParkDepth = 3;       // units below the line where a gap filler waits
constexpr float kArrowSize = 0.22f;   // units of a chevron on a moving part's face
constexpr float kArrowPitch = 1.1f;   // units between them

/// Where the bike's front wheel must meet a relay so that a piece taking `seconds` is in place
/// before a bike at the speed cap reaches it: units before the piece.
float relayLead(float seconds) { return kSpeedCap * seconds + kRelayMargin; }

/// A kinematic body that the tweens and glides move by its pose; swept, as it meets the bike.
eng::Rigidbody2D& moverBody(eng::Object& o) {
  return o.add<eng::Rigidbody2D>(eng::Rigidbody2D::Def{.type = eng::BodyType::Kinematic, .continuous = true});
}

/// The 3D strip of an outline's top for the fallen rider: the points from left to right, across the
/// track.
void riderStrip(eng::Object& o, const std::vector<vec2>& top) {
  auto& mesh = o.add<eng::MeshCollider3D>();
  for (const vec2& q : top) {
    mesh.vertices.push_back({q.x, q.y, -kDepth / 2});
    mesh.vertices.push_back({q.x, q.y, kDepth / 2});
  }
  for (std::uint32_t i = 0; i + 1 < top.size(); ++i) {
    const std::uint32_t a = 2 * i, b = a + 1, c = a + 2, d = a + 3;
    mesh.indices.insert(mesh.indices.end(), {a, c, b, b, c, d});
  }
}

/// Chevrons along a moving part's front face from x0 to x1 at height y, pointing `way`.
void arrows(MeshKit& kit, float x0, float x1, float y, vec2 way, vec4 colour) {
  const float z = -kDepth * 0.48f - 0.01f;
  const int count = std::max(1, static_cast<int>((x1 - x0) / kArrowPitch));
  const float pitch = (x1 - x0) / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    const float x = x0 + pitch * (static_cast<float>(i) + 0.5f);
    chevrons(kit, {x - way.x * 0.05f, y - way.y * 0.05f, z}, {x + way.x * 0.05f, y + way.y * 0.05f, z},
             kArrowSize, colour, 1);
  }
}

/// A deck that will move, `size` long and deep, its top along y = 0 of its object: planks to ride
/// on over a body in the accent colour with chevrons the way it will go.
void movingDeck(MeshKit& kit, float length, float depth, vec2 way, const Palette& p) {
  const float body = depth - kPlankDepth;
  kit.box({0, -kPlankDepth - body / 2, 0}, {length, body, kDepth * 0.96f}, p.moving);
  deck(kit, {0, -kPlankDepth / 2, 0}, {length, kPlankDepth, kDepth}, p);
  arrows(kit, -length / 2, length / 2, -kPlankDepth - body / 2, way, p.deckEdge);
}

/// A moving deck's body: kinematic, solid where it is drawn, its top along y = 0.
void movingSlab(eng::Object& o, float length, float depth, vec2 way, const Palette& p) {
  moverBody(o);
  solid(o, {length, depth}, {0, -depth / 2});
  drawn(o, "Deck", [&](MeshKit& kit) { movingDeck(kit, length, depth, way, p); });
}

/// Where a gap filler lies in place: from the near lip (0, 0) to the far lip (width, rise).
struct Span {
  vec2 centre;   // of the deck's top edge
  float angle;   // degrees
  float length;  // units, less the clearance at each lip

  static Span of(const PieceArgs& args) {
    const float w = args["width"], rise = args["rise"];
    return {{w / 2, rise / 2}, std::atan2(rise, w) * kRadToDeg, std::hypot(w, rise) - 2 * kClearance};
  }
};

void place(eng::Object& o, vec2 at, float degrees = 0) {
  o.setLocalPosition({at.x, at.y, 0}, eng::Move::Jump);
  o.setLocalRotation(eng::euler(0, 0, degrees), eng::Move::Jump);
}

PieceVoice& voiceOf(eng::Object& o, const char* clip, eng::ParticleSystem& puff, float delay = 0) {
  auto& voice = o.add<PieceVoice>();
  voice.clip = sound(clip);
  voice.burst = &puff;
  voice.delay = delay;
  return voice;
}

// The cart: a wedge on a short rail. The relay sets it off ahead of the bike; pushed along the
// rail up to its speed, it is caught by the bike at the cap, which rides up its back and leaves
// its lip as from a ramp that moves.
constexpr float kCartAt = 9;           // units from the relay to the cart's back
constexpr float kCartLength = 3;       // units
constexpr float kCartBack = 0.03f;     // units of the cart's back edge above the rail
constexpr float kCartLip = 1.1f;       // units of its front lip above the rail
constexpr float kCartWheel = 0.16f;    // units: the wheels' radius, at its sides
constexpr float kBufferLength = 0.4f;  // units of the stop at the rail's end
constexpr float kBufferHeight = 0.5f;  // units above the rail
constexpr float kCartMass = 150;       // kg: heavy enough that the bike does not shove it off
constexpr float kCartPush = 24;        // units/s^2 of push, against the rail's grip of 14
constexpr float kRailHeight = 0.25f;   // units above the line
constexpr float kRailLength = 14;      // units
constexpr float kRailSlope = 0.8f;     // units of each chamfer on and off the rail

void composeCart(eng::Object& root, const PieceArgs& args, const WorldLook& look) {
  const Palette p = Palette::of(look);
  const float x0 = kCartAt - 1, x1 = x0 + kRailLength;

  eng::Object& rail = root.addChild(std::string(names::kPushTrack));
  auto& bed = rail.add<eng::PolygonCollider2D>();
  bed.points = {{x0, 0}, {x1, 0}, {x1 - kRailSlope, kRailHeight}, {x0 + kRailSlope, kRailHeight}};
  bed.material.friction = 1;
  riderStrip(rail, {{x0, 0}, {x0 + kRailSlope, kRailHeight}, {x1 - kRailSlope, kRailHeight}, {x1, 0}});
  drawn(rail, "Rail", [&](MeshKit& kit) {
    for (float x = x0 + 0.5f; x < x1; x += 0.9f)
      kit.box({x, 0.04f, 0}, {0.22f, 0.08f, kDepth}, p.frameDark);  // sleepers
    for (float z : {-0.9f, 0.9f}) {
      kit.beam({x0, 0.01f, z}, {x0 + kRailSlope, kRailHeight - 0.04f, z}, 0.12f, 0.08f, p.metal);
      kit.beam({x0 + kRailSlope, kRailHeight - 0.04f, z}, {x1 - kRailSlope, kRailHeight - 0.04f, z}, 0.12f,
               0.08f, p.metal);
      kit.beam({x1 - kRailSlope, kRailHeight - 0.04f, z}, {x1, 0.01f, z}, 0.12f, 0.08f, p.metal);
    }
    // The planks between the rails, which the bike rides over when the cart has gone.
    kit.quad({x0, 0.005f, -0.8f}, {x0 + kRailSlope, kRailHeight, -0.8f}, {x0 + kRailSlope, kRailHeight, 0.8f},
             {x0, 0.005f, 0.8f}, p.deck2, {0, 1, 0});
    kit.box({(x0 + x1) / 2, kRailHeight - 0.03f, 0}, {kRailLength - 2 * kRailSlope, 0.06f, 1.6f}, p.deck);
    kit.quad({x1 - kRailSlope, kRailHeight, -0.8f}, {x1, 0.005f, -0.8f}, {x1, 0.005f, 0.8f},
             {x1 - kRailSlope, kRailHeight, 0.8f}, p.deck2, {0, 1, 0});
  });

  // The buffer at the rail's end stops the cart, which then stands there as a fixed ramp.
  eng::Object& buffer = root.addChild("Buffer");
  solid(buffer, {kBufferLength, kBufferHeight},
        {x1 - kRailSlope - kBufferLength / 2, kRailHeight + kBufferHeight / 2});
  drawn(buffer, "Stop", [&](MeshKit& kit) {
    stripedBox(kit, {x1 - kRailSlope - kBufferLength / 2, kRailHeight + kBufferHeight / 2, 0},
               {kBufferLength, kBufferHeight, kDepth * 0.8f}, p.danger, p.dangerDark, 0.15f);
  });

  eng::Object& cart = root.addChild("Cart");
  place(cart, {kCartAt, kRailHeight});
  auto& body = cart.add<eng::Rigidbody2D>(
      eng::Rigidbody2D::Def{.mass = kCartMass, .angularDrag = 2, .continuous = true});
  body.freezeRotation(true);
  auto& shape = cart.add<eng::PolygonCollider2D>();
  // The back runs down to the rail, so that a wheel rides up it rather than striking a step.
  shape.points = {{0, 0}, {kCartLength, 0}, {kCartLength, kCartLip}, {0, kCartBack}};
  shape.material.friction = 1;
  riderStrip(cart, {{0, kCartBack}, {kCartLength, kCartLip}});
  cart.tag = std::string(names::kTagGround);
  auto& push = cart.add<Movefwd>();
  push.Speedmove = kCartPush;
  push.Maxspeed = args["speed"];
  drawn(cart, "Body", [&](MeshKit& kit) {
    const float d = kDepth / 2;
    for (float x : {0.45f, kCartLength - 0.45f})
      for (float z : {-d - 0.08f, d + 0.02f})
        drum(kit, {x, kCartWheel, 0}, kCartWheel, z, z + 0.06f, p.metalDark, p.metal, 10);
    // The wedge: its sides in the accent colour, its slope in planks with a bright lip.
    for (float z : {-d, d})
      kit.quad({0, 0, z}, {kCartLength, 0, z}, {kCartLength, kCartLip, z}, {0, kCartBack, z}, p.moving,
               {0, 0, z < 0 ? -1.0f : 1.0f});
    kit.quad({0, kCartBack, -d}, {kCartLength, kCartLip, -d}, {kCartLength, kCartLip, d}, {0, kCartBack, d},
             p.deck, {0, 1, 0});
    kit.quad({kCartLength, 0, -d}, {kCartLength, 0, d}, {kCartLength, kCartLip, d},
             {kCartLength, kCartLip, -d}, p.movingDark, {1, 0, 0});
    kit.box({kCartLength - 0.1f, kCartLip - 0.03f, -d + 0.05f}, {0.2f, 0.06f, 0.1f}, p.deckEdge);
    chevrons(kit, {0.9f, 0.22f, -d - 0.01f}, {kCartLength - 0.5f, 0.22f, -d - 0.01f}, 0.26f, p.deckEdge, 3);
  });
  voiceOf(cart, "cart_roll", burst(cart, {0.4f, 0.1f, -0.6f}, look.top, 16, 2.5f));
  relay(root, {0, 0}, cart);
}

// The slider: a deck waiting down in the gap rises into it, `delay` s after the relay.
constexpr float kSlideTime = 0.6f;  // s of the rise

void composeSlider(eng::Object& root, const PieceArgs& args, const WorldLook& look) {
  const Palette p = Palette::of(look);
  const Span span = Span::of(args);
  eng::Object& slab = root.addChild("Slider");
  place(slab, span.centre - vec2(0, kParkDepth), span.angle);
  movingSlab(slab, span.length, kThickness, {0, 1}, p);
  auto& move = slab.add<Simplemove>();
  move.Axisname = "y";
  move.Valuetomove = span.centre.y;
  move.timetofinish = kSlideTime;
  move.delayvalue = args["delay"];
  voiceOf(slab, "deck_rumble", burst(slab, {0, -kThickness, -0.6f}, look.top, 18, 2.5f), args["delay"]);
  relay(root, {-relayLead(kSlideTime), 0}, slab);
}

// The hopper: a block waiting down in the gap hops up and travels into it; or, on its path,
// swings up from the far side.
constexpr float kHopHeight = 1.2f;  // units

void composeHopper(eng::Object& root, const PieceArgs& args, const WorldLook& look) {
  const Palette p = Palette::of(look);
  const Span span = Span::of(args);
  const bool onPath = args["path"] > 0.5f;
  eng::Object& goal = root.addChild("Hop goal");
  place(goal, span.centre, span.angle);
  eng::Object& block = root.addChild("Hopper");
  place(block, span.centre - vec2(0, kParkDepth + kHopHeight), span.angle);
  movingSlab(block, span.length, kThickness, {0, 1}, p);
  auto& hop = block.add<Moveinpath>();
  hop.Ismove = !onPath;
  hop.Pointmove = &goal;
  hop.Heightvalue = kHopHeight;
  hop.Timetofinish = args["time"];
  hop.Movepos.resize(static_cast<size_t>(args["count"]));
  if (onPath) {
    // Each hopper's path bears its own name: the tweens find paths by name, level-wide.
    static int paths = 0;
    hop.Pathstring = "hopper path " + std::to_string(++paths);
    const float w = args["width"];
    root.addChild("Hop path")
        .add<eng::TweenPath>(hop.Pathstring,
                             std::vector<vec3>{{span.centre.x + 0.3f * w, span.centre.y - 2.2f, 0},
                                               {span.centre.x + 0.12f * w, span.centre.y - 0.5f, 0},
                                               {span.centre.x, span.centre.y, 0}});
  }
  voiceOf(block, "deck_rumble", burst(block, {0, -kThickness, -0.6f}, look.top, 18, 3));
  relay(root, {-relayLead(Moveinpath::kHopTime + args["time"]), 0}, block);
}

// The turner: a drawbridge leaf standing up at the near lip, lowered across the gap by the relay.
constexpr float kRaised = 80;  // degrees of the leaf as it waits

void composeTurner(eng::Object& root, const PieceArgs& args, const WorldLook& look) {
  const Palette p = Palette::of(look);
  const Span span = Span::of(args);
  const float length = span.length + kClearance;  // from the hinge on the near lip
  eng::Object& leaf = root.addChild("Turner");
  place(leaf, {0, 0}, kRaised);
  moverBody(leaf);
  solid(leaf, {length, kThickness}, {length / 2, -kThickness / 2});
  drawn(leaf, "Leaf", [&](MeshKit& kit) {
    kit.box({length / 2, -kPlankDepth - (kThickness - kPlankDepth) / 2, 0},
            {length, kThickness - kPlankDepth, kDepth * 0.96f}, p.moving);
    deck(kit, {length / 2, -kPlankDepth / 2, 0}, {length, kPlankDepth, kDepth}, p);
    // It swings down, away from the bike: the chevrons point out of its underside.
    arrows(kit, 0.3f, length, -kPlankDepth - (kThickness - kPlankDepth) / 2, {0, -1}, p.deckEdge);
    drum(kit, {0, -kThickness / 2, 0}, kThickness / 2 + 0.04f, -kDepth / 2 - 0.1f, kDepth / 2 + 0.1f, p.metal,
         p.metalDark, 12);
  });
  drawn(root, "Hinge blocks", [&](MeshKit& kit) {
    for (float z : {-kDepth / 2 - 0.25f, kDepth / 2 + 0.25f})
      kit.box({-0.3f, -kThickness / 2 - 0.4f, z}, {0.9f, kThickness + 0.8f, 0.3f}, p.frameDark);
  });
  voiceOf(leaf, "bridge_clank", burst(leaf, {0, 0, -0.8f}, look.top, 14, 2));
  const vec2 at{-relayLead(args["time"]), 0};
  if (args["ease"] > 0) {
    // Told once to turn, easing into its place rather than turning at an even rate.
    auto& turn = leaf.add<ColorPath_Rotate>();
    turn.Toval = span.angle;
    turn.Posi = "z";
    turn.time = args["time"];
    sensor(root, "Turn sensor", at).add<Color_Obj_Trigger>().Refobj = &leaf;
    return;
  }
  auto& turn = leaf.add<Rotatobjectto>();
  turn.Anglevalue = span.angle;
  turn.Axisname = "z";
  turn.Timetofinish = args["time"];
  relay(root, at, leaf);
}

// The drop: a row of blocks across the gap that fall half a second after the bike reaches it.
constexpr float kBlockMass = 30;      // kg each
constexpr float kDropRelayAt = 0.3f;  // units past the near lip: the front wheel on the first block

void composeDrop(eng::Object& root, const PieceArgs& args, const WorldLook& look) {
  const Palette p = Palette::of(look);
  const Span span = Span::of(args);
  const int count = static_cast<int>(args["blocks"]);
  const float pitch = span.length / static_cast<float>(count);
  const float size = pitch - 0.03f;
  const vec2 along{std::cos(span.angle / kRadToDeg), std::sin(span.angle / kRadToDeg)};
  const vec2 start = span.centre - along * (span.length / 2);

  eng::Object& row = root.addChild("Blocks");
  row.add<Enablegravity>();
  for (int i = 0; i < count; ++i) {
    eng::Object& block = row.addChild("Block " + std::to_string(i + 1));
    place(block, start + along * (pitch * (static_cast<float>(i) + 0.5f)), span.angle);
    block.add<eng::Rigidbody2D>(
        eng::Rigidbody2D::Def{.type = eng::BodyType::Kinematic, .mass = kBlockMass, .continuous = true});
    solid(block, {size, kThickness}, {0, -kThickness / 2});
    drawn(
        block, "Block",
        [&](MeshKit& kit) {
          // Planks over danger stripes: they will give way under a slow bike.
          const float body = kThickness - kPlankDepth;
          stripedBox(kit, {0, -kPlankDepth - body / 2, 0}, {size, body, kDepth * 0.96f}, p.danger,
                     p.dangerDark, 0.12f);
          deck(kit, {0, -kPlankDepth / 2, 0}, {size, kPlankDepth, kDepth}, p);
          // A crack through each block's planks.
          const float z = -kDepth / 2 - 0.005f;
          const float x = kit.random(-size / 4, size / 4);
          kit.quad({x - 0.03f, -kPlankDepth, z}, {x + 0.03f, -kPlankDepth, z}, {x + 0.09f, -0.02f, z},
                   {x + 0.04f, -0.02f, z}, p.dangerDark, {0, 0, -1});
        },
        static_cast<std::uint32_t>(i + 1));
  }
  voiceOf(row, "blocks_crack",
          burst(row, {span.centre.x, span.centre.y - kThickness, -0.5f}, look.top, 24, 2),
          Enablegravity::kDropDelay);
  relay(root, {kDropRelayAt, 0}, row);
}

// The roller: a log held above a ditch with a floor, let go as the bike comes; it drops in and
// fills the ditch, its top along the line, and turns under the wheels that ride over it.
constexpr float kLogMass = 200;     // kg: the bike rides over it without shoving it
constexpr float kLogPlay = 0.12f;   // units between the log and each wall of its ditch
constexpr float kWall = 0.06f;      // units of the ditch's walls
constexpr float kHoldClear = 1.4f;  // units between the held log's bottom and the line
constexpr float kLogFall = 1;       // s from the let-go to the log at rest
constexpr float kLogThud = 0.6f;    // s from the let-go to the log's landing

void composeRoller(eng::Object& root, const PieceArgs& args, const WorldLook& look) {
  const Palette p = Palette::of(look);
  const float w = args["width"], rise = args["rise"];
  const float r = w / 2 - kWall - kLogPlay;
  const float floorY = std::min(0.0f, rise) - 2 * r;
  const float d = kDepth / 2;

  // The ditch: a floor and two walls, so that the log comes to rest with its top on the line.
  struct Part {
    vec2 centre, size;
    vec4 colour;
  };
  const Part parts[] = {
      {{w / 2, floorY - 0.2f}, {w, 0.4f}, p.frameDark},
      {{kWall / 2, floorY / 2}, {kWall, -floorY}, p.frame},
      {{w - kWall / 2, (floorY + rise) / 2}, {kWall, rise - floorY}, p.frame},
  };
  eng::Object& ditch = root.addChild("Ditch");
  for (const Part& part : parts) {
    auto& box = ditch.add<eng::BoxCollider2D>();
    box.size = part.size;
    box.offset = part.centre;
    box.material.friction = 1;
  }
  drawn(ditch, "Ditch", [&](MeshKit& kit) {
    for (const Part& part : parts) kit.box({part.centre, 0}, {part.size, kDepth}, part.colour);
  });

  eng::Object& log = root.addChild("Roller");
  place(log, {w / 2, std::max(0.0f, rise) + kHoldClear + r});
  log.add<eng::Rigidbody2D>(eng::Rigidbody2D::Def{.mass = kLogMass, .angularDrag = 3, .continuous = true});
  auto& round = log.add<eng::CircleCollider2D>();
  round.radius = r;
  round.material.friction = 1;
  auto& round3 = log.add<eng::CapsuleCollider3D>();
  round3.radius = r;
  round3.height = kDepth + 2 * r;
  round3.axis = 2;
  log.tag = std::string(names::kTagGround);
  drawn(log, "Log", [&](MeshKit& kit) {
    drum(kit, {0, 0, 0}, r, -d, d, p.moving, p.deck, 18);
    drum(kit, {0, 0, 0}, r * 0.55f, -d - 0.01f, -d, p.deck2, p.deck2, 18);
    // It will drop: chevrons down its end.
    chevrons(kit, {0, 0.4f * r, -d - 0.02f}, {0, -0.4f * r, -d - 0.02f}, 0.3f * r, p.movingDark, 2);
  });
  // The crane that holds it stands behind the track, clear of the bike.
  const float postX = w + 0.6f, top = std::max(0.0f, rise) + kHoldClear + 2 * r + 0.6f;
  drawn(root, "Crane", [&](MeshKit& kit) {
    kit.box({postX, (top + rise - 1) / 2, d + 0.7f}, {0.3f, top - rise + 1, 0.3f}, p.frame);
    kit.beam({postX, top, d + 0.7f}, {w / 2, top, d + 0.7f}, 0.22f, 0.22f, p.frame);
    kit.beam({w / 2, top, d + 0.7f}, {w / 2, top - 0.5f, 0}, 0.06f, 0.06f, p.metalDark);
  });
  eng::Object& letGo = sensor(root, "Let go", {-relayLead(kLogFall), 0});
  auto& trigger = letGo.add<Color_Obj_Trigger>();
  trigger.isRoller = true;
  trigger.Refobj = &log;
  auto& voice = voiceOf(letGo, "log_thud", burst(root, {w / 2, top - 0.5f, 0}, look.top, 12, 1.5f), kLogThud);
  voice.onWheel = true;
  voice.once = true;
}

// The steps: plates across the gap, stepping up or down to the far lip, that each shift forward
// as the bike first touches them, closing the hole left before the far lip.
void composeSteps(eng::Object& root, const PieceArgs& args, const WorldLook& look) {
  const Palette p = Palette::of(look);
  const float w = args["width"], rise = args["rise"], shift = args["shift"];
  const int count = static_cast<int>(args["plates"]);
  const float pitch = (w - shift - 2 * kClearance) / static_cast<float>(count);
  const float size = pitch - 0.03f;
  for (int i = 0; i < count; ++i) {
    eng::Object& plate = root.addChild("Step " + std::to_string(i + 1));
    const float top = rise * static_cast<float>(i + 1) / static_cast<float>(count + 1);
    place(plate, {kClearance + pitch * (static_cast<float>(i) + 0.5f), top});
    movingSlab(plate, size, kThickness, {1, 0}, p);
    plate.tag = std::string(names::kTagMoveObj);  // the mark of a step that shifts
    auto& step = plate.add<steps>();
    step.objectToMove = &plate;
    step.xPos = shift;
    // A thin volume on the plate's top hears the first wheel on it.
    auto& ear = plate.add<eng::BoxCollider2D>();
    ear.size = {size, 0.2f};
    ear.offset = {0, 0.1f};
    ear.isTrigger = true;
    auto& voice = voiceOf(plate, "step_clack", burst(plate, {size / 2, -0.2f, -0.6f}, look.top, 8, 1.5f));
    voice.onWheel = true;
    voice.once = true;
  }
}

// The glide: a deck waiting tilted down in the gap that swings up into it after the bike passes
// its sensor, and stays there.
constexpr float kGlideTilt = -30;      // degrees of the deck as it waits
constexpr float kGlideSettled = 3.5f;  // the glide covers e^-3.5 of the way, 97 %, in this x rate

void composeGlide(eng::Object& root, const PieceArgs& args, const WorldLook& look) {
  const Palette p = Palette::of(look);
  const Span span = Span::of(args);
  eng::Object& goal = root.addChild("Glide goal");
  place(goal, span.centre, span.angle);
  eng::Object& deck = root.addChild("Glider");
  place(deck, span.centre - vec2(0, kParkDepth), span.angle + kGlideTilt);
  movingSlab(deck, span.length, kThickness, {0, 1}, p);
  const float lead = relayLead(args["delay"] + kGlideSettled / args["rate"]);
  eng::Object* cue = nullptr;
  if (args["stop"] > 0) {
    // The sensor rides on the deck and glides its parent, the deck, for a while only: the deck
    // stops where it has got to, a little short of its place.
    cue = &sensor(deck, "Glide sensor", {0, 0});
    cue->setPosition(root.position() + vec3(-lead, 2, 0), eng::Move::Jump);
    cue->setRotation(root.rotation(), eng::Move::Jump);
    cue->tag = std::string(names::kTagMoveObj);
    auto& glide = cue->add<circleComponent1>();
    glide.targetObj = &goal;
    glide.duration = args["rate"];
    glide.delay = args["delay"];
  } else {
    cue = &sensor(root, "Glide sensor", {-lead, 0});
    auto& glide = cue->add<AngleRotateTrigger>();
    glide.objectToMove = &deck;
    glide.targetObj = &goal;
    glide.duration = args["rate"];
    glide.delay = args["delay"];
  }
  auto& voice =
      voiceOf(*cue, "deck_rumble", burst(deck, {0, -kThickness, -0.6f}, look.top, 18, 2.5f), args["delay"]);
  voice.onWheel = true;
  voice.once = true;
}

}  // namespace

void addTriggeredPieces(std::vector<PieceSpec>& out) {
  out.push_back({
      .command = "cart",
      .templateName = "Cart",
      .summary = "a wedge cart on a 14-unit rail, set off 9 units ahead of the bike; caught at speed it "
                 "throws the bike off its 1.35-unit lip, then stops at the rail's buffer as a fixed ramp; "
                 "needs 40 units of flat ground",
      .fit = PieceSpec::OnLine,
      .options = {aheadOption(), {"speed", 7, 4, 10, "units/s the cart is pushed up to"}},
      .compose = composeCart,
  });
  out.push_back({
      .command = "slider",
      .templateName = "Slider",
      .summary = "a deck waiting below the gap rises into it as the bike comes; with a delay the rider "
                 "must ease off for it; needs 15 units of ground before",
      .fit = PieceSpec::AcrossGap,
      .options = {widthOption(5, 2, 9),
                  riseOption(0, -1, 1),
                  {"delay", 0, 0, 2, "s it waits after the bike passes its relay"}},
      .compose = composeSlider,
  });
  out.push_back({
      .command = "hopper",
      .templateName = "Hopper",
      .summary = "a block waiting below the gap hops up and travels into it (path 1: swings up along a "
                 "curve from the far side); needs 17 units of ground before per second "
                 "of its time, and 7 more",
      .fit = PieceSpec::AcrossGap,
      .options = {widthOption(5, 2, 9),
                  riseOption(0, -1, 1),
                  {"time", 0.6f, 0.3f, 1.5f, "s of its travel after the hop"},
                  {"count", 1, 1, 3, "times its relay can set it off"},
                  {"path", 0, 0, 1, "1: it follows its curved path instead of hopping"}},
      .compose = composeHopper,
  });
  out.push_back({
      .command = "turner",
      .templateName = "Turner",
      .summary = "a drawbridge leaf standing up at the near lip, lowered across the gap as the bike "
                 "comes; needs 17 units of ground before per second of its time, and 4 more",
      .fit = PieceSpec::AcrossGap,
      .options = {widthOption(4, 2, 8),
                  riseOption(0, -1, 1),
                  {"time", 1, 0.4f, 2, "s of its turn down"},
                  {"ease", 0, 0, 1, "1: it eases into its place instead of turning at an even rate"}},
      .compose = composeTurner,
  });
  out.push_back({
      .command = "drop",
      .templateName = "Drop",
      .summary = "a row of blocks across the gap that fall half a second after the front wheel reaches "
                 "them: ride over at 14 units/s or more, or fall with them",
      .fit = PieceSpec::AcrossGap,
      .options = {widthOption(5, 2, 6.5f), riseOption(0, -1, 0.5f), {"blocks", 4, 2, 8, "blocks in the row"}},
      .compose = composeDrop,
  });
  out.push_back({
      .command = "roller",
      .templateName = "Roller",
      .summary = "a log held above a ditch, let go as the bike comes; it drops in and fills the ditch "
                 "level with the line; needs 21 units of ground before",
      .fit = PieceSpec::AcrossGap,
      .options = {widthOption(2, 1.4f, 2.6f), riseOption(0, -0.2f, 0.2f)},
      .compose = composeRoller,
  });
  out.push_back({
      .command = "steps",
      .templateName = "Steps",
      .summary = "plates across the gap, stepping to the far lip, that shift forward as the bike "
                 "touches each, closing the hole before the far lip",
      .fit = PieceSpec::AcrossGap,
      .options = {widthOption(4, 2, 8),
                  riseOption(0, -1, 1),
                  {"plates", 3, 2, 5, "plates across the gap"},
                  {"shift", 0.6f, 0.3f, 1, "units each plate shifts forward"}},
      .compose = composeSteps,
  });
  out.push_back({
      .command = "glide",
      .templateName = "Glide",
      .summary = "a deck waiting tilted below the gap that swings up into it after the bike passes its "
                 "sensor; needs 24 units of ground before at the defaults",
      .fit = PieceSpec::AcrossGap,
      .options = {widthOption(5, 2, 9),
                  riseOption(0, -1, 1),
                  {"delay", 0, 0, 1.5f, "s from the sensor to the start of the glide"},
                  {"rate", 3, 1.5f, 6, "how fast it glides: the share of the way left covered each second"},
                  {"stop", 0, 0, 1, "1: it glides for 3 s and its delay only, and stops where it got to"}},
      .compose = composeGlide,
  });
}

}  // namespace content::pieces
