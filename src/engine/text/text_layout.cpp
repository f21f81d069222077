// Laying texts out: shaping, breaking, shrinking and placing glyphs, with the caches that spare a
// frame the work when its texts have not changed.
#include "engine/text/text_layout.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace eng {
namespace {

constexpr size_t kKeptLayouts = 1024;     // texts: a few pages' worth
constexpr size_t kKeptParagraphs = 1024;  // shaped paragraphs and lines, each
constexpr float kFitSlack = 0.5f;         // px that a text may overrun its box and still fit
constexpr int kShrinkSteps = 8;           // halvings of the range of sizes: within 0.1 px
/// Ems between the baselines of lines with Arabic at the least: the Arabic face's marks and tall
/// letters reach down into the line above, and its descents up from the line below, closer than
/// 1.4 em (measured on the game's two-line Arabic texts at 32 px), where a mark reads as the
/// other line's.
constexpr float kArabicLineHeight = 1.4f;
constexpr int kArabicFace = 1;  // ShapedGlyph::face of the Arabic face

size_t mix(size_t seed, size_t value) {
  return seed ^ (value + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2));
}

}  // namespace

size_t TextLayouts::KeyHash::operator()(const Key& k) const {
  size_t h = std::hash<std::string>{}(k.text);
  for (float f : {k.box.x, k.box.y, k.size, k.slant, k.lineHeight, k.minSize, k.outline})
    h = mix(h, std::bit_cast<std::uint32_t>(f));
  return mix(h, static_cast<size_t>(k.flags));
}

TextLayouts::TextLayouts(const FontFiles& files)
    : fonts_(files), paragraphs_(kKeptParagraphs), lines_(kKeptParagraphs), layouts_(kKeptLayouts) {
  atlasGeneration_ = atlas_.generation();
}

TextCacheStats TextLayouts::stats() const {
  return {
      .layouts = static_cast<int>(layouts_.size()), .glyphs = atlas_.count(), .made = made_, .found = found_};
}

const std::vector<ShapedGlyph>& TextLayouts::shaped(std::string_view utf8, bool rightToLeft) {
  std::string key = (rightToLeft ? "R" : "L") + std::string(utf8);
  if (auto* kept = lines_.find(key)) return *kept;
  return lines_.put(std::move(key), fonts_.shape(utf8, rightToLeft));
}

const TextLayouts::Paragraph& TextLayouts::paragraph(std::string_view utf8) {
  std::string key(utf8);
  if (auto* kept = paragraphs_.find(key)) return *kept;
  Paragraph p{.rightToLeft = FontSet::rightToLeft(utf8)};
  p.glyphs = shaped(utf8, p.rightToLeft);
  const int length = static_cast<int>(utf8.size());
  for (int at = 0; at < length;) {
    if (utf8[static_cast<size_t>(at)] == ' ') {
      ++at;
      continue;
    }
    Word w{.start = at};
    while (at < length && utf8[static_cast<size_t>(at)] != ' ') ++at;
    w.end = at;
    p.words.push_back(w);
  }
  // Each glyph's advance goes to the word it belongs to, or to the spaces before that word.
  for (const ShapedGlyph& g : p.glyphs) {
    const auto word = std::upper_bound(p.words.begin(), p.words.end(), g.byte,
                                       [](int byte, const Word& w) { return byte < w.end; });
    if (word == p.words.end()) continue;  // trailing spaces
    (g.byte >= word->start ? word->width : word->spaceBefore) += g.advance;
  }
  return paragraphs_.put(std::move(key), std::move(p));
}

std::vector<TextLayouts::Line> TextLayouts::breakLines(std::string_view utf8, float size, float width) {
  std::vector<Line> lines;
  const int length = static_cast<int>(utf8.size());
  for (int start = 0; start <= length;) {
    int end = start;
    while (end < length && utf8[static_cast<size_t>(end)] != '\n') ++end;
    const Paragraph& p = paragraph(utf8.substr(static_cast<size_t>(start), static_cast<size_t>(end - start)));
    const bool arabic =
        std::ranges::any_of(p.glyphs, [](const ShapedGlyph& g) { return g.face == kArabicFace; });
    const size_t first = lines.size();
    if (p.words.empty()) {
      lines.push_back({start, start, 0, p.rightToLeft});
    } else {
      // The first line keeps the paragraph's leading spaces; a wrapped line drops the space it
      // broke at.
      Line line{start, start + p.words[0].end, p.words[0].spaceBefore + p.words[0].width, p.rightToLeft};
      for (size_t i = 1; i < p.words.size(); ++i) {
        const Word& w = p.words[i];
        if (width > 0 && (line.width + w.spaceBefore + w.width) * size > width + kFitSlack) {
          lines.push_back(line);
          line = {start + w.start, start + w.end, w.width, p.rightToLeft};
        } else {
          line.end = start + w.end;
          line.width += w.spaceBefore + w.width;
        }
      }
      lines.push_back(line);
    }
    for (size_t n = first; n < lines.size(); ++n) lines[n].arabic = arabic;
    start = end + 1;
  }
  return lines;
}

float TextLayouts::lineStep(const std::vector<Line>& lines, const TextStyle& style) {
  const bool arabic = std::ranges::any_of(lines, [](const Line& l) { return l.arabic; });
  return arabic ? std::max(style.lineHeight, kArabicLineHeight) : style.lineHeight;
}

vec2 TextLayouts::extent(const std::vector<Line>& lines, float size, float lineHeight) const {
  if (lines.empty()) return vec2(0);
  float widest = 0;
  for (const Line& l : lines) widest = std::max(widest, l.width);
  const float height = static_cast<float>(lines.size() - 1) * lineHeight + fonts_.ascent() + fonts_.descent();
  return vec2(widest, height) * size;
}

TextLayout TextLayouts::layOut(std::string_view utf8, const TextStyle& style, vec2 outerBox) {
  TextLayout out;
  if (utf8.empty()) return out;
  // The outline is ink too: letters keep that far inside each side that the box bounds.
  const float pad = std::max(0.0f, style.outline);
  const vec2 margin(outerBox.x > 0 ? pad : 0, outerBox.y > 0 ? pad : 0);
  const vec2 box = glm::max(outerBox - 2.0f * margin, glm::min(outerBox, vec2(1)));
  const float wrapWidth = style.wrap ? box.x : 0;
  const auto wrapAt = [&](float overhang) {
    return wrapWidth > 0 ? std::max(1.0f, wrapWidth - overhang) : 0.0f;
  };
  // Slanted letters lean past their advance at the top: the box must hold that too.
  const float shear = std::tan(style.slant * kDegToRad);
  const float overhangEm = std::max(0.0f, shear * fonts_.ascent());
  const auto fitsAt = [&](float size) {
    const std::vector<Line> lines = breakLines(utf8, size, wrapAt(overhangEm * size));
    const vec2 e = extent(lines, size, lineStep(lines, style));
    return (box.x <= 0 || e.x + overhangEm * size <= box.x + kFitSlack) &&
           (box.y <= 0 || e.y <= box.y + kFitSlack);
  };
  float size = style.size;
  bool fits = fitsAt(size);
  if (!fits && style.shrinkToFit) {
    float low = std::min(style.minSize, style.size), high = style.size;
    fits = fitsAt(low);
    if (fits) {
      for (int i = 0; i < kShrinkSteps; ++i) {
        const float middle = (low + high) * 0.5f;
        (fitsAt(middle) ? low : high) = middle;
      }
    }
    size = low;
  }

  const float overhang = overhangEm * size;
  const std::vector<Line> lines = breakLines(utf8, size, wrapAt(overhang));
  const float lineHeight = lineStep(lines, style);
  const float ascent = fonts_.ascent() * size, step = lineHeight * size;
  const vec2 block = extent(lines, size, lineHeight);
  const float top = style.valign == VAlign::Top      ? box.y
                    : style.valign == VAlign::Middle ? (box.y + block.y) * 0.5f
                                                     : block.y;
  const float scale = size / static_cast<float>(FontSet::kFieldEm);
  float widest = 0;
  for (size_t n = 0; n < lines.size(); ++n) {
    const Line& line = lines[n];
    const auto& glyphs =
        shaped(utf8.substr(static_cast<size_t>(line.start), static_cast<size_t>(line.end - line.start)),
               line.rightToLeft);
    float width = 0;
    for (const ShapedGlyph& g : glyphs) width += g.advance;
    width *= size;
    widest = std::max(widest, width);
    const float baseline = top - ascent - static_cast<float>(n) * step;
    const float room = box.x - width - overhang;
    float pen = style.align == Align::Left ? 0 : style.align == Align::Centre ? room * 0.5f : room;
    for (const ShapedGlyph& g : glyphs) {
      const GlyphAtlas::Entry& e = atlas_.glyph(fonts_, g.face, g.index);
      if (e.size.x > 0) {
        const vec2 corner = margin + vec2(pen, baseline) + (g.offset + e.topLeft) * size;
        const LaidGlyph laid{.min = vec2(corner.x, corner.y - static_cast<float>(e.size.y) * scale),
                             .max = vec2(corner.x + static_cast<float>(e.size.x) * scale, corner.y),
                             .baseline = margin.y + baseline,
                             .field = vec4(e.at, e.at + e.size),
                             .byte = line.start + g.byte,
                             .missing = g.index == 0};
        out.glyphs.push_back(laid);
      }
      pen += g.advance * size;
    }
  }
  out.metrics = {.size = vec2(widest + (lines.empty() ? 0 : overhang), block.y),
                 .lines = static_cast<int>(lines.size()),
                 .usedSize = size,
                 .fits = fits};
  out.pxPerFieldPx = scale;
  out.shear = shear;
  return out;
}

const TextLayout& TextLayouts::get(std::string_view utf8, const TextStyle& style, vec2 box) {
  Key key{.text = std::string(utf8),
          .box = box,
          .size = style.size,
          .slant = style.slant,
          .lineHeight = style.lineHeight,
          .minSize = style.minSize,
          .outline = style.outline,
          .flags = static_cast<int>(style.align) | static_cast<int>(style.valign) << 2 |
                   static_cast<int>(style.wrap) << 4 | static_cast<int>(style.shrinkToFit) << 5};
  if (atlas_.generation() != atlasGeneration_) {
    layouts_.clear();
    atlasGeneration_ = atlas_.generation();
  }
  if (auto* kept = layouts_.find(key)) {
    ++found_;
    return *kept;
  }
  ++made_;
  TextLayout layout = layOut(utf8, style, box);
  // A full atlas that started again while this text was laid out left some of its glyphs behind.
  if (atlas_.generation() != atlasGeneration_) {
    layouts_.clear();
    atlasGeneration_ = atlas_.generation();
    layout = layOut(utf8, style, box);
  }
  return layouts_.put(std::move(key), std::move(layout));
}

}  // namespace eng
