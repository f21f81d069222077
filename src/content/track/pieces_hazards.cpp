// The rider's hazards and the world's water and fire: wipe-out barriers, the carrying ladder, fire
// jets, pools and the booster pad.
#include <cmath>
#include <string>

#include "content/effects/effect_templates.h"
#include "content/track/piece_families.h"
#include "content/track/piece_kit.h"
#include "content/track/piece_voice.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "game/names/object_names.h"
#include "game/ride/camera_volume.h"
#include "game/track/material_movers.h"
#include "game/track/sine_movers.h"

namespace content::pieces {
namespace {

constexpr float kGlowAlpha = 0.55f;  // a lamp's or a pad's glow, over the scene
constexpr float kTrackDepth = 3;     // units across the track that a volume or a sheet of water spans
constexpr float kBackPostZ = 1.8f;   // units: posts stand just behind the track, out of the line
// The sine of a moving piece runs past its ends by this factor, so that it rests at each end for
// a while and the rider can time his pass.
constexpr float kDwellFactor = 1.6f;

/// The sine speed (radians a second) of a piece that goes there and back in `period` seconds.
float sineSpeed(float period) { return eng::kTwoPi / period; }

/// A 3D trigger box on `o`, the shape that the rider's own trigger meets.
void riderVolume(eng::Object& o, vec3 size, vec3 centre) {
  o.add<eng::Rigidbody3D>(eng::Rigidbody3D::Def{.kinematic = true, .useGravity = false});
  auto& box = o.add<eng::BoxCollider3D>();
  box.size = size;
  box.centre = centre;
  box.isTrigger = true;
}

/// A 2D trigger box on `o`, its bottom `below` under the line and `size` tall.
eng::BoxCollider2D& lineVolume(eng::Object& o, vec2 size, float centreX, float below) {
  auto& box = o.add<eng::BoxCollider2D>();
  box.size = size;
  box.offset = {centreX, size.y / 2 - below};
  box.isTrigger = true;
  return box;
}

// The wipe-out barrier.

constexpr float kBarrierLength = 1.8f;  // units along the line
constexpr float kBarrierDepth = 0.55f;  // units from its underside to its top
constexpr float kBarrierLift = 2.4f;    // units it rises above its lowest: the rider's head clears it
constexpr float kPostWidth = 0.22f;

void composeWipeout(eng::Object& root, const PieceArgs& args, const WorldLook& look) {
  const Palette p = Palette::of(look);
  const float low = args["height"];
  const float period = args["period"];
  const float top = low + kBarrierDepth + kBarrierLift + 0.6f;

  drawn(root, "Post", [&](MeshKit& kit) {
    kit.box({0, top / 2, kBackPostZ}, {kPostWidth, top, kPostWidth}, p.frameDark);
    stripedBox(kit, {0, 0.6f, kBackPostZ - 0.02f}, {kPostWidth + 0.08f, 1.2f, kPostWidth + 0.04f}, p.danger,
               p.dangerDark, 0.18f);
    kit.box({0, top + 0.12f, kBackPostZ}, {0.34f, 0.24f, 0.34f}, p.metalDark);
    kit.box({0, top + 0.36f, kBackPostZ}, {0.24f, 0.24f, 0.24f}, p.danger);
  });
  glow(root, "Glow", {0, top + 0.36f, kBackPostZ - 0.3f}, 1.6f, withAlpha(p.danger, kGlowAlpha));

  // The barrier, tagged for the rider's trigger: a striped board across the track on an arm
  // that slides on the post.
  eng::Object& bar = root.addChild("Barrier");
  bar.setLocalPosition({0, low, 0});
  bar.tag = std::string(names::kTagWipeout);
  riderVolume(bar, {kBarrierLength, kBarrierDepth, kTrackDepth}, {0, kBarrierDepth / 2, 0});
  // The board itself, solid for the rider it knocks off.
  auto& board = bar.add<eng::BoxCollider3D>();
  board.size = {kBarrierLength, kBarrierDepth, kTrackDepth};
  board.centre = {0, kBarrierDepth / 2, 0};
  drawn(bar, "Board", [&](MeshKit& kit) {
    // Red underneath the dark stripes, so that its long sides, seen askew, read as danger too.
    stripedBox(kit, {0, kBarrierDepth / 2, 0}, {kBarrierLength, kBarrierDepth, kTrackDepth}, p.dangerDark,
               p.danger, 0.3f);
    kit.box({0, kBarrierDepth + 0.05f, 0}, {0.2f, 0.1f, kTrackDepth + 0.2f}, p.metal);
    kit.box({0, kBarrierDepth / 2, kBackPostZ},
            {kPostWidth + 0.16f, kBarrierDepth + 0.2f, kPostWidth + 0.16f},
            period > 0 ? p.moving : p.metalDark);
  });
  if (period > 0) {
    // It hangs low, rises out of reach and drops again, resting at each end.
    auto& mover = bar.add<pingPongMove>();
    mover.speed = sineSpeed(period);
    mover.factor = kDwellFactor;
    mover.startPos = {0, kBarrierLift, 0};
    mover.endPos = {0, 0, 0};
  }
}

// The carrying ladder.

constexpr float kCableHeight = 5.6f;   // units above the line
constexpr float kLadderBottom = 1.5f;  // units above the line of its lowest rung: over the bike
constexpr float kLadderWidth = 0.7f;   // units along the line
constexpr float kRungPitch = 0.42f;

void composeLadder(eng::Object& root, const PieceArgs& args, const WorldLook& look) {
  const Palette p = Palette::of(look);
  const float travel = args["travel"], lift = args["lift"], period = args["period"];
  const float cableTop = kCableHeight + lift;

  drawn(root, "Gantry", [&](MeshKit& kit) {
    for (float x : {-1.0f, travel + 1.0f}) {
      kit.box({x, cableTop / 2, kBackPostZ}, {0.26f, cableTop, 0.26f}, p.frameDark);
      kit.beam({x, cableTop, kBackPostZ}, {x, cableTop, -0.2f}, 0.2f, 0.2f, p.frame);
    }
    kit.beam({-1.0f, cableTop + 0.02f, 0}, {travel + 1.0f, cableTop + 0.02f, 0}, 0.06f, 0.06f, p.metalDark);
    chevrons(kit, {travel * 0.3f, cableTop + 0.55f, -0.1f}, {travel * 0.7f, cableTop + 0.55f, -0.1f}, 0.45f,
             p.moving, 3);
  });

  // The trolley runs along the cable and rises with `lift`; the ladder hangs from it. The rider
  // who touches the ladder is carried with it.
  eng::Object& trolley = root.addChild("Ladder");
  trolley.setLocalPosition({0, kLadderBottom, 0});
  trolley.tag = std::string(names::kTagLadder);
  const float hang = kCableHeight - kLadderBottom;
  riderVolume(trolley, {kLadderWidth, hang, kTrackDepth}, {0, hang / 2, 0});
  auto& mover = trolley.add<pingPongMove>();
  mover.speed = sineSpeed(period);
  mover.startPos = {0, 0, 0};
  mover.endPos = {travel, lift, 0};
  mover.MakeParent = true;
  drawn(trolley, "Rungs", [&](MeshKit& kit) {
    kit.box({0, hang - 0.05f, 0}, {0.9f, 0.3f, 0.5f}, p.moving);
    kit.box({0, hang - 0.05f, -0.26f}, {0.9f, 0.06f, 0.02f}, p.movingDark);
    for (float x : {-kLadderWidth / 2, kLadderWidth / 2})
      kit.box({x, hang / 2, 0}, {0.06f, hang, 0.06f}, p.metal);
    for (float y = 0.05f; y < hang - 0.3f; y += kRungPitch)
      kit.box({0, y, 0}, {kLadderWidth, 0.05f, 0.05f}, y < 0.1f ? p.deckEdge : p.metalDark);
  });
}

// Fire jets.

constexpr float kJetSpacing = 3.2f;  // units along the line between jets
constexpr float kNozzleZ = 1.1f;     // units behind the line: the flame rises beside the rider
constexpr float kFireLead = 0.8f;    // units before a nozzle where its volume starts it
constexpr float kNozzleHeight = 0.6f;
// Each fire volume has its flame beside it named after it, so every jet needs a name of its own.
int nextJet = 0;

eng::ParticleSystem::Settings flame() {
  eng::ParticleSystem::Settings f;
  // A roar of a little over half a second: a burst to light it, then a steady jet.
  f.rate = 110;
  f.bursts = {{.time = 0, .count = 24}};
  f.duration = 0.6f;
  f.looping = false;
  f.playOnStart = false;
  f.lifetime = {0.3f, 0.6f};
  f.speed = {6, 10};
  f.coneAngle = 7;
  f.emitRadius = 0.12f;
  f.size = {0.7f, 1.5f};
  f.startColour = {1.0f, 0.78f, 0.22f, 1.0f};
  f.endColour = {0.85f, 0.12f, 0.04f, 0};
  f.gravity = {0, 2, 0};
  f.drag = 1.5f;
  f.maxParticles = 120;
  return f;
}

void composeFire(eng::Object& root, const PieceArgs& args, const WorldLook& look) {
  const Palette p = Palette::of(look);
  const int count = static_cast<int>(std::lround(args["count"]));
  for (int i = 0; i < count; ++i) {
    const float x = kFireLead + kJetSpacing * static_cast<float>(i);
    drawn(
        root, "Burner",
        [&](MeshKit& kit) {
          // A scorched grate across the track, flush with the ground, and the striped nozzle behind
          // the line with its pilot light.
          kit.box({x, 0.01f, 0}, {1.4f, 0.02f, kTrackDepth}, shade(look.top, 0.35f));
          for (float z = -1.3f; z < 1.4f; z += 0.4f)
            kit.box({x, 0.025f, z}, {1.2f, 0.01f, 0.08f}, p.metalDark);
          stripedBox(kit, {x, kNozzleHeight / 2, kNozzleZ}, {0.6f, kNozzleHeight, 0.5f}, p.dangerDark,
                     p.danger, 0.14f);
          kit.box({x, kNozzleHeight + 0.06f, kNozzleZ}, {0.36f, 0.12f, 0.36f}, p.metalDark);
        },
        static_cast<std::uint32_t>(7 + i));
    glow(root, "Glow", {x, kNozzleHeight + 0.2f, kNozzleZ - 0.3f}, 0.7f,
         vec4(1.0f, 0.55f, 0.15f, kGlowAlpha));
    const std::string name = std::string(names::kFireTriggerPrefix) + " " + std::to_string(++nextJet);
    eng::Object& volume = root.addChild(name);
    lineVolume(volume, {0.8f, 4}, x - kFireLead, 1);
    volume.add<Checkcamtrigger>();
    eng::Object& jet = root.addChild(name + "a");
    jet.setLocalPosition({x, kNozzleHeight + 0.1f, kNozzleZ});
    jet.add<eng::ParticleSystem>(flame());
  }
}

// The pool.

// Among the opaque queues (2000 up to the see-through ones at 2500), after the rest.
constexpr int kAfterOpaqueQueue = eng::Material::kOpaqueQueue + 100;
constexpr float kRipple = 1.6f;       // units of water per repeat of the ripple picture
constexpr float kWaterTop = 0.04f;    // units above the line: the surface lies on the ground
constexpr float kDrownHeight = 1.9f;  // units above the line that the water volume reaches
constexpr float kDrownMargin = 0.3f;  // units at each end where a wheel may touch the water

/// A pale ripple picture that tints the water's colour as it scrolls.
const std::shared_ptr<eng::Texture>& ripples() {
  static const auto texture = [] {
    constexpr int kSize = 32;
    eng::Image image = eng::Image::solid({kSize, kSize}, vec4(1));
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        const float a = std::sin(eng::kTwoPi *
                                 (static_cast<float>(x) / kSize + 0.15f * std::sin(eng::kTwoPi * y / kSize)));
        const float b = std::sin(eng::kTwoPi * 2 * static_cast<float>(y) / kSize);
        const float v = 0.82f + 0.09f * a + 0.06f * b + (a > 0.85f ? 0.12f : 0.0f);
        image.set(x, y, vec4(v, v, v, 1));
      }
    return std::make_shared<eng::Texture>(std::move(image));
  }();
  return texture;
}

void composePool(eng::Object& root, const PieceArgs& args, const WorldLook& look) {
  const Palette p = Palette::of(look);
  const float length = args["length"];
  const vec4 deep = shade(look.water, 0.7f);

  drawn(root, "Banks", [&](MeshKit& kit) {
    // Wet stones along the front and back edges, and warning stripes at the near end.
    for (float z : {-kTrackDepth / 2 - 0.1f, kTrackDepth / 2 + 0.1f})
      for (float x = 0.2f; x < length; x += 0.5f)
        kit.box({x, 0.05f, z}, {0.45f, kit.random(0.08f, 0.14f), 0.25f},
                shade(look.top, kit.random(0.5f, 0.7f)));
    kit.box({length / 2, kWaterTop - 0.015f, -kTrackDepth / 2 - 0.005f}, {length, 0.05f, 0.02f}, deep);
    stripedBox(kit, {-0.6f, 0.35f, kBackPostZ}, {0.5f, 0.7f, 0.1f}, p.danger, p.dangerDark, 0.12f);
    kit.box({-0.6f, 0.9f, kBackPostZ}, {0.06f, 0.5f, 0.06f}, p.frameDark);
  });

  // The surface, its ripples scrolling downstream.
  auto mesh = std::make_shared<eng::Mesh>();
  MeshKit kit(*mesh, 5, 0.0f);
  for (float x = 0; x < length - 1e-3f; x += kRipple) {
    const float x1 = std::min(length, x + kRipple);
    kit.quad({x, kWaterTop, -kTrackDepth / 2}, {x1, kWaterTop, -kTrackDepth / 2},
             {x1, kWaterTop, kTrackDepth / 2}, {x, kWaterTop, kTrackDepth / 2}, look.water, {0, 1, 0});
  }
  for (const vec3& v : mesh->positions) mesh->uvs.push_back({v.x / kRipple, v.z / kRipple});
  mesh->recalculateBounds();
  auto material = std::make_shared<eng::Material>();
  material->texture = ripples();
  eng::Object& surface = root.addChild("Surface");
  surface.add<eng::MeshRenderer>(std::move(mesh), std::move(material));
  surface.add<MaterialMover>().uvAnimationRate = {0.25f, 0.08f};
  // Drawn after the opaque scene, stones and bike included, so that the depth test spares the
  // water that they hide.
  surface.add<SetRenderQueue>().queues = {kAfterOpaqueQueue};

  // The rider who rides into it crashes; a wheel that meets it splashes.
  eng::Object& water = root.addChild(std::string(names::kWaterTrigger));
  lineVolume(water, {length - 2 * kDrownMargin, kDrownHeight + 0.5f}, length / 2, 0.5f);
  auto& voice = water.add<PieceVoice>();
  voice.clip = sound("water_splash");
  voice.onWheel = true;
  voice.once = true;
  voice.burst = &burst(water, {kDrownMargin + 0.5f, 0.2f, -0.3f}, mix(look.water, vec4(1), 0.6f), 26, 5);
}

// The booster pad.

constexpr float kPadLength = 3;    // units along the line, as the booster's volume
constexpr float kPadDepth = 2.6f;  // units across the track
constexpr float kPadTop = 0.03f;   // units above the line: flush, so the wheels roll on

void composeBooster(eng::Object& root, const PieceArgs& /*args*/, const WorldLook& look) {
  const Palette p = Palette::of(look);
  root.tag = std::string(names::kTagBooster);
  lineVolume(root, {kPadLength, 2.5f}, 0, 2);
  root.add<Checkcamtrigger>();

  const vec4 bright = mix(p.moving, vec4(1), 0.45f);
  drawn(root, "Pad", [&](MeshKit& kit) {
    kit.box({0, kPadTop / 2, 0}, {kPadLength, kPadTop, kPadDepth}, p.movingDark);
    for (float x = -kPadLength / 2 + 0.3f; x < kPadLength / 2; x += 0.6f)
      kit.box({x, kPadTop + 0.002f, 0}, {0.3f, 0.004f, kPadDepth - 0.2f}, bright);
    kit.box({0, kPadTop - 0.01f, -kPadDepth / 2 + 0.03f}, {kPadLength, 0.03f, 0.06f}, bright);
    // A sign behind the pad, its chevrons pointing the way it throws the bike.
    kit.box({0, 0.75f, kBackPostZ + 0.05f}, {kPadLength - 0.2f, 0.8f, 0.08f}, p.frameDark);
    chevrons(kit, {-0.9f, 0.75f, kBackPostZ - 0.01f}, {0.9f, 0.75f, kBackPostZ - 0.01f}, 0.55f, bright, 3);
    for (float x : {-kPadLength / 2 + 0.2f, kPadLength / 2 - 0.2f})
      kit.box({x, 0.3f, kBackPostZ + 0.05f}, {0.1f, 0.6f, 0.1f}, p.frame);
  });
  glow(root, "Glow", {0, 0.75f, kBackPostZ - 0.2f}, 2.6f, withAlpha(p.moving, kGlowAlpha));
  glow(root, "Glow", {0, 0.1f, -0.4f}, 2.0f, withAlpha(p.moving, kGlowAlpha));

  auto& voice = root.add<PieceVoice>();
  voice.clip = sound("booster");
  voice.onWheel = true;
  voice.once = true;
  voice.burst = &burst(root, {kPadLength / 2 - 0.3f, 0.1f, -0.3f}, bright, 24, 6);
}

}  // namespace

void addHazardPieces(std::vector<PieceSpec>& out) {
  out.push_back({
      .command = "wipeout",
      .templateName = "Wipeout",
      .summary = "a striped barrier at rider height that knocks the rider off: hang it over a ground "
                 "route that a jump clears, or let it rise and drop so that the rider times his pass",
      .fit = PieceSpec::OnLine,
      .options = {aheadOption(),
                  {"height", 1.45f, 1.35f, 2.0f,
                   "units of the barrier's underside above the line, at its lowest"},
                  {"period", 0, 0, 8, "seconds for the barrier to rise and drop again; 0 hangs it still"}},
      .compose = composeWipeout,
  });
  out.push_back({
      .command = "ladder",
      .templateName = "Ladder",
      .summary = "a ladder hung from a trolley that runs to and fro on a cable above the line; the "
                 "rider who touches it is lifted off the bike and carried with it while the bike rolls "
                 "on: hang it over the finish line, to sweep the winner away",
      .fit = PieceSpec::OnLine,
      .options = {aheadOption(),
                  {"travel", 8, 2, 16, "units the trolley runs along the line"},
                  {"lift", 0, 0, 4, "units the ladder climbs as it runs; a high ladder misses the rider"},
                  {"period", 6, 2, 12, "seconds for the trolley to run there and back"}},
      .compose = composeLadder,
  });
  out.push_back({
      .command = "fire",
      .templateName = "FireJets",
      .summary = "burners beside the line that blast a flame as the front wheel passes: a show of "
                 "danger that does no harm",
      .fit = PieceSpec::OnLine,
      .options = {aheadOption(), {"count", 2, 1, 4, "jets, one every 3.2 units"}},
      .compose = composeFire,
  });
  out.push_back({
      .command = "pool",
      .templateName = "Pool",
      .summary = "a pool of water on the line that crashes the rider who rides into it: jump it",
      .fit = PieceSpec::OnLine,
      .options = {aheadOption(), {"length", 5, 2, 12, "units of water along the line"}},
      .compose = composePool,
  });
  out.push_back({
      .command = "booster",
      .templateName = "Booster",
      .summary = "a glowing pad that hands the bike to the booster for the rest of the level: it "
                 "pushes the bike to the speed cap whenever the rear wheel is down, and throttle and "
                 "brake no longer drive it",
      .fit = PieceSpec::OnLine,
      .options = {aheadOption()},
      .compose = composeBooster,
  });
}

}  // namespace content::pieces
