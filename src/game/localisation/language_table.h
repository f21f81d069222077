// The text form that both language tables share: rows at each line feed, cells at each tab, with no
// quoting; and the case in which languages and keys are compared.
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The pieces of `text` between each `at`, empty ones included.
std::vector<std::string> splitAt(std::string_view text, char at);
inline std::vector<std::string> tableRows(std::string_view text) { return splitAt(text, '\n'); }
inline std::vector<std::string> tableCells(std::string_view row) { return splitAt(row, '\t'); }
std::string lowerCased(std::string s);
