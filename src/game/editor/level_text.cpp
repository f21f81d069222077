// The level text, written and read whole.
#include "game/editor/level_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/markup/markup.h"

namespace {

constexpr int kIdDigits = 6;
// Eight digits in six places give 262,144 ids. The upper bound is exclusive, as in the draw
// function that receives it.
constexpr int kLowestDigit = 1, kPastHighestDigit = 9;  // each digit of an id is 1 to 8
constexpr int kRandomTries = 64;                        // then the first free id in order

// The whole text has to be the number: an empty text, "3x", " 3" or "+3" gives nothing, as does a
// value too large for an int.
std::optional<int> parseInt(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || at != end) return std::nullopt;
  return value;
}

LevelTextRead refused(std::string problem) { return {.problem = std::move(problem)}; }

}  // namespace

// Seven significant digits hide float noise, so 0.1f is written as "0.1". Large values take an
// exponent, such as "1E+10", which parseLevelNumber reads back.
std::string formatLevelNumber(float value) {
  if (value == 0) value = 0;  // never "-0"
  return fmt::format("{:.7G}", value);
}

std::optional<float> parseLevelNumber(std::string_view text) {
  std::string s(text);
  // from_chars takes no leading plus sign.
  if (!s.empty() && s.front() == '+') s.erase(0, 1);
  // A comma locale wrote its decimal comma; no text was ever written with group separators.
  const auto comma = std::ranges::count(s, ','), point = std::ranges::count(s, '.');
  // With one separator at most, "1,5" reads as 1.5, while "1,234.5" is refused rather than
  // misread.
  if (comma + point > 1) return std::nullopt;
  std::ranges::replace(s, ',', '.');
  double value = 0;
  const char* end = s.data() + s.size();
  const auto [at, error] = std::from_chars(s.data(), end, value, std::chars_format::general);
  // from_chars also accepts "inf" and "nan", hence the finite test. The range is checked while the
  // value is still a double, before it is narrowed to float.
  if (s.empty() || error != std::errc{} || at != end || !std::isfinite(value) ||
      std::abs(value) > std::numeric_limits<float>::max())
    return std::nullopt;
  return static_cast<float>(value);
}

// Theme 2 and length 3 with no pieces give <levels skyno='2_3'></levels>.
std::string writeLevelText(const LevelDescription& level) {
  std::string text = fmt::format("<levels skyno='{}_{}'>", level.theme, level.length);
  for (const LevelPiece& p : level.pieces)
    text += fmt::format("<el name='{}' xx='{}' yy='{}' rotz='{}' />", p.name, formatLevelNumber(p.x),
                        formatLevelNumber(p.y), formatLevelNumber(p.rotz));
  return text + "</levels>";
}

// All or nothing: the first problem returns a reason and no level, so a caller never gets part of
// one. Names are checked against pieceNames because LevelParser later builds a template path from
// each.
LevelTextRead readLevelText(std::string_view text, std::span<const std::string_view> pieceNames) {
  const eng::MarkupRead markup = eng::readMarkup(text);
  if (!markup.root) return refused("the level text is not well-formed: " + markup.problem);
  const eng::MarkupElement& root = *markup.root;
  if (root.name != "levels")
    return refused(fmt::format("the level text holds <{}>, not <levels>", root.name));
  const std::string* skyno = root.attribute("skyno");
  // A missing skyno and one without an underscore end up in the same refusal.
  const size_t cut = skyno ? skyno->find('_') : std::string::npos;
  if (cut == std::string::npos) return refused("the level has no theme and length");
  const std::optional<int> theme = parseInt(std::string_view(*skyno).substr(0, cut));
  const std::optional<int> length = parseInt(std::string_view(*skyno).substr(cut + 1));
  if (!theme || !length)
    return refused(fmt::format("the level's theme and length \"{}\" are not numbers", *skyno));
  if (*length < LevelDescription::kShortest || *length > LevelDescription::kLongest)
    return refused(fmt::format("the level's length {} is not 1, 2 or 3", *length));

  // An unknown theme falls back to 0, whereas a wrong length has been refused above: the length
  // also selects the endpoint object that the finish is moved to.
  LevelDescription level{.theme = *theme >= 0 && *theme < LevelDescription::kThemes ? *theme : 0,
                         .length = *length};
  for (const eng::MarkupElement& el : root.children) {
    // Other elements are skipped and not counted, so the number in a message is the position among
    // the el elements.
    if (el.name != "el") continue;
    const size_t number = level.pieces.size() + 1;
    const std::string* name = el.attribute("name");
    if (!name) return refused(fmt::format("piece {} has no name", number));
    if (std::ranges::find(pieceNames, std::string_view(*name)) == pieceNames.end())
      return refused(fmt::format("piece {} is \"{}\", which the editor doesn't have", number, *name));
    LevelPiece piece{.name = *name};
    // Each key is paired with the field it fills. A missing attribute and an unreadable number are
    // treated alike, and either refuses the whole level.
    for (auto [key, into] : {std::pair{"xx", &piece.x}, {"yy", &piece.y}, {"rotz", &piece.rotz}}) {
      const std::string* value = el.attribute(key);
      const std::optional<float> parsed = value ? parseLevelNumber(*value) : std::nullopt;
      if (!parsed)
        return refused(
            fmt::format("piece {} ({}) has no usable {}: \"{}\"", number, *name, key, value ? *value : ""));
      *into = *parsed;
    }
    level.pieces.push_back(std::move(piece));
  }
  return {.level = std::move(level)};
}

// Random draws come first, then a search in order, so an empty result means that every id is in
// use. LevelParser::saveToServer answers that with a message and saves nothing.
std::string drawLevelId(const std::function<int(int, int)>& draw,
                        const std::function<bool(const std::string&)>& inUse) {
  for (int attempt = 0; attempt < kRandomTries; ++attempt) {
    std::string id;
    for (int i = 0; i < kIdDigits; ++i) id += static_cast<char>('0' + draw(kLowestDigit, kPastHighestDigit));
    if (!inUse(id)) return id;
  }
  // So many taken that chance keeps meeting them: the first free id in order, if any is left.
  std::string id(kIdDigits, '1');
  while (true) {
    if (!inUse(id)) return id;
    // Counts up with digits 1 to 8: trailing 8s go back to 1 and the digit before them rises, so
    // 111118 is followed by 111121. After 888888 no digit is left to raise, and the search ends.
    int i = kIdDigits - 1;
    while (i >= 0 && id[static_cast<size_t>(i)] == '8') id[static_cast<size_t>(i--)] = '1';
    if (i < 0) return {};
    ++id[static_cast<size_t>(i)];
  }
}
