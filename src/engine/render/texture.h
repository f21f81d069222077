// Textures: pictures for meshes and sprites, filtered linearly with mipmaps and copied to the GPU
// the first time they are drawn.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/image.h"

namespace eng {

enum class Wrap { Repeat, Clamp };

struct TextureOptions {
  Wrap wrap = Wrap::Repeat;
  bool mipmaps = true;
  int mipLevels = 1000;  // the smallest mipmap drawn, as levels below the picture
};

class Texture {
 public:
  explicit Texture(Image image, TextureOptions options = {});
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  /// A soft round spot, opaque in the middle and fading to the rim: glows, dust, smoke.
  static const std::shared_ptr<Texture>& softSpot();
  /// A round disc with a smoothed edge: the sun, lamps, dots.
  static const std::shared_ptr<Texture>& disc();

  /// The pixels, read again from their source first if they were let go.
  const Image& image() const;
  glm::ivec2 size() const { return pixelsLetGo_ ? sizeLetGo_ : image_.size; }
  const TextureOptions& options() const { return options_; }
  /// Edits the pixels; the GPU copy is remade before the next draw. Edited pixels are the
  /// texture's own: they are never let go, since their source no longer has them.
  Image& edit();

  /// Where the pixels can be read again: a picture from a file lets its pixels go once the GPU,
  /// or the screen's atlas, has its own copy, and reads them again only when they are needed
  /// after that (a new context, a solid part asked about, a copy onto an atlas page).
  void setSource(std::function<Image()> source) { source_ = std::move(source); }
  /// Lets the pixels go if they can be read again.
  void letPixelsGo() const;
  /// Whether the pixels are in memory now.
  bool holdsPixels() const { return !pixelsLetGo_; }
  /// Counts the edits, so that copies of the pixels know when they are old.
  std::uint64_t version() const { return version_; }
  /// The one colour of the pixels from `from` to before `to` (x right, y down from the top
  /// left), if they are all alike: such a part can be drawn as a plain colour.
  std::optional<vec4> solidColour(glm::ivec2 from, glm::ivec2 to) const;

  std::string name;

 private:
  friend struct TextureUpload;
  mutable Image image_;
  mutable glm::ivec2 sizeLetGo_{0};  // the size of the pixels while they are let go
  TextureOptions options_;
  std::function<Image()> source_;
  mutable bool pixelsLetGo_ = false;
  std::uint64_t version_ = 1;
  struct Solid {
    glm::ivec2 from, to;
    std::uint64_t version;
    std::optional<vec4> colour;
  };
  mutable std::vector<Solid> solids_;  // the parts asked about, kept until the next edit
  struct Gpu;
  mutable std::unique_ptr<Gpu> gpu_;
};

}  // namespace eng
