// Packing pictures onto atlas pages: shelves of cells, each picture with a border of its own edge.
#include "engine/render/texture_atlas.h"

#include <algorithm>
#include <cstring>
#include <tuple>
#include <unordered_map>

#include "engine/render/texture.h"

namespace eng {
namespace {

int roundUp(int v, int step) { return (v + step - 1) / step * step; }

/// A row of cells across a page, as tall as its tallest.
struct Shelf {
  int y = 0, height = 0, used = 0;
};

}  // namespace

struct TextureAtlas::Entry {
  std::weak_ptr<Texture> picture;
  std::uint64_t version = 0;
  size_t page = 0;
  glm::ivec2 at{0};  // the picture's top left on its page, inside its border
  glm::ivec2 size{0};
};

struct TextureAtlas::Page {
  std::shared_ptr<Texture> texture;
  std::vector<Shelf> shelves;
  int live = 0;  // pictures on it that still exist

  explicit Page(int size)
      : texture(std::make_shared<Texture>(Image::solid({size, size}, vec4(0)),
                                          TextureOptions{.wrap = Wrap::Clamp, .mipLevels = kMipLevels})) {
    texture->name = "screen atlas";
  }

  /// The top left of a free cell of `cell` pixels, on a shelf that fits it or a new one.
  std::optional<glm::ivec2> allot(glm::ivec2 cell) {
    const int side = texture->size().x;
    for (Shelf& s : shelves) {
      if (cell.y <= s.height && s.used + cell.x <= side) {
        const glm::ivec2 at(s.used, s.y);
        s.used += cell.x;
        return at;
      }
    }
    const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    if (top + cell.y > side || cell.x > side) return std::nullopt;
    shelves.push_back({top, cell.y, cell.x});
    return glm::ivec2(0, top);
  }

  void empty() {
    shelves.clear();
    std::vector<std::uint8_t>& pixels = texture->edit().pixels;
    std::fill(pixels.begin(), pixels.end(), std::uint8_t{0});
  }

  /// Copies a picture with its border from another page: `from` and `to` are their top lefts.
  void copy(const Page& other, glm::ivec2 from, glm::ivec2 to, glm::ivec2 size) {
    const Image& source = other.texture->image();
    Image& page = texture->edit();
    const int side = page.size.x;
    const auto across = static_cast<size_t>(size.x + 2 * kPadding) * 4;
    for (int y = -kPadding; y < size.y + kPadding; ++y)
      std::memcpy(&page.pixels[(static_cast<size_t>(to.y + y) * side + to.x - kPadding) * 4],
                  &source.pixels[(static_cast<size_t>(from.y + y) * side + from.x - kPadding) * 4], across);
  }

  /// Copies the picture to `at`, and its edge pixels out across the border around it.
  void copy(const Image& picture, glm::ivec2 at) {
    Image& page = texture->edit();
    const int side = page.size.x;
    for (int y = -kPadding; y < picture.size.y + kPadding; ++y) {
      const int sy = std::clamp(y, 0, picture.size.y - 1);
      std::uint8_t* row = &page.pixels[(static_cast<size_t>(at.y + y) * side + at.x) * 4];
      const std::uint8_t* from = &picture.pixels[static_cast<size_t>(sy) * picture.size.x * 4];
      std::memcpy(row, from, static_cast<size_t>(picture.size.x) * 4);
      for (int x = 1; x <= kPadding; ++x) {
        std::memcpy(row - x * 4, from, 4);
        std::memcpy(row + (picture.size.x - 1 + x) * 4, from + (picture.size.x - 1) * 4, 4);
      }
    }
  }
};

TextureAtlas::TextureAtlas() : TextureAtlas(Settings{}) {}
TextureAtlas::TextureAtlas(Settings settings) : settings_(settings) {}
TextureAtlas::~TextureAtlas() = default;

int TextureAtlas::pageCount() const { return static_cast<int>(pages_.size()); }

std::optional<TextureAtlas::Spot> TextureAtlas::spot(const std::shared_ptr<Texture>& picture) {
  if (!picture) return std::nullopt;
  const glm::ivec2 size = picture->size();
  if (size.x <= 0 || size.y <= 0 || std::max(size.x, size.y) > settings_.largest) return std::nullopt;
  auto it = entries_.find(picture.get());
  if (it != entries_.end() && it->second.picture.lock() != picture) {
    // The address belongs to a new picture now: the old one's cell is dead.
    --pages_[it->second.page]->live;
    entries_.erase(it);
    it = entries_.end();
  }
  if (it == entries_.end()) return place(picture);
  Entry& e = it->second;
  if (e.version != picture->version()) {
    if (picture->size() != e.size) {
      --pages_[e.page]->live;
      entries_.erase(it);
      return place(picture);
    }
    pages_[e.page]->copy(picture->image(), e.at);
    picture->letPixelsGo();
    e.version = picture->version();
  }
  return spotOf(e);
}

TextureAtlas::Spot TextureAtlas::spotOf(const Entry& e) const {
  const auto side = static_cast<float>(settings_.pageSize);
  return {pages_[e.page]->texture, vec4(vec2(e.at) / side, vec2(e.at + e.size) / side)};
}

glm::ivec2 TextureAtlas::cellOf(glm::ivec2 size) {
  return {roundUp(size.x + 2 * kPadding, kPadding), roundUp(size.y + 2 * kPadding, kPadding)};
}

std::optional<TextureAtlas::Spot> TextureAtlas::place(const std::shared_ptr<Texture>& picture) {
  const glm::ivec2 size = picture->size();
  const glm::ivec2 cell = cellOf(size);
  // The pages there are, then the same once gone pictures are forgotten, and only then a new one.
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (attempt == 1 && !sweep()) continue;
    if (attempt == 2) {
      if (static_cast<int>(pages_.size()) >= settings_.pages) break;
      pages_.push_back(std::make_unique<Page>(settings_.pageSize));
    }
    for (size_t p = 0; p < pages_.size(); ++p) {
      const std::optional<glm::ivec2> corner = pages_[p]->allot(cell);
      if (!corner) continue;
      Entry e{picture, picture->version(), p, *corner + kPadding, size};
      pages_[p]->copy(picture->image(), e.at);
      picture->letPixelsGo();
      ++pages_[p]->live;
      return spotOf(entries_.insert_or_assign(picture.get(), e).first->second);
    }
  }
  return std::nullopt;
}

bool TextureAtlas::sweep() {
  const size_t before = entries_.size();
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.picture.expired()) {
      --pages_[it->second.page]->live;
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& page : pages_)
    if (page->live == 0 && !page->shelves.empty()) page->empty();
  return entries_.size() != before;
}

void TextureAtlas::compact() {
  if (!sweep()) return;
  // Tallest first, so that shelves fill evenly; then as they lay, so that the packing is the same
  // on every run.
  std::vector<Entry*> live;
  for (auto& [picture, e] : entries_) live.push_back(&e);
  std::ranges::sort(live, [](const Entry* a, const Entry* b) {
    return std::tuple(-a->size.y, a->page, a->at.y, a->at.x) <
           std::tuple(-b->size.y, b->page, b->at.y, b->at.x);
  });
  std::vector<std::unique_ptr<Page>> packed;
  for (Entry* e : live) {
    const glm::ivec2 cell = cellOf(e->size);
    std::optional<glm::ivec2> corner;
    size_t p = 0;
    for (; p < packed.size() && !corner; ++p) corner = packed[p]->allot(cell);
    if (!corner) {
      packed.push_back(std::make_unique<Page>(settings_.pageSize));
      corner = packed.back()->allot(cell);
      p = packed.size();
    }
    Page& page = *packed[p - 1];
    page.copy(*pages_[e->page], e->at, *corner + kPadding, e->size);
    ++page.live;
    e->page = p - 1;
    e->at = *corner + kPadding;
  }
  pages_ = std::move(packed);
}

}  // namespace eng
