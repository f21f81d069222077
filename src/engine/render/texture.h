// Textures: pictures for meshes and sprites, filtered linearly with mipmaps and copied to the GPU
// the first time they are drawn.
#pragma once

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

  const Image& image() const { return image_; }
  glm::ivec2 size() const { return image_.size; }
  const TextureOptions& options() const { return options_; }
  /// Edits the pixels; the GPU copy is remade before the next draw.
  Image& edit();
  /// Counts the edits, so that copies of the pixels know when they are old.
  std::uint64_t version() const { return version_; }
  /// The one colour of the pixels from `from` to before `to` (x right, y down from the top
  /// left), if they are all alike: such a part can be drawn as a plain colour.
  std::optional<vec4> solidColour(glm::ivec2 from, glm::ivec2 to) const;

  std::string name;

 private:
  friend struct TextureUpload;
  Image image_;
  TextureOptions options_;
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
