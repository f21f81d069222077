// Text: the one set of laid-out texts and their atlas, and the quads that a text draws.
#include "engine/text/text.h"

#include <algorithm>
#include <optional>

#include "engine/text/text_layout.h"

namespace eng {
namespace {

/// The shadow's softness, in ems of the text: a blur that grows with the letters.
constexpr float kShadowBlurEm = 0.06f;
/// The thinnest a distance may get before the field's reach runs out, in its 0..1 units.
constexpr float kLeastEdge = 0.03f;
/// Px beyond a letter's edge that its smoothing may reach, with room for mipmaps' blur.
constexpr float kSmoothingPx = 1.5f;

std::optional<TextLayouts>& layouts() {
  static std::optional<TextLayouts> kept;
  return kept;
}

TextLayouts& texts() {
  auto& kept = layouts();
  if (!kept) kept.emplace(FontFiles{});
  return *kept;
}

}  // namespace

void useFonts(const FontFiles& files) {
  // The faces are read before the old ones go, so that a bad file leaves them as they were.
  TextLayouts fresh(files);
  layouts().reset();
  layouts().emplace(files);
}

TextMetrics measureText(std::string_view utf8, const TextStyle& style, vec2 box) {
  return texts().get(utf8, style, box).metrics;
}

std::vector<PlacedGlyph> placeGlyphs(std::string_view utf8, ScreenRect rect, const TextStyle& style) {
  const TextLayout& layout = texts().get(utf8, style, rect.size);
  const float reach = FontSet::kFieldSpread * layout.pxPerFieldPx;
  std::vector<PlacedGlyph> out;
  out.reserve(layout.glyphs.size());
  for (const LaidGlyph& g : layout.glyphs)
    out.push_back({rect.position + g.min + reach, rect.position + g.max - reach, g.byte, g.missing});
  return out;
}

TextCacheStats textCacheStats() { return texts().stats(); }

namespace {

/// Gives each quad of the text, in drawing order, to `emit`; returns the layout.
template <class Emit>
const TextLayout& layQuads(std::string_view utf8, ScreenRect rect, const TextStyle& style, vec4 tint,
                           Emit&& emit) {
  TextLayouts& all = texts();
  const TextLayout& layout = all.get(utf8, style, rect.size);
  if (layout.glyphs.empty()) return layout;
  const GlyphAtlas& atlas = all.atlas();
  const vec2 perAtlasPx = 1.0f / vec2(atlas.size());

  // Distances in the field run 0..1 over twice its spread; a screen px is this much of that.
  const float perPx = 1.0f / (layout.pxPerFieldPx * 2.0f * FontSet::kFieldSpread);
  const float fillEdge = 0.5f;
  const float outlineEdge = std::max(kLeastEdge, fillEdge - style.outline * perPx);
  const float blur = std::min(kShadowBlurEm * layout.metrics.usedSize * perPx, outlineEdge - kLeastEdge);

  // Each pass's quads reach only as far past the letters as its ink may: the fill one pixel, the
  // outline its width more, the shadow its blur too. The rest of the field would be shaded for
  // nothing.
  const float reach = FontSet::kFieldSpread * layout.pxPerFieldPx;
  const auto pass = [&](vec2 offset, vec4 colour, DistanceInk ink, float inkPx) {
    if (colour.a <= 0) return;
    const float in = std::max(0.0f, reach - inkPx - kSmoothingPx);
    const float inField = in / layout.pxPerFieldPx;
    const vec2 origin = rect.position + offset;
    for (const LaidGlyph& g : layout.glyphs) {
      const vec2 a = g.min + in, b = g.max - in;
      const auto lean = [&](vec2 p) { return origin + vec2(p.x + (p.y - g.baseline) * layout.shear, p.y); };
      const vec2 uvA = vec2(g.field.x + inField, g.field.w - inField) * perAtlasPx;
      const vec2 uvB = vec2(g.field.z - inField, g.field.y + inField) * perAtlasPx;
      emit(TextQuad{{lean(a), lean(vec2(b.x, a.y)), lean(b), lean(vec2(a.x, b.y))},
                    {uvA, vec2(uvB.x, uvA.y), uvB, vec2(uvA.x, uvB.y)},
                    colour,
                    ink});
    }
  };
  // Every letter's shadow goes under every outline, and every outline under every fill, so that
  // no letter's outline covers its neighbour.
  const float outlinePx = (fillEdge - outlineEdge) / perPx;
  if (style.shadow != vec2(0))
    pass(vec2(style.shadow.x, -style.shadow.y), style.shadowColour * tint, {outlineEdge, blur},
         outlinePx + 2 * blur / perPx);
  if (style.outline > 0) pass(vec2(0), style.outlineColour * tint, {outlineEdge, 0}, outlinePx);
  pass(vec2(0), style.colour * tint, {fillEdge, 0}, 0);
  return layout;
}

}  // namespace

TextMetrics drawText(ImmediateLayer& layer, std::string_view utf8, ScreenRect rect, const TextStyle& style,
                     vec4 tint) {
  // The atlas is read after the layout, which may have grown it.
  return layQuads(utf8, rect, style, tint,
                  [&](const TextQuad& q) {
                    layer.distanceQuad(q.corners, q.uvs, q.colour, texts().atlas().texture(), q.ink);
                  })
      .metrics;
}

TextQuads textQuads(std::string_view utf8, ScreenRect rect, const TextStyle& style, vec4 tint) {
  TextQuads out;
  out.metrics = layQuads(utf8, rect, style, tint, [&](const TextQuad& q) { out.quads.push_back(q); }).metrics;
  out.atlas = texts().atlas().texture();
  return out;
}

}  // namespace eng
