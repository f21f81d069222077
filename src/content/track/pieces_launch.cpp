// The springboard: a sprung pad on the line that throws the bike high when its rear wheel is on
// the pad as the front wheel reaches the relay.
#include "content/track/piece_families.h"
#include "content/track/piece_kit.h"
#include "content/track/piece_voice.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "game/track/triggered_movers.h"

namespace content::pieces {
namespace {

constexpr float kPadLength = 2.8f;  // units of the pad's flat top
constexpr float kPadHeight = 0.32f;
constexpr float kSlope = 0.9f;  // units of each ramp on and off the pad
constexpr float kDepth = 2.2f;  // units across the track

void composeSpringboard(eng::Object& root, const PieceArgs& args, const WorldLook& look) {
  const Palette p = Palette::of(look);
  const float height = args["height"];
  const float x0 = kSlope, x1 = kSlope + kPadLength;

  eng::Object& board = root.addChild("Springboard");
  board.add<eng::Rigidbody2D>(eng::Rigidbody2D::Def{.type = eng::BodyType::Kinematic});
  auto& outline = board.add<eng::PolygonCollider2D>();
  outline.points = {{0, 0}, {x1 + kSlope, 0}, {x1, height}, {x0, height}};
  outline.material.friction = 1;
  board.tag = "Ground";
  board.add<Bounceobj>();

  drawn(board, "Pad", [&](MeshKit& kit) {
    // The frame on the ground, the accent lid on it, and big chevrons pointing up: this throws.
    kit.box({(x0 + x1) / 2, 0.05f, 0}, {kPadLength + 0.3f, 0.1f, kDepth}, p.frameDark);
    kit.box({(x0 + x1) / 2, height / 2 + 0.04f, 0}, {kPadLength, height - 0.08f, kDepth - 0.2f},
            p.movingDark);
    kit.box({(x0 + x1) / 2, height - 0.06f, 0}, {kPadLength, 0.12f, kDepth}, p.moving);
    kit.box({(x0 + x1) / 2, height - 0.005f, -kDepth / 2 + 0.05f}, {kPadLength, 0.04f, 0.1f}, p.deckEdge);
    chevrons(kit, {(x0 + x1) / 2, height + 0.7f, kDepth / 2}, {(x0 + x1) / 2, height + 2.6f, kDepth / 2},
             0.9f, p.moving, 3);
    // The ramps on and off, in the deck's planks.
    for (float side : {0.0f, 1.0f}) {
      const float a = side == 0 ? 0 : x1 + kSlope, b = side == 0 ? x0 : x1;
      kit.quad({a, 0.01f, -kDepth / 2}, {b, height, -kDepth / 2}, {b, height, kDepth / 2},
               {a, 0.01f, kDepth / 2}, p.deck2, {0, 1, 0});
      kit.quad({a, 0.01f, -kDepth / 2}, {b, height, -kDepth / 2}, {b, 0, -kDepth / 2}, {b, 0, -kDepth / 2},
               p.frame, {0, 0, -1});
    }
  });

  auto& voice = board.add<PieceVoice>();
  voice.clip = sound("spring");
  voice.burst = &burst(board, {(x0 + x1) / 2, height, -0.4f}, look.top, 22, 4);
  // The relay stands where the front wheel is when the rear wheel is on the pad: the kick pushes
  // only while the rear wheel touches.
  relay(root, {x1 - 0.2f, height}, board);
}

}  // namespace

void addLaunchPieces(std::vector<PieceSpec>& out) {
  out.push_back({
      .command = "springboard",
      .templateName = "Springboard",
      .summary =
          "a sprung pad that throws the bike high as it rides over, over 4 units at full speed; it re-arms "
          "a second later",
      .fit = PieceSpec::OnLine,
      .options = {aheadOption(), {"height", kPadHeight, 0.2f, 0.6f, "units of the pad above the line"}},
      .compose = composeSpringboard,
  });
}

}  // namespace content::pieces
