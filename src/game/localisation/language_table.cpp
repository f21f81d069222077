// Splitting the tables and folding their case.
#include "game/localisation/language_table.h"

#include <algorithm>
#include <cctype>

// Splits text at a character and lowers its case. The last piece is added before the loop ends, so
// the result is never empty: "a,,b" at ',' gives "a", "" and "b", and an empty text gives one
// empty piece.
std::vector<std::string> splitAt(std::string_view text, char at) {
  std::vector<std::string> parts;
  size_t from = 0;
  while (true) {
    const size_t end = text.find(at, from);
    parts.emplace_back(
        text.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from));
    if (end == std::string_view::npos) return parts;
    from = end + 1;
  }
}

std::string lowerCased(std::string s) {
  // tolower is undefined for negative values, so each byte goes in as unsigned char.
  std::ranges::transform(s, s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}
