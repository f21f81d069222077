// One outline gives a piece both its colliders and, in the world's kit, its mesh.
#include "content/track/track_builder.h"

#include <cmath>

#include "content/pickups/pickup_templates.h"
#include "content/track/piece_catalogue.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/level/finish_line.h"
#include "game/names/object_names.h"
#include "game/ride/camera_volume.h"
#include "game/track/far_from_view.h"
#include "game/track/loop_gate.h"

namespace content {
namespace {

constexpr float kTrackHalfWidth = 1.5f;  // units either side of the riding line, in z
constexpr float kVolumeHeight = 60;      // camera volumes and the finish reach this high
// The rock walls that close the track's two ends, so that no ride goes off the back or past the
// run-out after the finish.
constexpr float kEndWallWidth = 3;      // units
constexpr float kEndWallHeight = 16;    // units above the line
constexpr float kLoopThickness = 0.5f;  // units of a loop's band behind its ridden face
constexpr float kLoopHandOver = 2.5f;   // units of a loop's face that both its halves cover

void buildEndWall(eng::Object& parent, const char* name, eng::vec2 foot, float side) {
  eng::Object& o = parent.addChild(name);
  o.setLocalPosition({foot.x + side * kEndWallWidth / 2, foot.y + kEndWallHeight / 2 - 2, 0});
  auto& box = o.add<eng::BoxCollider2D>();
  box.size = {kEndWallWidth, kEndWallHeight};
  box.material.friction = 1;
  o.tag = std::string(names::kTagGround);
}

/// The solid below a run: its top from right to left, then down and along the bottom, so that the
/// one-sided chain faces up.
std::vector<eng::vec2> outline(const TrackLayout::Run& run) {
  std::vector<eng::vec2> pts(run.top.rbegin(), run.top.rend());
  pts.push_back({run.top.front().x, run.bottom});
  pts.push_back({run.top.back().x, run.bottom});
  return pts;
}

/// The strip the ragdoll and the falling bike land on: the top, three units wide.
void addGround3D(eng::Object& o, const TrackLayout::Run& run) {
  auto& mesh = o.add<eng::MeshCollider3D>();
  for (const eng::vec2& p : run.top) {
    mesh.vertices.push_back({p.x, p.y, -kTrackHalfWidth});
    mesh.vertices.push_back({p.x, p.y, kTrackHalfWidth});
  }
  for (std::uint32_t i = 0; i + 1 < run.top.size(); ++i) {
    const std::uint32_t a = 2 * i, b = a + 1, c = a + 2, d = a + 3;
    mesh.indices.insert(mesh.indices.end(), {a, c, b, b, c, d});
  }
  o.tag = std::string(names::kTagGround);
}

eng::Object& volume(eng::Object& parent, std::string name, eng::vec2 at, eng::vec2 size) {
  eng::Object& o = parent.addChild(std::move(name));
  o.setLocalPosition({at.x, at.y + size.y / 2 - 2, 0});
  auto& box = o.add<eng::BoxCollider2D>();
  box.size = size;
  box.isTrigger = true;
  return o;
}

void buildLoop(eng::Object& parent, const TrackLayout::Loop& loop, int index) {
  eng::Object& o = parent.addChild("Loop " + std::to_string(index));
  const eng::vec2 centre = loop.bottom + eng::vec2(0, loop.radius);
  // Each half is a band with the ridden face inside, clockwise round the centre, and a back
  // outside it. The band gives the half an inside, as the ground has: a tyre pressed onto the
  // face is on solid ground to the bike's probes, which start just beyond the tyre.
  auto half = [&](const char* name, float from, float to) -> eng::ChainCollider2D& {
    eng::Object& h = o.addChild(name);
    auto& chain = h.add<eng::ChainCollider2D>();
    const int n = std::max(16, static_cast<int>(std::abs(to - from) * loop.radius / TrackLayout::kStep));
    auto arc = [&](float radius, bool back) {
      for (int i = 0; i <= n; ++i) {
        const float t = static_cast<float>(back ? n - i : i) / static_cast<float>(n);
        const float a = from + (to - from) * t;
        chain.points.push_back(centre + radius * eng::vec2(std::cos(a), std::sin(a)));
      }
    };
    arc(loop.radius, false);
    arc(loop.radius + kLoopThickness, true);
    return chain;
  };
  // The exit half reaches back past the top over the bike's length, so that the back wheel still
  // has the face under it when the front wheel's passing the top switches the entry half off.
  auto& entry = half("Entry", eng::kPi / 2, -eng::kPi / 2);
  auto& exit = half("Exit", 3 * eng::kPi / 2, eng::kPi / 2 - kLoopHandOver / loop.radius);
  exit.setEnabled(false);
  auto gate = [&](const char* name, eng::vec2 at, eng::vec2 size, bool atTop) {
    eng::Object& g = o.addChild(name);
    g.setLocalPosition({at.x, at.y, 0});
    auto& box = g.add<eng::BoxCollider2D>();
    box.size = size;
    box.isTrigger = true;
    auto& lg = g.add<LoopGate>();
    lg.entryHalf = &entry;
    lg.exitHalf = &exit;
    lg.atTop = atTop;
  };
  // The top gate reaches down from the top of the loop, where only a bike riding it can be.
  gate("Top", centre + eng::vec2(-0.3f, loop.radius * 0.75f), {0.6f, loop.radius * 0.5f}, true);
  gate("Approach", loop.bottom + eng::vec2(-loop.radius - 3, 1.5f), {1.0f, 3.0f}, false);
}

/// The pick-up template that a marker places, if it is one.
const char* pickupTemplate(TrackPiece::Kind kind) {
  switch (kind) {
    case TrackPiece::SavePoint:
      return kSavePointTemplate;
    case TrackPiece::Star:
      return kStarTemplate;
    case TrackPiece::Coin:
      return kCoinTemplate;
    case TrackPiece::Bomb:
      return kBombTemplate;
    default:
      return nullptr;
  }
}

std::string_view viewTag(const std::string& view) {
  if (view == "longview") return names::kTagLongview;
  if (view == "longview2") return names::kTagLongview2;
  if (view == "longview3") return names::kTagLongview3;
  return names::kTagNormalview;
}

}  // namespace

void buildTrack(eng::Object& parent, const TrackLayout& layout, const WorldLook& look) {
  for (size_t i = 0; i < layout.runs.size(); ++i) {
    const TrackLayout::Run& run = layout.runs[i];
    eng::Object& o = parent.addChild("Ground " + std::to_string(i + 1));
    auto& chain = o.add<eng::ChainCollider2D>();
    chain.points = outline(run);
    chain.material.friction = 1;
    addGround3D(o, run);
  }
  if (!layout.runs.empty()) {
    buildEndWall(parent, "Start wall", layout.runs.front().top.front(), -1);
    buildEndWall(parent, "End wall", layout.runs.back().top.back(), 1);
  }
  for (size_t i = 0; i < layout.loops.size(); ++i)
    buildLoop(parent, layout.loops[i], static_cast<int>(i + 1));
  for (const TrackLayout::Gap& gap : layout.gaps) {
    const float width = gap.x1 - gap.x0;
    eng::Object& water = parent.addChild(std::string(names::kWaterTrigger));
    // It reaches a little over the surface: what dips into the water is in it.
    water.setLocalPosition({(gap.x0 + gap.x1) / 2, gap.waterY(look) - 0.8f, 0});
    auto& box = water.add<eng::BoxCollider2D>();
    box.size = {width + 6, 2};
    box.isTrigger = true;
  }
  int cameras = 0;
  for (const TrackLayout::Marker& m : layout.markers) {
    switch (m.kind) {
      case TrackPiece::Camera: {
        eng::Object& v = volume(parent, "Camera " + std::to_string(++cameras), m.at, {1, kVolumeHeight});
        v.tag = std::string(viewTag(m.view));
        v.add<Checkcamtrigger>();
        break;
      }
      case TrackPiece::Finish: {
        // The line's object stands on the track, so that the celebration made at its place is seen.
        eng::Object& f = volume(parent, "Finish", m.at, {1, kVolumeHeight});
        f.setLocalPosition({m.at.x, m.at.y, 0});
        f.get<eng::BoxCollider2D>()->offset = {0, kVolumeHeight / 2 - 2};
        f.add<LevelFinishTrigger>();
        break;
      }
      case TrackPiece::Piece:
        placePiece(parent, *m.piece, m.args, look).setLocalPosition({m.at.x, m.at.y, 0}, eng::Move::Jump);
        break;
      default:
        if (const char* name = pickupTemplate(m.kind))
          parent.engine().instantiate(name, &parent).setLocalPosition({m.at.x, m.at.y, 0}, eng::Move::Jump);
        break;
    }
  }
  parent.add<FarFromView>();
}

}  // namespace content
