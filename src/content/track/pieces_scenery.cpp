// The scenery pieces: things beside and above the line that live but are never ridden, such as a
// surveyors' camp with its parked jeep and a balloon drifting away over the canyon.
#include <cmath>

#include "content/track/piece_families.h"
#include "content/track/piece_kit.h"
#include "engine/scene/object.h"
#include "game/track/idle_pieces.h"
#include "game/track/spinners.h"

namespace content::pieces {
namespace {

constexpr float kFramesPerSecond = 60;  // the drift is set per frame of game time
constexpr float kCampZ = 1.35f;         // units behind the line: on the ledge, clear of the bike
constexpr float kStakeSpan = 6;         // units between the surveyors' two stakes
constexpr float kStakeHeight = 0.9f;
constexpr vec3 kBalloonStart{4, 6.5f, 14};  // units from the camp: up and well behind the track
constexpr float kBalloonRadius = 1.6f;
constexpr float kClimbShare = 0.12f;  // of its drift, the balloon's slow rise

void drawJeep(MeshKit& kit, vec3 at, const Palette& p) {
  // Rust red: it stands still, so it wears neither the accent of what moves nor danger stripes.
  const vec4 paint = mix(p.frame, p.danger, 0.45f), trim = p.deckEdge;
  kit.box(at + vec3(0, 0.55f, 0), {2.6f, 0.5f, 1.3f}, paint);
  kit.box(at + vec3(-0.35f, 1.05f, 0), {1.1f, 0.5f, 1.2f}, shade(paint, 0.85f));
  kit.box(at + vec3(-0.35f, 1.05f, -0.61f), {0.95f, 0.34f, 0.02f}, trim);  // the side window
  kit.box(at + vec3(1.32f, 0.6f, 0), {0.06f, 0.25f, 1.1f}, p.metal);       // the grille
  for (float x : {-0.85f, 0.85f})
    for (float z : {-0.6f, 0.6f})
      drum(kit, at + vec3(x, 0.32f, 0), 0.32f, z - 0.14f, z + 0.14f, p.metalDark, p.metal, 12);
}

void drawStake(MeshKit& kit, vec3 at, const Palette& p) {
  kit.box(at + vec3(0, kStakeHeight / 2, 0), {0.07f, kStakeHeight, 0.07f}, p.frame);
  kit.box(at + vec3(0, kStakeHeight - 0.08f, 0), {0.09f, 0.12f, 0.09f}, p.danger);  // its flag
}

/// A hot-air balloon: an envelope of gores in two colours over its basket.
void drawBalloon(MeshKit& kit, const Palette& p) {
  constexpr int kRings = 9, kGores = 12;
  std::vector<std::vector<vec3>> rows;
  for (int i = 0; i <= kRings; ++i) {
    // From the mouth at the bottom to the crown, fuller above the middle like a real envelope.
    const float t = static_cast<float>(i) / kRings;
    const float a = -0.55f * eng::kPi + 1.05f * eng::kPi * t;
    const float r = kBalloonRadius * std::max(0.18f, std::cos(a) * (t < 0.4f ? 0.7f + 0.75f * t : 1.0f));
    const float y = kBalloonRadius * (1.2f + std::sin(a));
    std::vector<vec3> ring;
    for (int k = 0; k <= kGores; ++k) {
      const float b = eng::kTwoPi * static_cast<float>(k) / kGores;
      ring.push_back({r * std::cos(b), y, r * std::sin(b)});
    }
    rows.push_back(std::move(ring));
  }
  const vec3 centre{0, kBalloonRadius * 1.2f, 0};
  kit.loft(
      rows, [&](int, int k) { return k % 2 ? p.moving : p.deck; }, [&](vec3 v) { return v - centre; });
  kit.box({0, -0.55f, 0}, {0.55f, 0.45f, 0.55f}, p.frame);
  for (float x : {-0.25f, 0.25f}) kit.beam({x, -0.35f, 0}, {x * 1.6f, 0.35f, 0}, 0.03f, 0.03f, p.frameDark);
}

void composeCamp(eng::Object& root, const PieceArgs& args, const WorldLook& look) {
  const Palette p = Palette::of(look);
  // The jeep stands parked where it was meant one day to drift along its marks.
  eng::Object& jeep = root.addChild("Jeep");
  jeep.setLocalPosition({-2, 0, kCampZ + 0.9f}, eng::Move::Jump);
  drawn(jeep, "Body", [&](MeshKit& kit) { drawJeep(kit, vec3(0), p); });
  auto& drift = jeep.add<Cardrifting>();
  for (float x : {3.0f, 6.0f}) {
    eng::Object& mark = jeep.addChild("Drift mark");
    mark.setLocalPosition({x, 0, 0}, eng::Move::Jump);
    drift.Movepoints.emplace_back(&mark);
  }

  // The surveyors' line between two stakes: the debug view draws the ground it samples.
  eng::Object& near = root.addChild("Stake");
  near.setLocalPosition({1, kStakeHeight, kCampZ}, eng::Move::Jump);
  eng::Object& far = root.addChild("Stake");
  far.setLocalPosition({1 + kStakeSpan, kStakeHeight, kCampZ}, eng::Move::Jump);
  drawn(root, "Stakes", [&](MeshKit& kit) {
    drawStake(kit, {1, 0, kCampZ}, p);
    drawStake(kit, {1 + kStakeSpan, 0, kCampZ}, p);
    kit.beam({1, kStakeHeight - 0.15f, kCampZ}, {1 + kStakeSpan, kStakeHeight - 0.15f, kCampZ}, 0.015f,
             0.015f, p.deckEdge);
  });
  auto& survey = root.addChild("Survey").add<PolyGenerator>();
  survey.start = &near;
  survey.end = &far;

  // The balloon drifts off along the canyon for good, climbing a little as it goes.
  eng::Object& balloon = root.addChild("Balloon");
  balloon.setLocalPosition(kBalloonStart, eng::Move::Jump);
  drawn(balloon, "Envelope", [&](MeshKit& kit) { drawBalloon(kit, p); });
  const float perFrame = args["drift"] / kFramesPerSecond;
  balloon.add<MovingTrain>().val = {perFrame, perFrame * kClimbShare, 0};
}

}  // namespace

void addSceneryPieces(std::vector<PieceSpec>& out) {
  out.push_back({
      .command = "camp",
      .templateName = "Camp",
      .summary = "scenery beside the line, never ridden: a surveyors' camp with a parked jeep and a "
                 "balloon drifting away over the canyon",
      .fit = PieceSpec::OnLine,
      .options = {aheadOption(), {"drift", 1.5f, 0, 4, "units/s the balloon drifts along the canyon"}},
      .compose = composeCamp,
  });
}

}  // namespace content::pieces
