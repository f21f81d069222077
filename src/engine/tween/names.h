// Names that arrive as text from scenes and settings are compared without regard to case.
#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

namespace eng {

inline bool sameName(std::string_view a, std::string_view b) {
  return std::ranges::equal(
      a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace eng
