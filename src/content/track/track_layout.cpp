// Laying out a track: a cursor walks the pieces and samples each one's top outline.
#include "content/track/track_layout.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "content/looks/world_look.h"

namespace content {
namespace {

constexpr float kRiverDepth = 14;  // units below the lower lip of a gap

/// Walks the pieces from left to right, keeping the end of the current surface.
struct Cursor {
  TrackLayout& out;
  const std::string& path;
  float x = 0, y = 0;
  bool open = false;  // a run is being drawn

  TrackLayout::Run& run() {
    if (!open) {
      out.runs.push_back({});
      out.runs.back().top.push_back({x, y});
      open = true;
    }
    return out.runs.back();
  }
  /// Appends the outline y = f(t) for t in 0..1 over `length`, carried by `kind`.
  template <class F>
  void extend(float length, TrackLayout::Span::Kind kind, float footY, F f) {
    TrackLayout::Run& r = run();
    const int n = std::max(1, static_cast<int>(std::ceil(length / TrackLayout::kStep)));
    const float y0 = y;
    for (int i = 1; i <= n; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(n);
      r.top.push_back({x + length * t, y0 + f(t)});
    }
    r.spans.push_back({kind, x, x + length, footY});
    x += length;
    y = r.top.back().y;
  }
  /// Ends the run with a gap of `width`, its far side `rise` higher, and the river below it.
  void gap(float width, float rise, int line, std::string_view what) {
    if (!open) throw TrackError(fmt::format("{}:{}: {} needs ground before it", path, line, what));
    const float x0 = x;
    open = false;
    x += width;
    y += rise;
    const float lip = std::min(y, out.runs.back().top.back().y);
    out.gaps.push_back({x0, x, lip, lip - kRiverDepth});
  }
};

/// Eases from 0 to 1 with no kink at either end.
float ease(float t) { return 0.5f - 0.5f * std::cos(eng::kPi * t); }

}  // namespace

float TrackLayout::Gap::waterY(const WorldLook& look) const {
  constexpr float kRiverSurface = 0.8f;  // units over the gap's floor
  return look.waterBelowLip > 0 ? lipY - look.waterBelowLip : floorY + kRiverSurface;
}

bool TrackLayout::surfaceAt(float x, float& y) const {
  for (const Run& r : runs) {
    if (r.top.empty() || x < r.top.front().x || x > r.top.back().x) continue;
    auto it =
        std::lower_bound(r.top.begin(), r.top.end(), x, [](const eng::vec2& p, float v) { return p.x < v; });
    if (it == r.top.begin()) {
      y = it->y;
      return true;
    }
    const eng::vec2 b = *it, a = *(it - 1);
    y = a.y + (b.y - a.y) * (x - a.x) / std::max(1e-6f, b.x - a.x);
    return true;
  }
  return false;
}

TrackLayout layOut(const TrackFile& track) {
  TrackLayout out;
  Cursor c{out, track.path};
  bool startSet = false;
  for (const TrackPiece& p : track.pieces) {
    using K = TrackPiece::Kind;
    const float rise = p.rise;
    switch (p.kind) {
      case K::Ground:
        c.extend(p.length, TrackLayout::Span::Rock, 0, [&](float t) { return rise * ease(t); });
        break;
      case K::Hill:
      case K::Dip:
        c.extend(p.length, TrackLayout::Span::Rock, 0,
                 [&](float t) { return rise * 0.5f * (1 - std::cos(eng::kTwoPi * t)); });
        break;
      case K::Ramp: {
        // y = c x^2 with the slope at the lip tan(angle): the lip stands length tan(angle) / 2 up.
        const float slope = std::tan(p.angle * eng::kPi / 180);
        const float foot = c.y;
        c.extend(p.length, TrackLayout::Span::Planks, foot,
                 [&](float t) { return slope * p.length * t * t / 2; });
        break;
      }
      case K::Landing: {
        // Down at `angle` where it starts, flat where it ends.
        const float slope = std::tan(p.angle * eng::kPi / 180);
        const float drop = slope * p.length / 2;
        c.extend(p.length, TrackLayout::Span::Planks, c.y - drop,
                 [&](float t) { return -slope * p.length * (t - t * t / 2); });
        break;
      }
      case K::Gap:
        c.gap(p.length, p.rise, p.line, "a gap");
        break;
      case K::Piece:
        if (p.piece->fit == PieceSpec::AcrossGap) {
          // The piece stands at the near lip; its gap's far side may stand higher or lower.
          out.markers.push_back({p.kind, {c.x, c.y}, "", p.line, p.piece, p.args});
          c.gap(p.args["width"], p.args["rise"], p.line, p.piece->command);
        } else {
          const float ahead = p.args["ahead"];
          out.markers.push_back({p.kind, {c.x + ahead, c.y}, "", p.line, p.piece, p.args});
        }
        break;
      case K::Loop: {
        TrackLayout::Run& r = c.run();
        out.loops.push_back({{c.x, c.y}, p.radius});
        r.spans.push_back({TrackLayout::Span::Rock, c.x, c.x, 0});
        break;
      }
      case K::Start:
        out.start = {c.x, c.y};
        startSet = true;
        break;
      case K::Camera:
      case K::Finish:
        out.markers.push_back({p.kind, {c.x, c.y}, p.view, p.line});
        break;
      case K::SavePoint:
      case K::Star:
      case K::Coin:
      case K::Bomb:
        out.markers.push_back({p.kind, {c.x + p.ahead, c.y + p.height}, "", p.line});
        break;
    }
  }
  if (out.runs.empty()) throw TrackError(fmt::format("{}: the track has no ground", track.path));
  // Save points and bombs stand on the riding surface where they are, wherever the line then goes.
  for (TrackLayout::Marker& m : out.markers) {
    const bool onLine = m.kind == TrackPiece::Piece && m.piece->fit == PieceSpec::OnLine;
    if (m.kind != TrackPiece::SavePoint && m.kind != TrackPiece::Bomb && !onLine) continue;
    if (!out.surfaceAt(m.at.x, m.at.y))
      throw TrackError(fmt::format("{}:{}: a {} must stand on ground", track.path, m.line,
                                   onLine                       ? m.piece->command
                                   : m.kind == TrackPiece::Bomb ? "bomb"
                                                                : "save point"));
  }
  if (!startSet) out.start = out.runs.front().top.front() + eng::vec2(3, 0);
  for (TrackLayout::Run& r : out.runs) {
    float lowest = r.top.front().y;
    for (const eng::vec2& p : r.top) lowest = std::min(lowest, p.y);
    r.bottom = lowest - TrackLayout::kCliffDepth;
  }
  out.length = c.x;
  return out;
}

}  // namespace content
