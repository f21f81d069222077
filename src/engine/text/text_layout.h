// Laying a text out: paragraphs shaped once, broken into lines that keep within the box, shrunk
// until they fit, and placed as glyph quads; each result kept while it is asked for again.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/font_set.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/recent_cache.h"
#include "engine/text/text.h"

namespace eng {

/// One glyph as it is drawn: its field's quad, upright, and where the field lies in the atlas.
struct LaidGlyph {
  vec2 min{0}, max{0};  // px from the box's bottom left; the field's reach lies inside the quad
  float baseline = 0;   // px from the box's bottom: the slant leans the quad about it
  vec4 field{0};        // atlas px: left, top, right, bottom
  int byte = 0;
  bool missing = false;
};

struct TextLayout {
  TextMetrics metrics;
  std::vector<LaidGlyph> glyphs;
  float pxPerFieldPx = 1;  // how much larger the letters are drawn than their fields
  float shear = 0;         // px right per px up
};

class TextLayouts {
 public:
  explicit TextLayouts(const FontFiles& files);

  /// The text laid out in a box of `box` px (a zero side is free), from the cache if it was
  /// asked for lately.
  const TextLayout& get(std::string_view utf8, const TextStyle& style, vec2 box);
  const GlyphAtlas& atlas() const { return atlas_; }
  TextCacheStats stats() const;

 private:
  /// A paragraph shaped whole, with the widths of its words and of the spaces before them.
  struct Word {
    int start = 0, end = 0;  // bytes of the paragraph
    float width = 0;         // em
    float spaceBefore = 0;   // em
  };
  struct Paragraph {
    std::vector<ShapedGlyph> glyphs;
    std::vector<Word> words;
    bool rightToLeft = false;
  };
  /// A line: bytes of the text, and its width in em before it is shaped on its own.
  struct Line {
    int start = 0, end = 0;
    float width = 0;
    bool rightToLeft = false;  // its paragraph's direction
    bool arabic = false;       // its paragraph has letters of the Arabic face
  };
  struct Key {
    std::string text;
    vec2 box{0};
    float size = 0, slant = 0, lineHeight = 0, minSize = 0, outline = 0;
    int flags = 0;  // align, valign, wrap and shrink
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };

  const Paragraph& paragraph(std::string_view utf8);
  const std::vector<ShapedGlyph>& shaped(std::string_view utf8, bool rightToLeft);
  std::vector<Line> breakLines(std::string_view utf8, float size, float width);
  vec2 extent(const std::vector<Line>& lines, float size, float lineHeight) const;
  /// Ems from one baseline to the next: the style's, or more where Arabic needs the room.
  static float lineStep(const std::vector<Line>& lines, const TextStyle& style);
  TextLayout layOut(std::string_view utf8, const TextStyle& style, vec2 box);

  FontSet fonts_;
  GlyphAtlas atlas_;
  RecentCache<std::string, Paragraph> paragraphs_;
  RecentCache<std::string, std::vector<ShapedGlyph>> lines_;  // by direction ('L', 'R') and text
  RecentCache<Key, TextLayout, KeyHash> layouts_;
  std::uint64_t atlasGeneration_ = 0;
  std::uint64_t made_ = 0, found_ = 0;
};

}  // namespace eng
