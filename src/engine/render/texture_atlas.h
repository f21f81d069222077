// The screen's picture atlas: small pictures copied onto a few shared pages, so that the quads of
// a page's many icons, plates and frames are drawn together instead of one call a picture.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/maths/pose.h"

namespace eng {

class Texture;

class TextureAtlas {
 public:
  struct Settings {
    int pageSize = 1024;  // pixels across a square page
    int largest = 256;    // pixels across the largest picture a page takes
    int pages = 4;        // pages at most; pictures that find no room are drawn on their own
  };

  /// Where a picture lies on its page: the page, and the picture's top left and bottom right as
  /// 0..1 of the page.
  struct Spot {
    std::shared_ptr<Texture> page;
    vec4 uv;
  };

  TextureAtlas();
  explicit TextureAtlas(Settings settings);
  ~TextureAtlas();
  TextureAtlas(const TextureAtlas&) = delete;
  TextureAtlas& operator=(const TextureAtlas&) = delete;

  /// The picture's spot, copying it onto a page the first time and again after it is edited;
  /// nothing when it is larger than a page takes or no page has room.
  std::optional<Spot> spot(const std::shared_ptr<Texture>& picture);
  /// A page's own uv for a point of the picture (uv 0..1 of the picture, from its top left).
  static vec2 onPage(const Spot& spot, vec2 uv) {
    return vec2(spot.uv) + (vec2(spot.uv.z, spot.uv.w) - vec2(spot.uv)) * uv;
  }

  int pageCount() const;

  /// Packs the pictures that still exist onto as few pages as hold them, and lets the other pages
  /// go: cells of gone pictures are of no use until their whole page is empty, so the pages of one
  /// scene's pictures and the next one's would otherwise pile up. Spots move, so call it between
  /// frames, with no quads queued (a scene load).
  void compact();

  /// Pixels of empty border around each picture, copied from its edge so that filtering and the
  /// first mipmaps never reach a neighbour; pictures start on multiples of it.
  static constexpr int kPadding = 8;
  /// The mipmaps a page keeps: down to where a padding is one pixel wide.
  static constexpr int kMipLevels = 3;

 private:
  struct Page;
  struct Entry;
  Settings settings_;
  std::vector<std::unique_ptr<Page>> pages_;
  /// By picture; an address that a new picture has taken over is told apart by the weak pointer.
  std::unordered_map<const Texture*, Entry> entries_;

  std::optional<Spot> place(const std::shared_ptr<Texture>& picture);
  static glm::ivec2 cellOf(glm::ivec2 size);
  Spot spotOf(const Entry& e) const;
  /// Forgets pictures that no longer exist, and empties pages that hold none that do; true when
  /// any were forgotten.
  bool sweep();
};

}  // namespace eng
