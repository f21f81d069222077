// The glyph atlas: every glyph's distance field, packed on shelves into one texture that grows
// taller as glyphs come, so that a page's texts draw in one batch.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/text/font_set.h"

namespace eng {

class Texture;

class GlyphAtlas {
 public:
  /// Where a glyph's field lies in the atlas, and where its corner lies from the pen.
  struct Entry {
    glm::ivec2 at{0}, size{0};  // px of the atlas, rows from the top; an empty size has no ink
    vec2 topLeft{0};            // em, y up
  };

  GlyphAtlas();
  ~GlyphAtlas();

  /// The glyph's entry, its field rendered and packed on first use.
  const Entry& glyph(const FontSet& fonts, int face, unsigned index);
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  glm::ivec2 size() const { return size_; }
  int count() const { return static_cast<int>(entries_.size()); }
  /// Forgets every glyph (the atlas is full, or the faces changed); entries found before are stale.
  void clear();
  /// Counts the clears, so that what holds entries knows when to let them go.
  std::uint64_t generation() const { return generation_; }

 private:
  void grow();

  std::unordered_map<std::uint64_t, Entry> entries_;
  std::shared_ptr<Texture> texture_;
  glm::ivec2 size_{0};
  glm::ivec2 pen_{0};  // where the next field goes on the current shelf
  int shelfHeight_ = 0;
  std::uint64_t generation_ = 0;
};

}  // namespace eng
