// The main menu's riverside: the rock shelf with the bike's stage, the plank ramp down from the
// high ledge, the far bank with the logo on its sign frame, lamps, the drain's fall into the river
// and the 3D play button.
#include <cmath>
#include <random>

#include "content/menu/menu_sections.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/model.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"

namespace content::menu {
namespace {

using eng::Object;
using namespace place;

constexpr float kShelfFront = -10, kShelfBack = 2.8f;  // m of z: the shelf ends at the river
constexpr float kShelfLeft = -40, kShelfRight = 30;    // m of x
constexpr float kFloorDrop = 0.3f;                     // m: the canyon floor under the river
constexpr float kRampWidth = 2.6f;                     // m
constexpr float kFarBankFace = 36;                     // m of z: the far bank's cliff
constexpr float kFarBankTop = 5.2f;                    // m
constexpr float kStageRadius = 1.6f;                   // m
constexpr vec3 kPipeMouth{-21, 1.4f, kFarBankFace - 2.6f};
constexpr float kPipeRadius = 1.0f;  // m

/// A rock block with a pale top and its face in strata, as the ride's ledges are: `top` its
/// riding surface's height, its faces running down to `bottom`, in squares and columns `step` wide.
void rockBlock(MeshKit& kit, const WorldLook& look, float x0, float x1, float z0, float z1, float top,
               float bottom, float step) {
  const int bands = static_cast<int>(look.face.size());
  for (float x = x0; x < x1 - 1e-3f; x += step) {
    const float xb = std::min(x + step, x1);
    for (float z = z0; z < z1 - 1e-3f; z += step) {
      const float zb = std::min(z + step, z1);
      // The top darkens toward the viewer's side and in ruts, so that the near ground recedes.
      const float nearness = glm::clamp((z0 + 6 - z) / 6, 0.0f, 1.0f);
      const vec4 ground = mix(look.top, look.rut, kit.random(0, 0.5f) + 0.4f * nearness);
      kit.quad({x, top, z}, {xb, top, z}, {xb, top, zb}, {x, top, zb}, shade(ground, 1 - 0.12f * nearness),
               {0, 1, 0});
    }
    // The face toward the views, banded top down, the first band a bright lip; every view looks
    // along +z, so the far face is never seen.
    const float h = top - bottom;
    for (int b = 0; b < bands; ++b) {
      const float ya = top - h * static_cast<float>(b) / bands,
                  yb = top - h * static_cast<float>(b + 1) / bands;
      const vec4 c = b == 0 ? look.lip : look.face[static_cast<size_t>(b)];
      kit.quad({x, ya, z0}, {xb, ya, z0}, {xb, yb, z0}, {x, yb, z0}, c, {0, 0, -1});
    }
  }
  for (float x : {x0, x1}) {
    const float out = x == x0 ? -1.0f : 1.0f;
    kit.quad({x, top, z0}, {x, top, z1}, {x, bottom, z1}, {x, bottom, z0}, look.face[1], {out, 0, 0});
  }
}

/// The plank ramp from the high ledge down to the shelf, on dark braced trestles.
void ramp(MeshKit& kit, const WorldLook& look, float z) {
  const vec3 top{kLedgeEnd, kLedgeTop, z}, foot{kRampFoot, 0, z};
  const vec3 along = foot - top;
  const int planks = 14;
  const float half = kRampWidth / 2;
  for (int i = 0; i < planks; ++i) {
    const float t0 = static_cast<float>(i) / planks, t1 = (static_cast<float>(i) + 0.86f) / planks;
    const vec3 a = top + along * t0, b = top + along * t1;
    const vec4 c = i % 2 ? look.plank : look.plank2;
    const vec3 down{0, -0.12f, 0};
    kit.quad(a + vec3(0, 0, -half), b + vec3(0, 0, -half), b + vec3(0, 0, half), a + vec3(0, 0, half), c,
             {0, 1, 0});
    kit.quad(a + vec3(0, 0, -half), b + vec3(0, 0, -half), b + down + vec3(0, 0, -half),
             a + down + vec3(0, 0, -half), look.plankEdge, {0, 0, -1});
  }
  // Trestles: legs from the ramp's underside to the shelf, crossed by braces.
  for (float t : {0.22f, 0.5f, 0.78f}) {
    const vec3 p = top + along * t;
    for (float s : {-1.0f, 1.0f}) {
      const vec3 legTop = p + vec3(0, -0.12f, s * (half - 0.15f));
      kit.beam(legTop, {legTop.x, 0, legTop.z}, 0.16f, 0.16f, look.trestle);
    }
    kit.beam(p + vec3(-0.1f, -0.2f, -half), {p.x + 1.2f, 0.05f, z - half}, 0.1f, 0.1f,
             shade(look.trestle, 0.8f));
  }
}

/// The bike's stage: a low dark disc with a yellow rim and a striped skirt, as in the garage.
void stage(MeshKit& kit) {
  constexpr int kSides = 28;
  const vec3 c = kStage;
  const float r = kStageRadius, h = kStageHeight, rim = 0.22f;
  for (int k = 0; k < kSides; ++k) {
    const float a0 = glm::two_pi<float>() * static_cast<float>(k) / kSides;
    const float a1 = glm::two_pi<float>() * static_cast<float>(k + 1) / kSides;
    auto at = [&](float a, float radius, float y) {
      return c + vec3(std::cos(a) * radius, y, std::sin(a) * radius);
    };
    kit.triangle(at(a0, r - rim, h), at(a1, r - rim, h), c + vec3(0, h, 0), ink::kPanel, {0, 1, 0});
    kit.quad(at(a0, r - rim, h), at(a1, r - rim, h), at(a1, r, h), at(a0, r, h), ink::kAction, {0, 1, 0});
    const vec4 skirt = k % 2 ? ink::kInk : ink::kActionLip;
    kit.quad(at(a0, r, h), at(a1, r, h), at(a1, r, -0.05f), at(a0, r, -0.05f), skirt,
             vec3(std::cos(a0 + 0.1f), 0, std::sin(a0 + 0.1f)));
  }
}

/// The game's name on a sign frame on the far bank, lit from below.
void logo(Object& set, const WorldLook& look) {
  auto mesh = std::make_shared<eng::Mesh>();
  MeshKit kit(*mesh, 5u, 0);
  constexpr float kLetterHeight = 5.4f, kLineGap = 1.1f, kDepth = 0.9f, kOutline = 0.32f;
  const float z = kFarBankFace + 2.5f, base = kFarBankTop + 1.2f;
  const Relief scree{ink::kAction, ink::kActionLip, ink::kActionLip};
  const Relief rider{ink::kBanner, hex("A8241A"), hex("A8241A")};
  const float w1 = blockTextWidth("SCREE", kLetterHeight), w2 = blockTextWidth("RIDER", kLetterHeight);
  blockText(kit, "SCREE", {-w1 / 2 - 1.0f, base + kLetterHeight + kLineGap, z}, kLetterHeight, kDepth, scree,
            kButtonSlant, kOutline, ink::kInk);
  blockText(kit, "RIDER", {-w2 / 2 + 0.6f, base, z}, kLetterHeight, kDepth, rider, kButtonSlant, kOutline,
            ink::kInk);
  // The frame: posts and rails of dark timber behind the letters.
  const float back = z + kDepth + 0.5f, wide = std::max(w1, w2) / 2 + 1.5f;
  for (float x = -wide; x <= wide + 0.1f; x += wide / 2)
    kit.beam({x, kFarBankTop - 0.5f, back}, {x + 1.0f, base + 2 * kLetterHeight + kLineGap, back}, 0.35f,
             0.35f, look.trestle);
  for (float y : {base + 1.2f, base + kLetterHeight + 1.6f, base + 2 * kLetterHeight})
    kit.beam({-wide, y, back + 0.3f}, {wide + 1.0f, y, back + 0.3f}, 0.3f, 0.3f, shade(look.trestle, 0.85f));
  Object& sign = meshChild(set, "Logo", mesh);
  // Lamps along the foot of the frame throw warm light up the letters.
  for (int i = 0; i < 6; ++i) {
    const float x = -wide + 1 + (2 * wide - 2) * static_cast<float>(i) / 5;
    glow(sign, "Logo Lamp", {x, base - 0.4f, z - 1.2f}, 2.4f, withAlpha(hex("FFB060"), 0.65f));
  }
}

/// The drain pipe in the far bank; its fall is Pipe_Water, seen on the opening flight only.
void pipeAndFall(Object& set, MenuWorld& w, const WorldLook& look) {
  auto pipeMesh = std::make_shared<eng::Mesh>();
  MeshKit kit(*pipeMesh, 9u);
  constexpr int kSides = 12;
  const vec4 rust = hex("8A4C3C"), dark = hex("3A2030");
  for (int k = 0; k < kSides; ++k) {
    const float a0 = glm::two_pi<float>() * static_cast<float>(k) / kSides;
    const float a1 = glm::two_pi<float>() * static_cast<float>(k + 1) / kSides;
    const vec3 u0(std::cos(a0), std::sin(a0), 0), u1(std::cos(a1), std::sin(a1), 0);
    const vec3 m = kPipeMouth, b = kPipeMouth + vec3(0, 0, 4);
    kit.quad(m + u0 * kPipeRadius, m + u1 * kPipeRadius, b + u1 * kPipeRadius, b + u0 * kPipeRadius,
             k % 3 ? rust : shade(rust, 0.8f), u0 + u1);
    // The lip of the mouth and the dark inside.
    kit.quad(m + u0 * kPipeRadius, m + u1 * kPipeRadius, m + u1 * (kPipeRadius + 0.18f),
             m + u0 * (kPipeRadius + 0.18f), shade(rust, 1.2f), {0, 0, -1});
    kit.quad(m + u0 * kPipeRadius, m + u1 * kPipeRadius, m + u1 * kPipeRadius + vec3(0, 0, 0.8f),
             m + u0 * kPipeRadius + vec3(0, 0, 0.8f), dark, -(u0 + u1));
  }
  meshChild(set, "Drain Pipe", pipeMesh);

  Object& water = set.addChild("Pipe_Water");
  w.Pipe_Water = &water;
  auto fall = std::make_shared<eng::Mesh>();
  MeshKit sheet(*fall, 10u, 0.06f);
  // The fall leaves the mouth with some speed and curves down to the river: a bent sheet.
  constexpr int kRows = 10;
  const float drop = kPipeMouth.y - kRiverLevel;
  const vec4 foam = withAlpha(hex("DFF6F4"), 0.9f),
             body = withAlpha(mix(look.water, hex("DFF6F4"), 0.45f), 0.8f);
  for (int i = 0; i < kRows; ++i) {
    auto at = [&](float t, float x) {
      return kPipeMouth + vec3(x, -kPipeRadius * 0.6f - drop * t * t, -1.8f * t);
    };
    const float t0 = static_cast<float>(i) / kRows, t1 = static_cast<float>(i + 1) / kRows;
    const float w0 = 0.75f + 0.3f * t0, w1 = 0.75f + 0.3f * t1;
    sheet.quad(at(t0, -w0), at(t0, w0), at(t1, w1), at(t1, -w1), i % 2 ? body : foam, {0, 0.3f, -1});
  }
  Object& sheetObject = meshChild(water, "Fall", fall);
  auto& material = sheetObject.get<eng::MeshRenderer>()->material();
  material.blend = eng::Blend::Alpha;
  material.doubleSided = true;
  material.depthWrite = false;
  const vec3 foot = kPipeMouth + vec3(0, -kPipeRadius * 0.6f - drop, -1.8f);
  glow(water, "Splash", foot + vec3(0, 0.6f, -0.3f), 4.5f, withAlpha(hex("FFFFFF"), 0.5f));
  glow(water, "Spray", foot + vec3(0, 1.6f, -0.5f), 7, withAlpha(hex("FFE8D8"), 0.22f));
}

/// The 3D play button: a slanted yellow block on a dark lip with the play mark, on a post.
void playButton(Object& set, MenuWorld& w) {
  Object& button = set.addChild("playBtn");
  button.setLocal({kStage + vec3(2.5f, 0.85f, -0.6f), eng::euler(0, -14, 0)});
  auto mesh = std::make_shared<eng::Mesh>();
  MeshKit kit(*mesh, 21u, 0);
  const float hw = 0.46f, hh = 0.29f;
  prism(kit, {{-hw, -hh - 0.09f}, {hw, -hh - 0.09f}, {hw, hh - 0.09f}, {-hw, hh - 0.09f}}, 0.02f, 0.24f,
        {ink::kActionLip, shade(ink::kActionLip, 0.8f), ink::kActionLip}, kButtonSlant);
  prism(kit, {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}}, -0.04f, 0.22f,
        {ink::kAction, ink::kActionLip, ink::kActionLip}, kButtonSlant);
  prism(kit, {{-0.13f, -0.2f}, {0.22f, 0}, {-0.13f, 0.2f}}, -0.09f, 0.06f, {ink::kInk, ink::kInk, ink::kInk},
        kButtonSlant);
  kit.beam({-0.05f, -hh - 0.1f, 0.15f}, {-0.05f, -0.85f, 0.15f}, 0.12f, 0.12f, ink::kInk);
  meshChild(button, "Face", mesh);
  glow(button, "Glow", {0, 0, 0.1f}, 2, withAlpha(ink::kAction, 0.28f));
  auto& box = button.add<eng::BoxCollider3D>();
  box.size = {2 * hw + 0.2f, 2 * hh + 0.2f, 0.4f};
  w.PlayBtn = &button;
}

/// Cacti, rocks, tufts and lamps about the shelf, and flags of the canyon's accent by the stage.
void dressing(Object& set, const WorldLook& look) {
  auto model = eng::resources().model("models/canyon_props.glb");
  auto mesh = std::make_shared<eng::Mesh>();
  struct Prop {
    const char* name;
    vec3 at;
    float scale, turn;
  };
  const Prop props[] = {
      {"Cactus.A", {-5.5f, 0, 2.0f}, 1.1f, 30},
      {"Cactus.B", {6.8f, 0, 1.6f}, 1.2f, 200},
      {"Rock.C", {-3.6f, 0, 2.2f}, 0.8f, 10},
      {"Rock.B", {3.6f, 0, 1.9f}, 1.2f, 70},
      {"Rock.B", {-2.6f, 0, -2.8f}, 0.9f, 140},
      {"Rock.C", {9.5f, 0, 0.5f}, 1.3f, 300},
      {"Tuft", {-4.2f, 0, -1.2f}, 1.6f, 0},
      {"Tuft", {2.7f, 0, 2.3f}, 1.4f, 90},
      {"Tuft", {5.0f, 0, -2.0f}, 1.5f, 45},
      {"Tuft", {-8.5f, 0, 1.5f}, 1.8f, 200},
      {"Butte.C", {-22, kLedgeTop, 1.5f}, 0.35f, 0},
      {"Flag", {-2.2f, 0, 2.1f}, 1, 0},
      {"Flag", {2.3f, 0, 2.1f}, 1, 180},
      {"Rock.C", {-12, 0, 2.4f}, 1.6f, 0},
  };
  for (const Prop& p : props)
    appendProp(*mesh, *model, p.name, {p.at, eng::euler(0, p.turn, 0), vec3(p.scale)});
  // The far bank's own cacti and rocks along its top.
  std::mt19937 rng(606);
  auto r = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  for (float x = -48; x < 48; x += r(5, 9)) {
    if (std::abs(x) < 16) continue;  // the logo's place
    appendProp(*mesh, *model, r(0, 1) < 0.5f ? "Cactus.A" : "Rock.C",
               {{x, kFarBankTop, kFarBankFace + r(1, 6)}, eng::euler(0, r(0, 360), 0), vec3(r(1.0f, 1.6f))});
  }
  // Pebbles and tufts on the near ground, clear of the bike's way in.
  for (int i = 0; i < 26; ++i) {
    const vec3 at{r(-16, 16), 0, r(kShelfFront + 1, -2.5f)};
    if (std::abs(at.x) < 3.2f && at.z > -5) continue;
    const char* kind = i % 3 == 0 ? "Tuft" : (i % 3 == 1 ? "Rock.A" : "Rock.B");
    appendProp(*mesh, *model, kind, {at, eng::euler(0, r(0, 360), 0), vec3(r(0.8f, 1.6f))});
  }
  meshChild(set, "Shelf Dressing", mesh);
  // The low sun glints on the river.
  for (int i = 0; i < 7; ++i)
    glow(set, "Glint", {r(-6, 14), kRiverLevel + 0.1f, r(14, 30)}, r(1.5f, 3.5f),
         withAlpha(hex("FFE4C0"), 0.35f));
  for (float x : {-6.5f, 6.2f}) {
    auto post = std::make_shared<eng::Mesh>();
    MeshKit kit(*post, 30u);
    kit.beam({x, 0, 2.0f}, {x, 3.2f, 2.0f}, 0.12f, 0.12f, look.trestle);
    kit.beam({x - 0.1f, 3.2f, 2.0f}, {x + (x < 0 ? 0.6f : -0.6f), 3.2f, 2.0f}, 0.1f, 0.1f, look.trestle);
    kit.box({x + (x < 0 ? 0.6f : -0.6f), 3.05f, 2.0f}, {0.3f, 0.22f, 0.3f}, hex("FFE7B0"));
    Object& lamp = meshChild(set, "Lamp Post", post);
    glow(lamp, "Lamp", {x + (x < 0 ? 0.6f : -0.6f), 2.95f, 1.9f}, 1.8f, withAlpha(hex("FFD89A"), 0.8f));
  }
}

}  // namespace

void composeRiverside(Object& set, MenuWorld& w) {
  const WorldLook& look = worldLook(1);
  auto rock = std::make_shared<eng::Mesh>();
  MeshKit kit(*rock, 1234u);
  const float floor = kRiverLevel - kFloorDrop;
  rockBlock(kit, look, kShelfLeft, kShelfRight, kShelfFront, kShelfBack, 0, floor, 2.5f);
  rockBlock(kit, look, -48, kLedgeEnd, -6, 4, kLedgeTop, -0.2f, 3);
  // The far bank in blocks of several heights and depths, so that it reads as a canyon wall.
  const struct {
    float x0, x1, z, top;
  } farBank[] = {{-80, -34, 4, 8.5f},
                 {-34, -15, 0, kFarBankTop},
                 {-15, 15, 0, kFarBankTop},
                 {15, 31, -1, 6.4f},
                 {31, 80, 5, 9.5f}};
  for (const auto& b : farBank)
    rockBlock(kit, look, b.x0, b.x1, kFarBankFace + b.z, kFarBankFace + b.z + 30, b.top, floor, 5);
  meshChild(set, "Rock", rock);

  auto wood = std::make_shared<eng::Mesh>();
  MeshKit woodKit(*wood, 77u);
  ramp(woodKit, look, kRampLine);
  stage(woodKit);
  meshChild(set, "Ramp And Stage", wood);

  logo(set, look);
  pipeAndFall(set, w, look);
  playButton(set, w);
  dressing(set, look);
}

}  // namespace content::menu
