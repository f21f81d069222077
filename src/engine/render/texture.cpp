// Textures: the built-in pictures and the copies on the GPU.
#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>
#include <span>

#include <GLES3/gl3.h>

#include "engine/render/gpu_lifetime.h"
#include "engine/render/gpu_objects.h"

namespace eng {
namespace {
constexpr int kSpotSize = 64;  // pixels across the built-in round pictures

/// A round picture: white, its alpha given by the distance from the centre (0 centre, 1 rim).
std::shared_ptr<Texture> roundPicture(float (*alphaAt)(float radius)) {
  // Starts white even where alpha is 0, so linear filtering near the rim blends towards clear
  // white and leaves no dark fringe.
  Image image = Image::solid({kSpotSize, kSpotSize}, vec4(1, 1, 1, 0));
  for (int y = 0; y < kSpotSize; ++y) {
    for (int x = 0; x < kSpotSize; ++x) {
      // Samples at pixel centres, mapped to -1..1: x = 0 gives -0.984 and x = 63 gives 0.984. The
      // corners lie about 1.39 from the centre, so alphaAt must also cope with radii above 1.
      const vec2 p = (vec2(x, y) + 0.5f) / static_cast<float>(kSpotSize) * 2.0f - 1.0f;
      image.set(x, y, vec4(1, 1, 1, alphaAt(glm::length(p))));
    }
  }
  return std::make_shared<Texture>(std::move(image), TextureOptions{.wrap = Wrap::Clamp});
}
}  // namespace

// Ties a GL name to the context generation that made it and to the pixel version last uploaded.
// Version 0 matches no texture, since theirs start at 1, so a new copy is due an upload.
struct Texture::Gpu {
  std::uint64_t generation = 0;
  std::uint64_t version = 0;
  GLuint name = 0;

  ~Gpu() {
    // A name from an earlier context is not deleted: in the live one the same number may belong to
    // another texture.
    if (generation != 0 && generation == gpu::generation()) glDeleteTextures(1, &name);
  }
};

Texture::Texture(Image image, TextureOptions options) : image_(std::move(image)), options_(options) {}

Texture::~Texture() = default;

const Image& Texture::image() const {
  if (pixelsLetGo_) {
    Image again = source_();
    // A source that no longer gives the same picture (a file changed or gone) leaves a clear
    // picture of the old size, so that nothing that measured it reads past its pixels.
    image_ = again.size == sizeLetGo_ ? std::move(again) : Image::solid(sizeLetGo_, vec4(0));
    pixelsLetGo_ = false;
  }
  return image_;
}

void Texture::letPixelsGo() const {
  if (!source_ || pixelsLetGo_) return;
  // The size is noted before the image is emptied, so size() keeps its answer and image() can
  // check what the source gives back.
  sizeLetGo_ = image_.size;
  image_ = Image{};
  pixelsLetGo_ = true;
}

Image& Texture::edit() {
  // Pixels that were let go must be read back before the source is dropped on the next line.
  image();
  source_ = nullptr;
  ++version_;
  return image_;
}

std::optional<vec4> Texture::solidColour(glm::ivec2 from, glm::ivec2 to) const {
  from = glm::clamp(from, glm::ivec2(0), size());
  to = glm::clamp(to, glm::ivec2(0), size());
  // A remembered answer may be an empty colour, meaning a mixed or empty part, which also saves a
  // second scan.
  for (const Solid& s : solids_) {
    if (s.from == from && s.to == to && s.version == version_) return s.colour;
  }
  std::optional<vec4> colour;
  // A part that is empty after clamping has no colour, and is answered without reading pixels
  // back.
  if (from.x < to.x && from.y < to.y) {
    const Image& image = this->image();
    const auto pixel = [&](int x, int y) {
      const size_t at =
          (static_cast<size_t>(y) * static_cast<size_t>(image.size.x) + static_cast<size_t>(x)) * 4;
      return std::span<const std::uint8_t, 4>(image.pixels.data() + at, 4);
    };
    const auto first = pixel(from.x, from.y);
    bool alike = true;
    for (int y = from.y; y < to.y && alike; ++y) {
      for (int x = from.x; x < to.x && alike; ++x) alike = std::ranges::equal(pixel(x, y), first);
    }
    if (alike) colour = image.at(from.x, from.y);
  }
  std::erase_if(solids_, [&](const Solid& s) { return s.version != version_; });
  solids_.push_back({from, to, version_, colour});
  return colour;
}

const std::shared_ptr<Texture>& Texture::softSpot() {
  static const auto texture = roundPicture([](float r) {
    // Halfway out alpha is 0.25; past the rim it stays 0.
    const float t = std::max(0.0f, 1.0f - r);
    return t * t;
  });
  return texture;
}

const std::shared_ptr<Texture>& Texture::disc() {
  // The edge is smoothed over two of the picture's pixels.
  static const auto texture = roundPicture([](float r) {
    const float edge = 2.0f / kSpotSize;
    // With edge = 0.03125, alpha is 1 up to radius 0.953, 0.5 at 0.969 and 0 from 0.984.
    return std::clamp((1.0f - edge - r) / edge + 0.5f, 0.0f, 1.0f);
  });
  return texture;
}

unsigned TextureUpload::name(const Texture& texture) {
  auto& gpu = texture.gpu_;
  const std::uint64_t live = gpu::generation();
  if (!gpu || gpu->generation != live) {
    if (gpu) gpu->generation = 0;
    gpu = std::make_unique<Texture::Gpu>();
    gpu->generation = live;
    glGenTextures(1, &gpu->name);
  }
  if (gpu->version != texture.version_) {
    const Image& image = texture.image();
    const bool mipmaps = texture.options_.mipmaps;
    const GLint wrap = texture.options_.wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // Only an upload binds the texture, so a caller cannot count on the binding after this call.
    glBindTexture(GL_TEXTURE_2D, gpu->name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.size.x, image.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (mipmaps) {
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, texture.options_.mipLevels);
      glGenerateMipmap(GL_TEXTURE_2D);
    }
    gpu->version = texture.version_;
    // glTexImage2D has copied the pixels by now. Letting them go leaves the version alone, so it
    // causes no new upload.
    texture.letPixelsGo();
  }
  return gpu->name;
}

}  // namespace eng
