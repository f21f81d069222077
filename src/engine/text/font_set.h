// The faces that text is drawn in: lines shaped through raqm, with a fallback face chosen by range
// of characters, and glyphs rendered as distance fields.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/maths/pose.h"
#include "engine/text/text.h"

namespace eng {

/// One glyph of a shaped line, in the order it is drawn from left to right.
struct ShapedGlyph {
  int face = 0;        // 0 the interface face, 1 the Arabic one
  unsigned index = 0;  // the glyph in its face; 0 is the face's box for a missing character
  int byte = 0;        // where its characters start in the shaped text
  float advance = 0;   // em
  vec2 offset{0};      // em from the pen, y up
};

/// A glyph's distance field: 128 on the outline, more inside, a step of 128 / kFieldSpread a px.
struct DistanceGlyph {
  glm::ivec2 size{0};                  // px
  vec2 topLeft{0};                     // em from the pen to the field's top left corner, y up
  std::vector<std::uint8_t> distance;  // rows from the top
};

class FontSet {
 public:
  /// Px of an em in the distance fields: big enough to stay sharp when drawn a few times larger.
  static constexpr int kFieldEm = 48;
  /// Px that a field reaches out from the outline, which bounds outlines and shadow softness.
  static constexpr int kFieldSpread = 12;

  /// Throws a fault naming any file that is missing or is no font.
  explicit FontSet(const FontFiles& files);
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  /// Whether a paragraph runs right to left: as its first letter does (digits and signs have no
  /// direction of their own).
  static bool rightToLeft(std::string_view utf8);
  /// One line, without breaks: Arabic joined and runs put in order within a paragraph of the given
  /// direction, so that every line of a wrapped paragraph keeps the paragraph's.
  std::vector<ShapedGlyph> shape(std::string_view utf8, bool rightToLeft) const;
  DistanceGlyph field(int face, unsigned index) const;
  /// Em above and below the baseline of the interface face's lines.
  float ascent() const;
  float descent() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
