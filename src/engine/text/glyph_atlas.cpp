// The glyph atlas: shelf packing of distance fields into a white texture whose alpha holds them.
#include "engine/text/glyph_atlas.h"

#include <algorithm>

#include "engine/render/texture.h"

namespace eng {
namespace {

constexpr int kAtlasWidth = 1024;        // px
constexpr int kFirstHeight = 256;        // px; the atlas doubles from here as it fills
constexpr int kMostHeight = 4096;        // px; past this the atlas starts again
constexpr int kGap = 1;                  // px of empty field between neighbours
constexpr std::uint8_t kFarOutside = 0;  // the field's value far from any letter

size_t cell(int x, int y, int width) {
  return static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
}

std::uint64_t key(int face, unsigned index) { return (static_cast<std::uint64_t>(face) << 32) | index; }

}  // namespace

GlyphAtlas::GlyphAtlas() { clear(); }

GlyphAtlas::~GlyphAtlas() = default;

void GlyphAtlas::clear() {
  entries_.clear();
  size_ = {kAtlasWidth, kFirstHeight};
  pen_ = {kGap, kGap};
  shelfHeight_ = 0;
  // Mipmaps keep small text from sparkling; averaged distances still mark the edge well.
  texture_ = std::make_shared<Texture>(Image::solid(size_, vec4(1, 1, 1, kFarOutside / 255.0f)),
                                       TextureOptions{.wrap = Wrap::Clamp, .mipmaps = true});
  texture_->name = "glyph atlas";
  ++generation_;
}

void GlyphAtlas::grow() {
  // A new texture: quads queued this frame keep the old one, whose coordinates they were given in.
  const Image& old = texture_->image();
  Image taller = Image::solid({size_.x, size_.y * 2}, vec4(1, 1, 1, kFarOutside / 255.0f));
  std::copy(old.pixels.begin(), old.pixels.end(), taller.pixels.begin());
  size_ = taller.size;
  texture_ = std::make_shared<Texture>(std::move(taller), texture_->options());
  texture_->name = "glyph atlas";
}

const GlyphAtlas::Entry& GlyphAtlas::glyph(const FontSet& fonts, int face, unsigned index) {
  if (auto found = entries_.find(key(face, index)); found != entries_.end()) return found->second;
  const DistanceGlyph field = fonts.field(face, index);
  Entry entry{.size = field.size, .topLeft = field.topLeft};
  if (field.size.x > 0 && field.size.y > 0) {
    if (pen_.x + field.size.x + kGap > size_.x) {
      pen_ = {kGap, pen_.y + shelfHeight_ + kGap};
      shelfHeight_ = 0;
    }
    while (pen_.y + field.size.y + kGap > size_.y) {
      if (size_.y >= kMostHeight) {
        // A full atlas starts again: the glyphs that are still in use come back as they are drawn.
        clear();
        return glyph(fonts, face, index);
      }
      grow();
    }
    entry.at = pen_;
    Image& image = texture_->edit();
    for (int y = 0; y < field.size.y; ++y) {
      std::uint8_t* row = &image.pixels[cell(pen_.x, pen_.y + y, size_.x) * 4];
      for (int x = 0; x < field.size.x; ++x) row[x * 4 + 3] = field.distance[cell(x, y, field.size.x)];
    }
    pen_.x += field.size.x + kGap;
    shelfHeight_ = std::max(shelfHeight_, field.size.y);
  }
  return entries_.emplace(key(face, index), entry).first->second;
}

}  // namespace eng
