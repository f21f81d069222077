// Bands of scenery behind a track.
#include "content/worlds/backdrop_band.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "content/worlds/world_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/model.h"
#include "engine/scene/object.h"

namespace content {

float lowestTop(const TrackLayout& layout) {
  float lowest = 0;
  for (const auto& run : layout.runs)
    for (const auto& p : run.top) lowest = std::min(lowest, p.y);
  return lowest;
}

namespace {

constexpr float kShortestChunk = 40;  // units
constexpr float kScreenAspect = 16.0f / 9.0f;
// A band is drawn in pieces a third of the view wide: of the three or four that a view touches,
// little lies outside it, where pieces as wide as the view drew twice what was seen.
constexpr float kPiecesPerView = 3;

/// Units of x over which a band's props are placed in one go: about as wide as the ride's view at
/// the band's distance.
float chunkWidth(const BackdropBand& band) {
  const float widthPerDistance = 2 * std::tan(kRideFieldOfView / 2 * eng::kDegToRad) * kScreenAspect;
  return std::max(kShortestChunk, (band.z + kRideCameraDistance) * widthPerDistance);
}

constexpr float kFollowReach = 6;  // units either side of a prop whose line its floor follows
constexpr float kFollowStep = 1;   // units between the samples of that line

/// The lowest point of the riding line within `reach` of x, reaching further over a gap until it
/// meets ground; the ends of the track stand in for what lies beyond them.
float lowestLineNear(const TrackLayout& layout, float x, float reach) {
  const float first = layout.runs.front().top.front().x, last = layout.runs.back().top.back().x;
  for (;; reach *= 2) {
    float lowest = 1e9f;
    for (float s = x - reach; s <= x + reach; s += kFollowStep) {
      float y = 0;
      if (layout.surfaceAt(std::clamp(s, first, last), y)) lowest = std::min(lowest, y);
    }
    if (lowest < 1e9f) return lowest;
  }
}

/// Where a band's props stand: on the floor, on the line that it follows or under the line.
struct Footing {
  float floor;
  const TrackLayout* layout;
  float lowest = 0;  // of the line, when the band follows it

  Footing(const BackdropBand& band, float floor, const TrackLayout* layout)
      : floor(floor), layout(layout && !layout->runs.empty() ? layout : nullptr) {
    if (band.followsLine && this->layout) lowest = lowestTop(*this->layout);
  }
};

struct Standing {
  const char* prop;
  eng::Pose place;
};

/// One of the band's props at x, its choice, size, depth and turn drawn from `rng`; none where a
/// band under the line finds no line.
std::optional<Standing> standProp(const BackdropBand& band, float x, const Footing& footing,
                                  std::mt19937& rng) {
  auto r = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  const char* prop = band.props[static_cast<size_t>(r(0, static_cast<float>(band.props.size()) - 0.01f))];
  const float scale = r(band.scaleLo, band.scaleHi);
  float feet = footing.floor - band.sink;
  if (band.followsLine && footing.layout)
    feet += lowestLineNear(*footing.layout, x, kFollowReach) - footing.lowest;
  if (band.underLine) {
    float line = 0;
    if (!footing.layout || !footing.layout->surfaceAt(x, line)) return std::nullopt;
    feet = line - band.sink;
  }
  const eng::Pose place{{x, feet, band.z + r(-std::abs(band.z) * 0.1f, std::abs(band.z) * 0.1f)},
                        eng::euler(0, r(band.turnLo, band.turnHi), 0),
                        vec3(scale, scale * r(0.8f, 1.2f), scale)};
  return Standing{prop, place};
}

}  // namespace

void placeBand(eng::Object& root, const eng::Model& model, const BackdropBand& band, float x0, float x1,
               float floor, std::uint32_t seed, const char* name, const TrackLayout* layout) {
  std::mt19937 rng(seed);
  auto r = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  MergedProps props;
  const float chunk = chunkWidth(band);
  const Footing footing(band, floor, layout);
  for (float c0 = x0; c0 < x1; c0 += chunk)
    for (float x = c0 + r(0, band.spacing); x < c0 + chunk; x += band.spacing * r(0.6f, 1.4f))
      if (const auto standing = standProp(band, x, footing, rng))
        props.add(model, standing->prop, standing->place, band.tint);
  addStrip(root, name, props, chunk / kPiecesPerView, std::make_shared<eng::Material>());
}

void placeBands(eng::Object& root, const eng::Model& model, const std::vector<BackdropBand>& bands, float x0,
                float x1, float floor, std::uint32_t seed, std::uint32_t stride, const TrackLayout& layout) {
  static constexpr const char* kNames[] = {"Near", "Mid", "Far", "Horizon"};
  for (size_t i = 0; i < bands.size(); ++i)
    placeBand(root, model, bands[i], x0, x1, floor, seed + static_cast<std::uint32_t>(i + 1) * stride,
              kNames[std::min(i, std::size(kNames) - 1)], &layout);
}

void placeLandmarks(eng::Object& root, const eng::Model& model, const BackdropBand& landmark, float firstX,
                    float spacing, float until, float floor, const char* name, const TrackLayout* layout) {
  const Footing footing(landmark, floor, layout);
  int piece = 0;
  for (float x = firstX; x < until; x += spacing) {
    std::mt19937 rng(static_cast<std::uint32_t>(x));
    // A landmark is what its view is composed round: it is drawn in full.
    auto mesh = std::make_shared<eng::Mesh>();
    if (const auto standing = standProp(landmark, x, footing, rng))
      appendProp(*mesh, model, standing->prop, standing->place, landmark.tint);
    if (!mesh->positions.empty()) meshChild(root, std::string(name) + " " + std::to_string(++piece), mesh);
  }
}

void composeValleyFloor(eng::Object& root, float x0, float x1, float floor, const WorldLook& look) {
  auto mesh = std::make_shared<eng::Mesh>();
  MeshKit kit(*mesh, 77u, 0.03f);
  const vec4 ground = mix(look.far, look.mid, 0.4f);
  const float step = 40;
  for (float x = x0; x < x1; x += step) {
    for (float z = -10; z < 420; z += 70) {
      kit.quad({x, floor, z}, {x + step, floor, z}, {x + step, floor, z + 70}, {x, floor, z + 70},
               shade(ground, 0.9f + 0.1f * std::sin(x * 0.05f + z)), vec3(0, 1, 0));
    }
    // The river: a ribbon that wanders across the floor as the ride goes.
    const float za = 30 + 22 * std::sin(x * 0.013f), zb = 30 + 22 * std::sin((x + step) * 0.013f);
    kit.quad({x, floor + 0.05f, za - 4}, {x + step, floor + 0.05f, zb - 4}, {x + step, floor + 0.05f, zb + 4},
             {x, floor + 0.05f, za + 4}, look.water, vec3(0, 1, 0));
  }
  mesh->recalculateBounds();
  root.addChild("Valley Floor").add<eng::MeshRenderer>(mesh, std::make_shared<eng::Material>());
}

}  // namespace content
