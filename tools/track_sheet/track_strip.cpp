// Draws one track's side view as a strip picture: its rock and planks, the gaps between them,
// its loops, and where its set pieces, save points, pick-ups and finish stand.
//   track_strip TRACK_FILE OUT.png
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "content/track/track_layout.h"
#include "engine/render/image.h"

namespace {

using eng::vec2;
using eng::vec4;

// The two scales differ, so shapes are stretched: 10 units along the track take 15 px, 10 units of
// height 30 px.
constexpr float kAcross = 1.5f;  // px a unit along the track
constexpr float kUp = 3.0f;      // px a unit of height: twice the truth, so that hills read
constexpr int kMargin = 12;      // px around the track
constexpr float kBelow = 6;      // units of rock drawn under the lowest riding line
constexpr float kAbove = 14;     // units of sky kept over the highest

const vec4 kSky{0.14f, 0.1f, 0.18f, 1};
const vec4 kRock{0.55f, 0.3f, 0.3f, 1};
const vec4 kTop{0.96f, 0.74f, 0.5f, 1};
const vec4 kPlanks{1.0f, 0.89f, 0.67f, 1};
const vec4 kWater{0.28f, 0.7f, 0.78f, 1};
const vec4 kPiece{0.22f, 0.75f, 0.7f, 1};
const vec4 kSavePoint{0.3f, 0.95f, 0.4f, 1};
const vec4 kStar{1.0f, 0.85f, 0.1f, 1};
const vec4 kCoin{1.0f, 0.6f, 0.15f, 1};
const vec4 kBomb{0.95f, 0.2f, 0.15f, 1};
const vec4 kCamera{0.55f, 0.5f, 0.65f, 1};

// Turns track units into pixels and paints them. x0 and yTop must be set before px() or py() is
// used, as both measure from them.
struct Canvas {
  eng::Image image;
  float x0, yTop;  // the units at the picture's left and top

  int px(float x) const { return static_cast<int>(std::lround((x - x0) * kAcross)) + kMargin; }
  // Rows count downward while heights grow upward, hence yTop - y: with yTop 50, a height of 40
  // lands on row 30 + 12 = 42.
  int py(float y) const { return static_cast<int>(std::lround((yTop - y) * kUp)) + kMargin; }
  void dot(int x, int y, int radius, vec4 c) {
    for (int dy = -radius; dy <= radius; ++dy)
      for (int dx = -radius; dx <= radius; ++dx)
        if (dx * dx + dy * dy <= radius * radius) put(x + dx, y + dy, c);
  }
  // Corners may come in either order and are both included, so equal x values still paint one
  // column.
  void box(int x0, int y0, int x1, int y1, vec4 c) {
    for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
      for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) put(x, y, c);
  }
  // Clips to the picture, which lets the callers draw over its edges without checking.
  void put(int x, int y, vec4 c) {
    if (x >= 0 && y >= 0 && x < image.size.x && y < image.size.y) image.set(x, y, c);
  }
};

// Later layers cover earlier ones: ground, then water, then loops.
void drawRuns(Canvas& c, const content::TrackLayout& layout) {
  for (const auto& run : layout.runs) {
    // Written as i + 1 < size so that an empty run draws nothing; size() - 1 would wrap around in
    // an unsigned type.
    for (size_t i = 0; i + 1 < run.top.size(); ++i) {
      const vec2 a = run.top[i], b = run.top[i + 1];
      bool planks = false;
      // A segment is planks or rock as a whole, judged by its left point. The span is half open,
      // so a segment starting right at x1 is rock again.
      for (const auto& s : run.spans) planks = planks || (s.kind == s.Planks && a.x >= s.x0 && a.x < s.x1);
      for (int x = c.px(a.x); x <= c.px(b.x); ++x) {
        // How far column x lies along the segment: from column 42 to 45, column 43 gives 1/3. An
        // upright segment falls in one column, where 0 avoids dividing by zero.
        const float t = c.px(b.x) == c.px(a.x) ? 0 : float(x - c.px(a.x)) / float(c.px(b.x) - c.px(a.x));
        const int top = c.py(a.y + (b.y - a.y) * t);
        if (planks) {
          // Planks are four rows thick with sky left under them, while rock fills the column down
          // to the picture's bottom.
          c.box(x, top, x, top + 3, kPlanks);
        } else {
          c.box(x, top + 2, x, c.image.size.y - 1, kRock);
          c.box(x, top, x, top + 1, kTop);
        }
      }
    }
  }
  for (const auto& gap : layout.gaps)
    c.box(c.px(gap.x0), c.image.size.y - 4, c.px(gap.x1), c.image.size.y - 1, kWater);
  // The centre lies one radius above the loop's bottom. With the two scales a loop of radius 5
  // comes out about 15 px wide and 30 px high.
  for (const auto& loop : layout.loops) {
    const vec2 centre = loop.bottom + vec2(0, loop.radius);
    for (int i = 0; i < 360; ++i) {
      const float a = static_cast<float>(i) * 3.14159265f / 180;
      c.box(c.px(centre.x + loop.radius * std::cos(a)), c.py(centre.y + loop.radius * std::sin(a)),
            c.px(centre.x + loop.radius * std::cos(a)) + 1, c.py(centre.y + loop.radius * std::sin(a)) + 1,
            kPlanks);
    }
  }
}

void drawMarkers(Canvas& c, const content::TrackLayout& layout) {
  using K = content::TrackPiece::Kind;
  for (const auto& m : layout.markers) {
    const int x = c.px(m.at.x), y = c.py(m.at.y);
    switch (m.kind) {
      case K::Piece:
        c.box(x - 4, y - 10, x + 4, y - 2, kPiece);
        break;
      case K::SavePoint:
        c.box(x - 1, y - 18, x + 1, y, kSavePoint);
        break;
      case K::Star:
        c.dot(x, y, 4, kStar);
        break;
      case K::Coin:
        c.dot(x, y, 2, kCoin);
        break;
      case K::Bomb:
        c.dot(x, y - 3, 3, kBomb);
        break;
      case K::Finish:
        // Eight bands of three rows, white first and sky colour in between, from y - 24 down to y
        // - 1.
        for (int k = 0; k < 8; ++k)
          c.box(x - 2, y - 24 + k * 3, x + 2, y - 22 + k * 3, k % 2 ? kSky : vec4(1));
        break;
      case K::Camera:
        // Only the camera's x matters here: its tick stands in the top margin, clear of the track.
        c.box(x, kMargin / 2, x, kMargin, kCamera);
        break;
      default:
        break;
    }
  }
}

}  // namespace

// Lays out the track, measures it, sizes the picture to fit, then paints the ground before the
// markers so that the markers stay visible.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: track_strip TRACK_FILE OUT.png\n");
    return 2;
  }
  try {
    const content::TrackLayout layout = content::layOut(content::readTrack(argv[1]));
    // Starts beyond any expected coordinate, so that the first point replaces all four.
    float low = 1e9f, high = -1e9f, left = 1e9f, right = -1e9f;
    for (const auto& run : layout.runs) {
      for (const vec2 p : run.top) {
        low = std::min(low, p.y), high = std::max(high, p.y);
        left = std::min(left, p.x), right = std::max(right, p.x);
      }
    }
    // Markers and loops can only raise the top; the sides and the lowest line come from the ground
    // alone.
    for (const auto& m : layout.markers) high = std::max(high, m.at.y);
    for (const auto& loop : layout.loops) high = std::max(high, loop.bottom.y + 2 * loop.radius);
    // Must come before the size is worked out, which would otherwise use the untouched starting
    // bounds.
    if (layout.runs.empty()) throw std::runtime_error("the track has no ground");
    Canvas c{{}, left, high + kAbove};
    // A track 200 units long with heights from 0 to 20 gives 300 + 24 = 324 px by (20 + 14 + 6) *
    // 3 + 24 = 144 px.
    const glm::ivec2 size(static_cast<int>((right - left) * kAcross) + 2 * kMargin,
                          static_cast<int>((high + kAbove - (low - kBelow)) * kUp) + 2 * kMargin);
    c.image = eng::Image::solid(size, kSky);
    drawRuns(c, layout);
    drawMarkers(c, layout);
    std::string error;
    if (!eng::writePng(argv[2], c.image, error)) throw std::runtime_error(error);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", argv[1], e.what());
    return 1;
  }
  return 0;
}
