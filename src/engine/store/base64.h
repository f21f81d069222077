// Base64 (the standard alphabet, '=' padding, no line breaks), for bytes kept in text values.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

std::string base64Encode(const std::vector<unsigned char>& bytes);
/// None when the text isn't Base64: a letter outside the alphabet, or a wrong length or padding.
std::optional<std::vector<unsigned char>> base64Decode(std::string_view text);

}  // namespace eng
