// Drawing images: one quad, nine, or the share of a fill.
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/maths/pose.h"
#include "engine/render/texture.h"

namespace eng::ui {
namespace {

constexpr int kRadialSegments = 48;  // around a whole radial fill

vec2 lerp2(vec2 a, vec2 b, vec2 t) { return a + (b - a) * t; }

}  // namespace

std::pair<vec2, vec2> Image::area(const Paint& paint) const {
  const auto& tex = shown();
  if (!preserveAspect || !tex || tex->size().y == 0) return {vec2(0), paint.size};
  const float aspect = static_cast<float>(tex->size().x) / static_cast<float>(tex->size().y);
  vec2 size = paint.size;
  if (size.x / std::max(size.y, 1e-6f) > aspect)
    size.x = size.y * aspect;
  else
    size.y = size.x / aspect;
  const vec2 from = (paint.size - size) / 2.0f;
  return {from, from + size};
}

void Image::draw(const Paint& paint) const {
  const vec4 c = colour * paint.tint;
  if (c.a <= 0) return;
  if (type == Type::Sliced && shown()) return drawSliced(paint, c);
  if (type == Type::Filled) return drawFilled(paint, c);
  const auto [from, to] = area(paint);
  // The picture's top is at the rectangle's top: uv y runs down from it.
  paint.layer.quad(corners(paint, from, to),
                   {vec2(uv.x, uv.w), vec2(uv.z, uv.w), vec2(uv.z, uv.y), vec2(uv.x, uv.y)}, c, shown(),
                   blend);
}

void Image::drawSliced(const Paint& paint, vec4 c) const {
  const vec2 pic = vec2(shown()->size());
  // Edges in the rectangle and in the picture; the borders shrink together when it is too small.
  const vec4 edge = border * borderScale;
  const float fitX = std::min(1.0f, paint.size.x / std::max(edge.x + edge.z, 1e-6f));
  const float fitY = std::min(1.0f, paint.size.y / std::max(edge.y + edge.w, 1e-6f));
  const float xs[4] = {0, edge.x * fitX, paint.size.x - edge.z * fitX, paint.size.x};
  const float ys[4] = {0, edge.y * fitY, paint.size.y - edge.w * fitY, paint.size.y};
  const float us[4] = {uv.x, uv.x + border.x / pic.x, uv.z - border.z / pic.x, uv.z};
  const float vs[4] = {uv.w, uv.w - border.y / pic.y, uv.y + border.w / pic.y, uv.y};
  const auto cell = [&](int col, int row) {
    return corners(paint, {xs[col], ys[row]}, {xs[col + 1], ys[row + 1]});
  };
  const auto shows = [&](int col, int row) { return xs[col + 1] > xs[col] && ys[row + 1] > ys[row]; };
  // A middle of one colour, with a pixel around it that filtering reads, is drawn as that plain
  // colour: the rasteriser then looks nothing up for the largest piece, and leaves out the blend
  // where it is opaque. It goes first, so that the rim and what lies on the plate share batches
  // with the next plate's.
  const glm::ivec2 middleFrom(std::floor(us[1] * pic.x) - 1, std::floor(vs[2] * pic.y) - 1);
  const glm::ivec2 middleTo(std::ceil(us[2] * pic.x) + 1, std::ceil(vs[1] * pic.y) + 1);
  const std::optional<vec4> middle = shown()->solidColour(middleFrom, middleTo);
  if (middle && shows(1, 1)) {
    const vec4 plain = c * *middle;
    paint.layer.quad(cell(1, 1), {}, plain, nullptr,
                     blend == Blend::Alpha && plain.a >= 1 ? Blend::Opaque : blend);
  }
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      if (!shows(col, row) || (row == 1 && col == 1 && middle)) continue;
      paint.layer.quad(cell(col, row),
                       {vec2(us[col], vs[row]), vec2(us[col + 1], vs[row]), vec2(us[col + 1], vs[row + 1]),
                        vec2(us[col], vs[row + 1])},
                       c, shown(), blend);
    }
  }
}

void Image::drawFilled(const Paint& paint, vec4 c) const {
  const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (amount <= 0) return;
  const auto [areaFrom, areaTo] = area(paint);
  const vec2 from = areaFrom, to = areaTo;           // named copies, which lambdas can capture
  const vec2 uvLow(uv.x, uv.w), uvHigh(uv.z, uv.y);  // at the area's bottom left and top right
  auto uvAt = [&](vec2 p) { return lerp2(uvLow, uvHigh, (p - from) / max(to - from, vec2(1e-6f))); };
  auto quadOf = [&](vec2 a, vec2 b) {
    paint.layer.quad(corners(paint, a, b), {uvAt(a), uvAt({b.x, a.y}), uvAt(b), uvAt({a.x, b.y})}, c, shown(),
                     blend);
  };
  if (fillMethod == Fill::Horizontal) return quadOf(from, {from.x + (to.x - from.x) * amount, to.y});
  if (fillMethod == Fill::Vertical) return quadOf(from, {to.x, from.y + (to.y - from.y) * amount});

  // Radial: clockwise from the top, as wedges from the centre out to the rectangle's edge.
  const vec2 centre = (from + to) / 2.0f, half = (to - from) / 2.0f;
  auto rim = [&](float turn) {
    const vec2 d(std::sin(turn * kTwoPi), std::cos(turn * kTwoPi));
    const float reach = 1.0f / std::max(std::abs(d.x), std::abs(d.y));
    return centre + d * reach * half;
  };
  const int segments = std::max(1, static_cast<int>(std::ceil(amount * kRadialSegments)));
  for (int i = 0; i < segments; ++i) {
    const float a = amount * static_cast<float>(i) / segments,
                b = amount * static_cast<float>(i + 1) / segments;
    const vec2 p = rim(a), q = rim(b);
    auto at = [&](vec2 v) { return onScreen(paint, v); };
    paint.layer.quad({at(centre), at(centre), at(p), at(q)}, {uvAt(centre), uvAt(centre), uvAt(p), uvAt(q)},
                     c, shown(), blend);
  }
}

}  // namespace eng::ui
