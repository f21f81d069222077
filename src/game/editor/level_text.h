// The level text: a user level as one line of markup, with its theme, its length and the pieces
// placed in the editor, and the six-digit ids that it is stored under.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// One placed piece: its name in the piece table, where it stands on the plane z = 0 and its turn
/// about z in degrees, 0 to 360.
struct LevelPiece {
  std::string name;
  float x = 0, y = 0, rotz = 0;
  bool operator==(const LevelPiece&) const = default;
};

struct LevelDescription {
  static constexpr int kThemes = 4;                  // theme indices 0 to 3
  static constexpr int kShortest = 1, kLongest = 3;  // length indices: 250, 500 or 1000 units

  int theme = 0;
  int length = kShortest;
  std::vector<LevelPiece> pieces;  // in the order placed
  bool operator==(const LevelDescription&) const = default;
};

/// "<levels skyno='T_D'>", an "el" element for each piece, "</levels>": no blanks between
/// elements, values in single quotes. Numbers are written with a point whatever the locale.
std::string writeLevelText(const LevelDescription& level);

/// A number of the text: at most 7 significant digits, no trailing zeros, a point, and the
/// exponent form (1.234568E+07) only below 1E-04 or from 1E+07.
std::string formatLevelNumber(float value);
/// Reads a number written with a point, or with a comma as the texts of comma locales were; a
/// number that isn't finite, or a float, is none.
std::optional<float> parseLevelNumber(std::string_view text);

struct LevelTextRead {
  std::optional<LevelDescription> level;  // the whole level, when every part of it read
  std::string problem;                    // else what is wrong with it, for the player
};

/// Reads a stored text whole, checking every piece's name against `pieceNames` and every number,
/// so that nothing of a malformed text is ever acted on. A theme outside 0 to 3 reads as 0.
LevelTextRead readLevelText(std::string_view text, std::span<const std::string_view> pieceNames);

/// Draws a level id: six digits, each from 1 to 8, drawn again while `inUse` says that the id is
/// taken, or "" when every id is. `draw(lo, hi)` gives a uniform integer in [lo, hi).
std::string drawLevelId(const std::function<int(int, int)>& draw,
                        const std::function<bool(const std::string&)>& inUse);
