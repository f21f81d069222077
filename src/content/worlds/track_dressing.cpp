// Dressing a track: rock ledges swept along each run's outline, plank decks on braced trestles,
// the river under the gaps, and props along the line.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>

#include "content/pickups/pickup_templates.h"
#include "content/worlds/ledge_faces.h"
#include "content/worlds/world_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/model.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"

namespace content {
namespace {

using eng::Object;
using eng::vec2;

// Units between the ledge's cross-sections where its top bends; where it runs straight they stand
// up to kLongestSlices times that apart. kSag is how far the top between two may stray from the line.
constexpr float kSlice = 0.6f, kSag = 0.015f;
constexpr int kLongestSlices = 3;
constexpr float kChunk = 40;  // units of track whose ledge or props are built in one go
// Units of track in one drawn piece of ledge or props: the view at the line is about 20 units
// wide, so little of what is drawn lies outside it.
constexpr float kDrawnPiece = 10;
constexpr float kFront = kLedgeFront;
constexpr float kBack = 2.4f;  // z where the ledge's top ends behind the line
constexpr float kDeckHalfWidth = 0.95f;
constexpr float kPlankPitch = 0.34f;  // units of path per plank
constexpr float kTrestleSide = 0.72f;

std::shared_ptr<eng::Material> litMaterial() {
  static auto m = std::make_shared<eng::Material>();
  return m;
}

/// For what gives its own light: the night doesn't dim it, the fog still veils it.
std::shared_ptr<eng::Material> glowMaterial() {
  static auto m = std::make_shared<eng::Material>(eng::Material{.shading = eng::Shading::Unlit});
  return m;
}

/// A number in [-1, 1] fixed to one quad of a chunk's ledge, so that a rebuilt ledge keeps its
/// facets' shades and the kit's own random sequence is left as it was.
float facetNoise(int chunk, int section, int row) {
  std::uint32_t h = static_cast<std::uint32_t>(chunk) * 73856093u ^
                    static_cast<std::uint32_t>(section) * 19349663u ^
                    static_cast<std::uint32_t>(row) * 83492791u;
  h ^= h >> 15;
  h *= 2246822519u;
  h ^= h >> 13;
  return static_cast<float>(h & 0xFFFFu) / 32767.5f - 1;
}

/// The rock's top along a run: the riding line on rock, the trestle's foot under planks.
float rockTop(const TrackLayout::Run& run, const TrackLayout& layout, float x) {
  for (const auto& s : run.spans)
    if (s.kind == TrackLayout::Span::Planks && x >= s.x0 - 1e-3f && x <= s.x1 + 1e-3f) return s.footY - 0.12f;
  float y = 0;
  layout.surfaceAt(x, y);
  return y;
}

/// Where the ledge's cross-sections stand from x0 to x1: as far apart as they may be while the
/// straight top between each two keeps within kSag of the line, which it must show as ridden.
std::vector<float> sectionsAlong(float x0, float x1, const std::function<float(float)>& top) {
  std::vector<float> xs{x0};
  for (float x = x0; x < x1 - 1e-4f;) {
    float next = std::min(x1, x + kSlice);
    const float ya = top(x);
    for (int slices = kLongestSlices; slices > 1; --slices) {
      const float b = std::min(x1, x + kSlice * static_cast<float>(slices));
      const float yb = top(b);
      bool straight = true;
      for (const float t : {0.25f, 0.5f, 0.75f})
        straight = straight && std::abs(top(x + (b - x) * t) - (ya + (yb - ya) * t)) <= kSag;
      if (straight) {
        next = b;
        break;
      }
    }
    xs.push_back(next);
    x = next;
  }
  return xs;
}

/// One cross-section of the ledge at x: from behind the line, over the top, down the face. Its
/// jitter comes from x alone, so that neighbouring pieces meet without a crack.
std::vector<vec3> section(float x, float y, float bottom, std::uint32_t seed) {
  std::mt19937 rng(seed ^ (static_cast<std::uint32_t>(std::lround(x * 4)) * 2654435761u));
  struct {
    std::mt19937& rng;
    float random(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }
  } kit{rng};
  const float j = kit.random(-0.04f, 0.04f);
  // Behind the line the ledge falls away too, so that the canyon shows beyond it.
  std::vector<vec3> s{
      {x, bottom, kBack + 1.4f},
      {x, y - 2.5f - kit.random(0.0f, 0.6f), kBack + 0.6f + kit.random(0.0f, 0.3f)},
      {x, y - 0.25f + j, kBack + 0.15f},
      {x, y + 0.02f + j, kBack - 0.2f},
      {x, y + kit.random(0.0f, 0.03f), 1.1f},
      {x, y - 0.01f, 0.28f},
      {x, y - 0.01f, -0.28f},
      {x, y + kit.random(0.0f, 0.03f), -0.95f},
      {x, y - 0.02f, kFront},
      {x, y - 0.13f - kit.random(0.0f, 0.08f), kFront - 0.06f},
  };
  // The face: chiselled strata stepping down and out to the bottom of the cliff.
  const float depths[] = {0.35f, 0.8f, 1.4f, 2.2f, 3.4f, 5.0f, 8.0f};
  for (float d : depths) {
    const float dy = std::min(d, y - bottom);
    s.push_back({x, y - dy, kFront - 0.12f - d * 0.06f - kit.random(0.0f, 0.18f)});
  }
  s.push_back({x, bottom, kFront - 0.9f});
  return s;
}

/// Where a run's end wall over filled water turns to a darker stratum: units under its top, and
/// the stratum of the face that it takes from there down.
struct EndBand {
  float depth;
  size_t face;
};
constexpr std::array<EndBand, 2> kEndBands{{{1.4f, 4}, {3.4f, 6}}};

void dressLedges(Object& root, const TrackLayout& layout, const WorldLook& look, LedgeFace face,
                 std::uint32_t seed) {
  int chunk = 0;
  eng::Mesh mesh, lights;
  for (const TrackLayout::Run& run : layout.runs) {
    const float x0 = run.top.front().x, x1 = run.top.back().x;
    for (float c0 = x0; c0 < x1 - 1e-3f; c0 += kChunk, ++chunk) {
      const float c1 = std::min(x1, c0 + kChunk);
      MeshKit kit(mesh, seed + static_cast<std::uint32_t>(chunk) * 131u);
      MeshKit glow(lights, seed + static_cast<std::uint32_t>(chunk) * 137u, 0.08f);
      std::vector<std::vector<vec3>> rows;
      const auto top = [&](float x) { return rockTop(run, layout, x); };
      for (const float x : sectionsAlong(c0, c1, top)) rows.push_back(section(x, top(x), run.bottom, seed));
      const std::vector<vec4> surface{look.face[2], look.face[1], look.lip, look.top, look.top,
                                      look.rut,     look.top,     look.top, look.lip};
      auto colour = [&](int, int k) {
        if (k < static_cast<int>(surface.size())) return surface[static_cast<size_t>(k)];
        const size_t f = static_cast<size_t>(k) - surface.size();
        return look.face[std::min(f, look.face.size() - 1)];
      };
      // A faceted face (ice) is cut into triangles of their own brightness; the top is not.
      auto facet = [&](int i, int k, int half) {
        if (k < static_cast<int>(surface.size())) return 1.0f;
        return 1 + look.facetContrast * facetNoise(chunk, i, 2 * k + half);
      };
      // Faces look up, and toward the viewer on the cliff.
      const auto outward = [](vec3 p) {
        if (p.z < kFront) return vec3(0, 0.3f, -1);
        if (p.z > kBack - 0.1f) return vec3(0, 0.3f, 1);
        return vec3(0, 1, 0);
      };
      kit.loft(rows, colour, outward,
               look.facetContrast > 0 ? std::function<float(int, int, int)>(facet) : nullptr);
      // The run's ends: cliffs falling to the gap. Over water that fills the gap they darken down
      // to it as the face does, in bands cut at depths under the end's top.
      for (const bool start : {true, false}) {
        if ((start && c0 > x0 + 1e-3f) || (!start && c1 < x1 - 1e-3f)) continue;
        const auto& s = start ? rows.front() : rows.back();
        const float endTop = top(start ? x0 : x1);
        for (size_t k = 0; k + 1 < s.size(); ++k) {
          vec3 a = s[k], b = s[k + 1];
          vec4 colour = look.face[std::min(k / 2, look.face.size() - 1)];
          if (look.waterBelowLip > 0) {
            for (const EndBand& band : kEndBands) {
              const float cut = endTop - band.depth;
              const vec3 a1(a.x, std::min(a.y, cut), a.z), b1(b.x, std::min(b.y, cut), b.z);
              if (a1.y < a.y || b1.y < b.y) kit.quad(a, b, b1, a1, colour, vec3(start ? -1 : 1, 0, 0));
              a = a1;
              b = b1;
              colour = look.face[std::min(band.face, look.face.size() - 1)];
            }
          }
          const vec3 da(0, run.bottom - a.y, 0), db(0, run.bottom - b.y, 0);
          kit.quad(a, b, b + db, a + da, colour, vec3(start ? -1 : 1, 0, 0));
        }
      }
      dressLedgeFace(kit, glow, face, look, {c0, c1, x0, x1, top, run.bottom});
    }
  }
  addStrip(root, "Ledge", mesh, kDrawnPiece, litMaterial());
  addStrip(root, "Ledge Lights", lights, kDrawnPiece, glowMaterial());
}

/// Points along a run's riding line between x0 and x1, with their slope.
struct PathPoint {
  vec2 p;
  vec2 dir;
};
std::vector<PathPoint> path(const TrackLayout& layout, float x0, float x1, float pitch) {
  std::vector<PathPoint> out;
  float x = x0;
  while (x <= x1 + 1e-4f) {
    float y = 0, y2 = 0;
    layout.surfaceAt(x, y);
    layout.surfaceAt(std::min(x + 0.05f, x1), y2);
    vec2 d = glm::normalize(vec2(0.05f, y2 - y));
    if (x + 0.05f > x1) {
      float yb = 0;
      layout.surfaceAt(x - 0.05f, yb);
      d = glm::normalize(vec2(0.05f, y - yb));
    }
    out.push_back({{x, y}, d});
    x += pitch * d.x;
  }
  return out;
}

void dressDeck(Object& root, const TrackLayout& layout, const TrackLayout::Span& span, const WorldLook& look,
               std::uint32_t seed, int index) {
  eng::Mesh mesh;
  MeshKit kit(mesh, seed, 0.05f);
  const auto pts = path(layout, span.x0, span.x1, kPlankPitch);
  // Planks: thin boards across the line, their top faces flush with the riding surface.
  for (const PathPoint& q : pts) {
    const vec2 along = q.dir * (kPlankPitch * 0.42f);
    const vec2 down(q.dir.y, -q.dir.x);
    const vec2 a = q.p - along, b = q.p + along;
    const float thick = 0.07f;
    const float w0 = -kDeckHalfWidth + kit.random(-0.04f, 0.04f),
                w1 = kDeckHalfWidth + kit.random(-0.04f, 0.04f);
    const vec4 wood = mix(look.plank, look.plank2, kit.random(0, 1));
    auto at = [&](vec2 p, float z, float sink) { return vec3(p + down * sink, z); };
    kit.quad(at(a, w0, 0), at(b, w0, 0), at(b, w1, 0), at(a, w1, 0), wood, vec3(-down, 0));
    kit.quad(at(a, w0, 0), at(b, w0, 0), at(b, w0, thick), at(a, w0, thick), look.plankEdge, vec3(0, 0, -1));
    kit.quad(at(b, w0, 0), at(b, w1, 0), at(b, w1, thick), at(b, w0, thick), shade(wood, 0.8f),
             vec3(q.dir, 0));
    kit.quad(at(a, w0, thick), at(b, w0, thick), at(b, w1, thick), at(a, w1, thick), shade(wood, 0.45f),
             vec3(down, 0));
  }
  // The trestle: rails under the deck, posts down to the foot, crossed braces between them.
  const float foot = span.footY;
  const vec4 beam = look.trestle;
  // The rails bend with the deck every few planks: finer bends would not show.
  constexpr size_t kPlanksPerRail = 4;
  for (const float z : {-kTrestleSide, kTrestleSide}) {
    for (size_t i = 0; i + 1 < pts.size(); i += kPlanksPerRail) {
      const size_t j = std::min(i + kPlanksPerRail, pts.size() - 1);
      const vec2 d0(pts[i].dir.y, -pts[i].dir.x), d1(pts[j].dir.y, -pts[j].dir.x);
      kit.beam(vec3(pts[i].p + d0 * 0.14f, z), vec3(pts[j].p + d1 * 0.14f, z), 0.1f, 0.12f, beam);
    }
  }
  const float postStep = 1.2f;
  std::vector<vec2> posts;
  for (float x = span.x0 + 0.1f; x <= span.x1 - 0.05f; x += postStep) {
    float y = 0;
    layout.surfaceAt(x, y);
    if (y - foot > 0.25f) posts.push_back({x, y - 0.12f});
  }
  for (size_t i = 0; i < posts.size(); ++i) {
    for (const float z : {-kTrestleSide, kTrestleSide}) {
      kit.beam(vec3(posts[i].x, foot - 0.2f, z), vec3(posts[i], z), 0.11f, 0.11f, beam);
      if (i == 0) continue;
      const vec2 prev = posts[i - 1];
      float top = std::min(prev.y, posts[i].y) - 0.15f;
      while (top - foot > 0.3f) {
        const float low = std::max(foot, top - 1.0f);
        const float zb = z - 0.07f;
        kit.beam(vec3(prev.x, top, zb), vec3(posts[i].x, low, zb), 0.04f, 0.07f, shade(beam, 1.15f));
        kit.beam(vec3(posts[i].x, top, zb), vec3(prev.x, low, zb), 0.04f, 0.07f, shade(beam, 1.25f));
        kit.beam(vec3(prev.x - 0.08f, low, zb - 0.03f), vec3(posts[i].x + 0.08f, low, zb - 0.03f), 0.05f,
                 0.08f, beam);
        top = low;
      }
    }
    kit.beam(vec3(posts[i].x, posts[i].y - 0.18f, -kTrestleSide),
             vec3(posts[i].x, posts[i].y - 0.18f, kTrestleSide), 0.06f, 0.08f, beam);
  }
  // In pieces, as the ledge is: a long deck's trestle reaches far beyond the view that holds it.
  addStrip(root, "Deck " + std::to_string(index), mesh, kDrawnPiece, litMaterial());
}

/// A loop: planks round the inside of a ring, braced on the ground at its feet.
void dressLoop(Object& root, const TrackLayout::Loop& loop, const WorldLook& look, std::uint32_t seed,
               int index) {
  auto mesh = std::make_shared<eng::Mesh>();
  MeshKit kit(*mesh, seed, 0.05f);
  const eng::vec2 centre = loop.bottom + eng::vec2(0, loop.radius);
  const int planks = std::max(24, static_cast<int>(eng::kTwoPi * loop.radius / kPlankPitch));
  const float step = eng::kTwoPi / static_cast<float>(planks);
  auto around = [&](float a, float r) { return centre + r * eng::vec2(std::cos(a), std::sin(a)); };
  for (int i = 0; i < planks; ++i) {
    const float a0 = static_cast<float>(i) * step + step * 0.08f,
                a1 = static_cast<float>(i + 1) * step - step * 0.08f;
    const eng::vec2 p0 = around(a0, loop.radius), p1 = around(a1, loop.radius);
    const eng::vec2 q0 = around(a0, loop.radius + 0.07f), q1 = around(a1, loop.radius + 0.07f);
    const vec4 wood = mix(look.plank, look.plank2, kit.random(0, 1));
    const float w = kDeckHalfWidth;
    const eng::vec2 inward = glm::normalize(centre - (p0 + p1) * 0.5f);
    kit.quad({p0, -w}, {p1, -w}, {p1, w}, {p0, w}, wood, vec3(inward, 0));
    kit.quad({p0, -w}, {p1, -w}, {q1, -w}, {q0, -w}, look.plankEdge, vec3(0, 0, -1));
  }
  // Two steel rings hold the planks; legs stand them on the ground.
  for (const float z : {-kTrestleSide - 0.25f, kTrestleSide + 0.25f}) {
    for (int i = 0; i < planks; ++i) {
      const eng::vec2 a = around(static_cast<float>(i) * step, loop.radius + 0.12f);
      const eng::vec2 b = around(static_cast<float>(i + 1) * step, loop.radius + 0.12f);
      kit.beam({a, z}, {b, z}, 0.09f, 0.16f, look.trestle);
    }
    for (const float side : {-0.72f, 0.72f}) {
      const eng::vec2 top = around(eng::kPi * (side < 0 ? 1.15f : -0.15f), loop.radius + 0.15f);
      kit.beam({top, z}, {top.x + side * 1.2f, loop.bottom.y - 0.3f, z}, 0.12f, 0.12f, look.trestle);
    }
  }
  meshChild(root, "Loop " + std::to_string(index), mesh, litMaterial());
}

constexpr float kRimWidth = 0.35f, kRimRise = 0.02f;  // units: the slush along a gap's walls
constexpr float kFloesUntil = 70;  // units behind the line: further off, floes are too small to tell

/// A floe of ice, flat on the water at `at`: a ragged slab of ice whose snowy top, a little
/// humped so that its facets catch the light apart, stands on sides that lean out to the water,
/// over a skirt of the ice under the water, showing through round it.
void addFloe(MeshKit& kit, vec3 at, float size, const WorldLook& look) {
  constexpr int kCorners = 6;
  constexpr float kRim = 0.2f;    // units of the slab out of the water
  constexpr float kHump = 0.08f;  // units of the top's middle over its rim
  constexpr float kFoot = 1.1f;   // the sides' spread at the water, over the rim
  constexpr float kSkirt = 1.3f;  // the skirt's spread under the water, over the rim
  std::array<vec3, kCorners> rim;
  const float turn = kit.random(0, 1);
  for (int k = 0; k < kCorners; ++k) {
    const float a = (static_cast<float>(k) + turn) * 2 * glm::pi<float>() / kCorners;
    const float r = size * kit.random(0.6f, 1.0f);
    rim[k] = at + vec3(r * std::cos(a), kRim, r * 0.7f * std::sin(a));
  }
  const vec3 crown = at + vec3(0, kRim + kHump, 0);
  const vec4 skirt = mix(look.floe, look.water, 0.35f);
  auto spread = [&](vec3 p, float by, float y) {
    return vec3(at.x + (p.x - at.x) * by, y, at.z + (p.z - at.z) * by);
  };
  for (int k = 0; k < kCorners; ++k) {
    const vec3 a = rim[k], b = rim[(k + 1) % kCorners];
    const vec3 out = (a + b) / 2.0f - at;
    kit.triangle(crown, a, b, look.top, vec3(0, 1, 0));
    const vec3 a0 = spread(a, kFoot, at.y), b0 = spread(b, kFoot, at.y);
    kit.quad(a, b, b0, a0, look.floe, vec3(out.x, 0, out.z));
  }
  // The skirt is one sheet under the whole floe, which hides its middle.
  const vec3 skirt0 = spread(rim[0], kSkirt, at.y + 0.01f);
  for (int k = 1; k + 1 < kCorners; ++k)
    kit.triangle(skirt0, spread(rim[k], kSkirt, at.y + 0.01f), spread(rim[k + 1], kSkirt, at.y + 0.01f),
                 skirt, vec3(0, 1, 0));
}

constexpr float kWaterFace = 8;  // units of the face of filled water under its surface

void dressWater(Object& root, const TrackLayout& layout, const WorldLook& look, bool floes) {
  int i = 0;
  for (const TrackLayout::Gap& gap : layout.gaps) {
    auto mesh = std::make_shared<eng::Mesh>();
    MeshKit kit(*mesh, 991u + static_cast<std::uint32_t>(i), 0.02f);
    const float centre = (gap.x0 + gap.x1) / 2;
    // Water that fills the gap stands still under it and winds away only further off; a river far
    // down winds from the start.
    const bool filled = look.waterBelowLip > 0;
    const float y = gap.waterY(look);
    // Between the cliffs it fills the gap wall to wall, and it starts at their front, not before
    // them; beyond them it may widen.
    const float gapHalf = (gap.x1 - gap.x0) / 2;
    const float step = 6;
    for (float z = filled ? kFront : -16; z < 200; z += step) {
      auto wander = [&](float zz) { return filled ? std::clamp(zz / 120, 0.0f, 1.0f) : 1.0f; };
      auto at = [&](float zz) {
        return centre + 9 * wander(zz) * std::sin(zz * 0.035f + static_cast<float>(i));
      };
      auto half = [&](float zz) {
        if (!filled) return 2.5f + zz * 0.03f;
        return zz < kBack ? gapHalf : std::max(2.5f + zz * 0.03f, gapHalf + 1.5f);
      };
      const float a = at(z), b = at(z + step);
      const vec4 water = mix(look.water, look.skyHorizon, z / 260);
      kit.quad({a - half(z), y, z}, {a + half(z), y, z}, {b + half(z + step), y, z + step},
               {b - half(z + step), y, z + step}, water, vec3(0, 1, 0));
      if (floes && z < kFloesUntil) {
        const float zz = z + kit.random(0, step);
        addFloe(kit, {at(zz) + kit.random(-0.7f, 0.7f) * half(zz), y, zz}, kit.random(0.6f, 1.6f), look);
      }
    }
    // Filled water seen from above ends at the cliffs' front in a face of deep water, not in
    // whatever lies below it.
    if (filled)
      kit.quad({centre - gapHalf, y, kFront}, {centre + gapHalf, y, kFront},
               {centre + gapHalf, y - kWaterFace, kFront}, {centre - gapHalf, y - kWaterFace, kFront},
               mix(look.water, look.heightFog, 0.5f), vec3(0, 0, -1));
    // Where filled water meets the ice of the gap's walls, a pale rim of slush.
    if (filled)
      for (const float side : {-1.0f, 1.0f}) {
        const float wall = centre + side * gapHalf, inner = wall - side * kRimWidth;
        kit.quad({wall, y + kRimRise, kFront}, {inner, y + kRimRise, kFront},
                 {inner, y + kRimRise, kBack + 1.4f}, {wall, y + kRimRise, kBack + 1.4f},
                 mix(look.water, look.top, 0.55f), vec3(0, 1, 0));
      }
    meshChild(root, "River " + std::to_string(++i), mesh, litMaterial());
  }
}

/// Stands a prop at `at`, turned `yaw` degrees about the vertical.
void placeProp(eng::Mesh& into, const eng::Model& props, const std::string& name, vec3 at, float scale,
               float yaw) {
  appendProp(into, props, name, eng::Pose{at, eng::euler(0, yaw, 0), vec3(scale)});
}

void dressProps(Object& root, const TrackLayout& layout, const WorldDressing& dressing, std::uint32_t seed) {
  auto props = eng::resources().model(dressing.model);
  auto gates = eng::resources().model(kPickupsModel);
  std::mt19937 rng(seed);
  auto r = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  eng::Mesh mesh;
  for (float c0 = 0; c0 < layout.length; c0 += kChunk) {
    for (float x = c0 + r(0, 3); x < std::min(layout.length, c0 + kChunk); x += r(2.5f, 6.0f)) {
      float y = 0;
      if (!layout.surfaceAt(x, y)) continue;
      const float z = r(1.3f, 2.2f);
      // A share of the line for each kind of prop; where the pick falls within its share chooses
      // among the kind's variants.
      float pick = r(0, 1);
      for (const WorldDressing::LineProp& kind : dressing.beside) {
        if (pick >= kind.share) {
          pick -= kind.share;
          continue;
        }
        const size_t variant =
            std::min(kind.variants.size() - 1,
                     static_cast<size_t>(pick / kind.share * static_cast<float>(kind.variants.size())));
        const float scale = r(kind.scaleLo, kind.scaleHi);
        placeProp(mesh, *props, kind.variants[variant], {x, y - kind.sink, z}, scale, r(0, 360));
        break;
      }
    }
    // Now and then a bigger prop stands behind the line.
    for (float x = c0 + 25; x < std::min(layout.length, c0 + kChunk); x += dressing.everySpacing) {
      float y = 0;
      if (layout.surfaceAt(x, y)) placeProp(mesh, *props, dressing.every, {x, y - 0.1f, 2.1f}, 1.0f, 200);
    }
    for (const auto& m : layout.markers) {
      if (m.kind != TrackPiece::Finish || m.at.x < c0 || m.at.x >= c0 + kChunk) continue;
      placeProp(mesh, *gates, "FinishGate", {m.at.x, m.at.y, 0}, 1.0f, 0);
    }
    for (const auto& run : layout.runs) {
      for (const auto& s : run.spans) {
        if (s.kind != TrackLayout::Span::Planks || s.x1 < c0 || s.x1 >= c0 + kChunk) continue;
        float y = 0;
        layout.surfaceAt(s.x1, y);
        placeProp(mesh, *props, dressing.lipMarker, {s.x1 - 0.3f, y, 1.05f}, 1.0f, 0);
        float gy = 0;
        if (layout.surfaceAt(s.x0 - 6, gy))
          placeProp(mesh, *props, dressing.rampSign, {s.x0 - 6, gy, 1.6f}, 1.0f, 0);
      }
    }
  }
  addStrip(root, "Props", mesh, kDrawnPiece, litMaterial());
  // A wall closes each end of the track; each is a mesh of its own, since the view never holds both.
  if (!layout.runs.empty()) {
    const eng::vec2 first = layout.runs.front().top.front(), last = layout.runs.back().top.back();
    auto start = std::make_shared<eng::Mesh>(), end = std::make_shared<eng::Mesh>();
    placeProp(*start, *props, dressing.ends, {first.x - 9, first.y - 12, 4}, dressing.endsScale, 20);
    placeProp(*end, *props, dressing.ends, {last.x + 9, last.y - 12, 4}, dressing.endsScale, 200);
    meshChild(root, "Start End", start, litMaterial());
    meshChild(root, "Finish End", end, litMaterial());
  }
}

}  // namespace

void dressTrack(Object& root, const TrackLayout& layout, int world) {
  const WorldLook& look = worldLook(world);
  const std::uint32_t seed =
      static_cast<std::uint32_t>(layout.length * 7) + static_cast<std::uint32_t>(world);
  dressLedges(root, layout, look, worldDressing(world).ledge, seed);
  int deck = 0;
  for (const auto& run : layout.runs)
    for (const auto& span : run.spans)
      if (span.kind == TrackLayout::Span::Planks) {
        ++deck;
        dressDeck(root, layout, span, look, seed + 7u * static_cast<std::uint32_t>(deck), deck);
      }
  for (size_t i = 0; i < layout.loops.size(); ++i)
    dressLoop(root, layout.loops[i], look, seed + 301u * static_cast<std::uint32_t>(i),
              static_cast<int>(i + 1));
  dressWater(root, layout, look, worldDressing(world).floes);
  dressProps(root, layout, worldDressing(world), seed + 55u);
}

}  // namespace content
