// What a set piece of a track is: its word in a track file, the numbers it takes, and how it is
// built in its world's colours. The pieces themselves are in the catalogue (piece_catalogue.h).
//
// A piece either stands on the riding line, where the line has got to, or spans a gap that it
// opens itself (a truck, a bridge, a lift): the track goes on past it at the far side.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Object;
}  // namespace eng

namespace content {

struct WorldLook;

/// One named number that a piece takes in a track file.
struct PieceOption {
  const char* key;
  float fallback;
  float min, max;
  const char* meaning;  // for docs/tracks.md and for a refused line
};

/// The numbers a piece was placed with: every option of its kind, given or defaulted.
class PieceArgs {
 public:
  PieceArgs() = default;
  explicit PieceArgs(std::map<std::string, float, std::less<>> values) : values_(std::move(values)) {}
  /// The value of an option of the piece's kind; an unknown key is a fault of the piece's code.
  float operator[](std::string_view key) const;
  void set(std::string key, float value) { values_[std::move(key)] = value; }

 private:
  std::map<std::string, float, std::less<>> values_;
};

struct PieceSpec {
  enum Fit {
    OnLine,     // stands where the line has got to (moved on by "ahead")
    AcrossGap,  // opens a gap of the lead number's width and bridges, fills or carries across it
  };
  const char* command;       // the track file's word: "seesaw"
  const char* templateName;  // the object template: "Seesaw"
  const char* summary;       // one line, for docs/tracks.md
  Fit fit;
  std::vector<PieceOption> options;  // for AcrossGap, "width" first: the lead number
  /// Builds the piece under `root`, which stands on the line (OnLine) or at the near lip of its
  /// gap (AcrossGap); x runs along the track, y up, z toward the back of the scene.
  void (*compose)(eng::Object& root, const PieceArgs& args, const WorldLook& look);
};

/// The args of a piece placed with no numbers given.
PieceArgs defaultArgs(const PieceSpec& spec);

}  // namespace content
