// Pictures in memory: RGBA pixels, read from PNG or JPEG and written to PNG files.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/maths/pose.h"

namespace eng {

/// RGBA, 8 bits a channel, rows from the top.
struct Image {
  glm::ivec2 size{0};
  std::vector<std::uint8_t> pixels;

  static Image solid(glm::ivec2 size, vec4 rgba);
  bool empty() const { return pixels.empty(); }
  /// A pixel as 0..1 values; (0, 0) is the top left.
  vec4 at(int x, int y) const;
  void set(int x, int y, vec4 rgba);
};

/// A 0..1 channel as a byte, rounded to the nearest.
std::uint8_t channelByte(float v);

/// Decodes a PNG to RGBA; an empty image with `error` set when it is missing or broken.
Image readPng(const std::string& path, std::string& error);
Image decodePng(std::span<const std::uint8_t> bytes, std::string& error);
/// Decodes a PNG or JPEG to RGBA, refusing one wider or higher than `maxSide` px before any
/// pixel is unpacked, so that a small file that claims a huge picture costs nothing.
Image decodePicture(std::span<const std::uint8_t> bytes, int maxSide, std::string& error);
/// False with `error` set when the file cannot be written.
bool writePng(const std::string& path, const Image& image, std::string& error);

}  // namespace eng
