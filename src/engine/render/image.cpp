// PNG reading and writing through stb.
#include "engine/render/image.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

namespace eng {
namespace {
// Turns picture bytes into RGBA pixels and pixels into PNG files with stb, and converts single
// pixels to and from 0..1 colours. Both other readers end in decodePng: readPng loads the file
// first, decodePicture checks the size first. A failure gives an empty image, or false, and a
// message in `error`. Success leaves `error` as it was, so go by the result and not by the
// message.
constexpr int kChannels = 4;
constexpr int kPngCompression = 2;  // zlib's level, 0..9

}  // namespace

// Clamping comes first so that nothing wraps round in the byte: 1.7 gives 255 and -0.2 gives 0. A
// half rounds up, so 0.5 (127.5) gives 128.
std::uint8_t channelByte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

Image Image::solid(glm::ivec2 size, vec4 rgba) {
  std::uint8_t pixel[kChannels];
  for (int c = 0; c < kChannels; ++c) pixel[c] = channelByte(rgba[c]);
  Image image{size, std::vector<std::uint8_t>(static_cast<size_t>(size.x * size.y * kChannels))};
  for (size_t i = 0; i < image.pixels.size(); i += kChannels) std::copy_n(pixel, kChannels, &image.pixels[i]);
  return image;
}

vec4 Image::at(int x, int y) const {
  // Rows are packed without padding: in a picture 10 wide, (3, 2) starts at byte (2 * 10 + 3) * 4
  // = 92. Both coordinates must lie inside the picture.
  const std::uint8_t* p = &pixels[(static_cast<size_t>(y) * size.x + x) * kChannels];
  return vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

void Image::set(int x, int y, vec4 rgba) {
  std::uint8_t* p = &pixels[(static_cast<size_t>(y) * size.x + x) * kChannels];
  for (int c = 0; c < kChannels; ++c) p[c] = channelByte(rgba[c]);
}

Image decodePng(std::span<const std::uint8_t> bytes, std::string& error) {
  int w = 0, h = 0, channels = 0;
  stbi_uc* data =
      stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, kChannels);
  if (!data) {
    error = fmt::format("not a picture that can be read ({})", stbi_failure_reason());
    return {};
  }
  // The pixels are copied because stb's buffer has to go back through stbi_image_free.
  Image image{{w, h}, std::vector<std::uint8_t>(data, data + static_cast<size_t>(w * h * kChannels))};
  stbi_image_free(data);
  return image;
}

Image decodePicture(std::span<const std::uint8_t> bytes, int maxSide, std::string& error) {
  int w = 0, h = 0, channels = 0;
  if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels)) {
    error = fmt::format("not a picture that can be read ({})", stbi_failure_reason());
    return {};
  }
  // A side of exactly `maxSide` still passes.
  if (w > maxSide || h > maxSide) {
    error = fmt::format("a picture of {}x{} px, over the {} px allowed", w, h, maxSide);
    return {};
  }
  return decodePng(bytes, error);
}

Image readPng(const std::string& path, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = fmt::format("{}: no such file", path);
    return {};
  }
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                        std::istreambuf_iterator<char>()};
  Image image = decodePng(bytes, error);
  // The new message is built in full before it replaces the old one, so `error` can be both read
  // and written here.
  if (image.empty()) error = fmt::format("{}: {}", path, error);
  return image;
}

bool writePng(const std::string& path, const Image& image, std::string& error) {
  if (image.empty()) {
    error = fmt::format("{}: nothing to write", path);
    return false;
  }
  // Quick over small: a frame at the lowest levels takes a fifth of the time, for a larger file.
  stbi_write_png_compression_level = kPngCompression;
  if (!stbi_write_png(path.c_str(), image.size.x, image.size.y, kChannels, image.pixels.data(),
                      image.size.x * kChannels)) {
    error = fmt::format("{}: could not be written", path);
    return false;
  }
  return true;
}

}  // namespace eng
