// The detail laid over the ledges' faces, world by world.
#include "content/worlds/ledge_faces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace content {
namespace {

/// A number in [0, 1) fixed to a cell of the pattern, so that a chunk drawn apart from its
/// neighbour still picks the same paint, length or light.
float cellRandom(int cell, std::uint32_t salt) {
  std::uint32_t h = static_cast<std::uint32_t>(cell) * 2654435761u ^ salt * 2246822519u;
  h ^= h >> 15;
  h *= 2246822519u;
  h ^= h >> 13;
  return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0x1000000);
}

/// Lays quads and triangles on the stretch's face, in front of the rock, by x and depth below
/// the top.
class FacePainter {
 public:
  FacePainter(MeshKit& kit, const LedgeStretch& s) : kit_(kit), s_(s) {}

  float height(float x) const { return s_.top(x) - s_.bottom; }

  /// The face at x, `depth` units below the top; `lift` brings it that much nearer the viewer.
  vec3 at(float x, float depth, float lift = 0) const {
    const float d = std::min(depth, height(x));
    // The rock's face leans out as it falls, and juts at random: the detail stands in front of it.
    return {x, s_.top(x) - d, kLedgeFront - 0.32f - d * 0.06f - lift};
  }

  /// A panel from x0 to x1 between two depths, clipped to the stretch.
  void panel(float x0, float x1, float d0, float d1, vec4 colour, float lift = 0) {
    x0 = std::max(x0, s_.x0);
    x1 = std::min(x1, s_.x1);
    if (x1 - x0 < 1e-3f) return;
    kit_.quad(at(x0, d0, lift), at(x1, d0, lift), at(x1, d1, lift), at(x0, d1, lift), colour, kFacing);
  }

  /// A band along the whole stretch between two depths, in pieces short enough to follow the top.
  void band(float d0, float d1, vec4 colour, float lift = 0) {
    constexpr float kPiece = 0.6f;
    for (float x = s_.x0; x < s_.x1 - 1e-3f; x += kPiece) panel(x, x + kPiece, d0, d1, colour, lift);
  }

  void triangle(vec3 a, vec3 b, vec3 c, vec4 colour) { kit_.triangle(a, b, c, colour, kFacing); }

  /// Whether a shape placed at `anchor` and reaching from x0 to x1 is this stretch's to draw:
  /// its anchor lies in it, and the shape keeps within the ledge, not out over a gap.
  bool owns(float anchor, float x0, float x1) const {
    return anchor >= s_.x0 && anchor < s_.x1 && x0 >= s_.ledgeX0 && x1 <= s_.ledgeX1;
  }

  /// The cells of width `pitch`, starting `offset` along x, that overlap the stretch, by index.
  template <typename F>
  void eachCell(float pitch, F&& f, float offset = 0) const {
    for (int i = static_cast<int>(std::floor((s_.x0 - offset) / pitch));
         static_cast<float>(i) * pitch + offset < s_.x1; ++i)
      f(i);
  }

 private:
  static constexpr vec3 kFacing{0, 0.2f, -1};
  MeshKit& kit_;
  const LedgeStretch& s_;
};

// Containers: 6.1 by 2.6 units, each stack row offset along the quay, their paints the quay's.
constexpr float kContainerLength = 6.1f, kContainerHeight = 2.6f;
constexpr float kRibPitch = 0.42f, kRibWidth = 0.14f;
constexpr float kStripe = 0.32f;  // depth of the hazard stripe along the lip
constexpr int kStackRows = 3;
const std::array<vec4, 6>& containerPaints() {
  static const std::array<vec4, 6> paints{hex("BC7060"), hex("4C8C9C"), hex("D4B078"),
                                          hex("58749C"), hex("C8D0CC"), hex("B87868")};
  return paints;
}

void containers(FacePainter& face, const WorldLook& look) {
  // The hazard stripe: near-black under slanted yellow bars.
  constexpr float kBar = 0.6f;
  face.band(0.02f, kStripe, hex("2A2A30"), 0.02f);
  face.eachCell(kBar, [&](int i) {
    const float x = static_cast<float>(i) * kBar;
    if (!face.owns(x, x - 0.14f, x + kBar / 2)) return;
    const vec3 a = face.at(x, 0.02f, 0.04f), b = face.at(x + kBar / 2, 0.02f, 0.04f);
    const vec3 c = face.at(x + kBar / 2 - 0.14f, kStripe, 0.04f), d = face.at(x - 0.14f, kStripe, 0.04f);
    face.triangle(a, b, c, look.lip);
    face.triangle(a, c, d, look.lip);
  });
  for (int row = 0; row < kStackRows; ++row) {
    const float d0 = kStripe + static_cast<float>(row) * kContainerHeight, d1 = d0 + kContainerHeight - 0.1f;
    const float offset = static_cast<float>(row) * 2.3f;
    face.eachCell(
        kContainerLength,
        [&](int i) {
          const float x0 = static_cast<float>(i) * kContainerLength + offset + 0.08f;
          const float x1 = x0 + kContainerLength - 0.16f;
          const auto& paints = containerPaints();
          const vec4 paint = paints[static_cast<size_t>(cellRandom(i, 11u + static_cast<std::uint32_t>(row)) *
                                                        static_cast<float>(paints.size()))];
          const vec4 frame = shade(paint, 0.62f), rib = shade(paint, 0.8f);
          face.panel(x0, x1, d0, d1, paint);
          face.panel(x0, x1, d0, d0 + 0.12f, frame, 0.03f);
          face.panel(x0, x1, d1 - 0.12f, d1, frame, 0.03f);
          face.panel(x0, x0 + 0.2f, d0, d1, frame, 0.03f);
          face.panel(x1 - 0.2f, x1, d0, d1, frame, 0.03f);
          for (float x = x0 + 0.35f; x < x1 - 0.4f; x += kRibPitch)
            face.panel(x, x + kRibWidth, d0 + 0.12f, d1 - 0.12f, rib, 0.02f);
        },
        offset);
  }
}

void grass(FacePainter& face, const WorldLook& look) {
  // Two rows of ragged turf: the longer, darker one behind.
  constexpr float kTuft = 0.24f;
  const vec4 dark = mix(look.rut, look.face.front(), 0.45f), light = mix(look.top, look.rut, 0.5f);
  for (const bool back : {true, false}) {
    face.eachCell(kTuft, [&](int i) {
      const float x = static_cast<float>(i) * kTuft + (back ? kTuft / 2 : 0);
      const float r = cellRandom(i, back ? 21u : 22u);
      const float length = back ? 0.3f + 0.35f * r : 0.14f + 0.18f * r;
      const float lift = back ? 0.0f : 0.02f;
      if (!face.owns(x, x - 0.17f, x + 0.17f)) return;
      face.triangle(face.at(x - 0.17f, 0, lift), face.at(x + 0.17f, 0, lift),
                    face.at(x + (r - 0.5f) * 0.12f, length, lift), back ? dark : light);
    });
  }
}

void ice(FacePainter& face, const WorldLook& look) {
  constexpr float kSnowLip = 0.3f, kIcicle = 0.5f;
  face.band(0.0f, kSnowLip, look.lip, 0.02f);
  const vec4 lit = hex("DDF0FF"), shadow = hex("96BEEA");
  face.eachCell(kIcicle, [&](int i) {
    const float r = cellRandom(i, 31u);
    if (r < 0.25f) return;
    const float x = (static_cast<float>(i) + cellRandom(i, 32u)) * kIcicle;
    // Most are short; one in five hangs long.
    const float length = r > 0.8f ? 1.0f + 0.8f * cellRandom(i, 33u) : 0.3f + 0.5f * cellRandom(i, 34u);
    const float half = 0.07f + 0.08f * cellRandom(i, 35u);
    if (!face.owns(x, x - half, x + half)) return;
    const vec3 left = face.at(x - half, kSnowLip - 0.04f, 0.03f),
               right = face.at(x + half, kSnowLip - 0.04f, 0.03f);
    const vec3 mid = face.at(x + half * 0.2f, kSnowLip - 0.04f, 0.08f);
    const vec3 tip = face.at(x, kSnowLip + length, 0.03f);
    face.triangle(left, mid, tip, lit);
    face.triangle(mid, right, tip, shadow);
  });
}

void building(FacePainter& wall, FacePainter& lights, const WorldLook& look) {
  constexpr float kNeon = 0.16f, kCornice = 0.42f;
  constexpr float kBay = 2.1f, kWindow = 0.95f;  // units between window columns, and a window's width
  constexpr float kFloor = 2.6f, kFirstHead = 1.1f, kPane = 1.15f;  // depths below the top
  constexpr float kBar = 0.07f;                                     // a window's mullion and transom
  constexpr int kFloors = 3;
  constexpr float kLitShare = 0.55f;
  lights.band(0.03f, kNeon, look.lip, 0.03f);
  wall.band(kNeon, kCornice, shade(look.face.front(), 0.7f), 0.02f);
  const std::array<vec4, 3> warm{hex("FFC870"), hex("FFB050"), hex("FFD888")};
  const vec4 dark = hex("2E3470"), frame = shade(look.face.front(), 0.6f),
             sill = shade(look.face.front(), 1.6f);
  wall.eachCell(kBay, [&](int i) {
    const float x0 = static_cast<float>(i) * kBay + (kBay - kWindow) / 2, x1 = x0 + kWindow;
    for (int f = 0; f < kFloors; ++f) {
      const float d0 = kFirstHead + static_cast<float>(f) * kFloor, d1 = d0 + kPane;
      if (d1 > wall.height(x0) - 0.3f) break;
      const float r = cellRandom(i * kFloors + f, 41u);
      if (r < kLitShare)
        lights.panel(x0, x1, d0, d1, warm[static_cast<size_t>(r / kLitShare * 3) % 3], 0.01f);
      else
        wall.panel(x0, x1, d0, d1, dark, 0.01f);
      // Four panes, and a sill under them.
      const float xm = (x0 + x1) / 2, dm = d0 + kPane * 0.45f;
      wall.panel(xm - kBar / 2, xm + kBar / 2, d0, d1, frame, 0.03f);
      wall.panel(x0, x1, dm - kBar / 2, dm + kBar / 2, frame, 0.03f);
      wall.panel(x0 - 0.08f, x1 + 0.08f, d1, d1 + 0.1f, sill, 0.03f);
    }
  });
}

}  // namespace

void dressLedgeFace(MeshKit& lit, MeshKit& glow, LedgeFace face, const WorldLook& look,
                    const LedgeStretch& stretch) {
  FacePainter painter(lit, stretch);
  switch (face) {
    case LedgeFace::Strata:
      return;
    case LedgeFace::Containers:
      return containers(painter, look);
    case LedgeFace::Grass:
      return grass(painter, look);
    case LedgeFace::Ice:
      return ice(painter, look);
    case LedgeFace::Building: {
      FacePainter lights(glow, stretch);
      return building(painter, lights, look);
    }
  }
}

}  // namespace content
