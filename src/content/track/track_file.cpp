// Reading track files: one command a line, each with its words and named numbers.
#include "content/track/track_file.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "content/track/piece_catalogue.h"

namespace content {
namespace {

/// The words of a line, with double quotes holding a name with blanks.
std::vector<std::string> words(const std::string& line) {
  // A double quote opens a name only where a word would start; inside a longer word it is an
  // ordinary character. Quoted text is taken whole, so it may hold blanks, a '#', or nothing at
  // all, which still counts as a word. A line with only blanks or a comment gives an empty list.
  std::vector<std::string> out;
  size_t i = 0;
  while (i < line.size()) {
    if (line[i] == '#') break;
    if (std::isspace(static_cast<unsigned char>(line[i]))) {
      ++i;
      continue;
    }
    if (line[i] == '"') {
      const size_t end = line.find('"', i + 1);
      if (end == std::string::npos) throw std::invalid_argument("a name's closing quote is missing");
      out.push_back(line.substr(i + 1, end - i - 1));
      i = end + 1;
      continue;
    }
    size_t end = i;
    // A '#' ends a word even with no blank before it: "hill 20#steep" gives "hill" and "20", and
    // the outer loop then stops at the '#'.
    while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end])) && line[end] != '#')
      ++end;
    out.push_back(line.substr(i, end - i));
    i = end;
  }
  return out;
}

// The whole word has to be used up, so "12m" fails although from_chars reads 12 from it. A leading
// '+' fails as well, and the decimal sign is a point whatever the locale.
float number(const std::string& word) {
  float value = 0;
  const auto [end, err] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (err != std::errc() || end != word.data() + word.size())
    throw std::invalid_argument(fmt::format("'{}' is not a number", word));
  return value;
}

constexpr float kMaxPickupHeight = 20;  // units above the line: higher than any jump carries
constexpr float kMaxAhead = 40;         // units: a pick-up stays near the line that places it

/// What a command's leading number is, if it takes one.
enum class Lead { None, Length, Height };

/// How each command reads: its leading number, and the named numbers it takes.
struct Grammar {
  TrackPiece::Kind kind;
  Lead lead;
  std::vector<std::string> options;  // named numbers: "rise", "height", "lip", ...
};
// An option listed here is only let through by name. parsePiece must also have a line that stores
// its value, or the number is read and then dropped.
const std::map<std::string, Grammar, std::less<>>& grammar() {
  static const std::map<std::string, Grammar, std::less<>> g{
      {"ground", {TrackPiece::Ground, Lead::Length, {"rise"}}},
      {"hill", {TrackPiece::Hill, Lead::Length, {"height"}}},
      {"dip", {TrackPiece::Dip, Lead::Length, {"depth"}}},
      {"ramp", {TrackPiece::Ramp, Lead::Length, {"lip"}}},
      {"landing", {TrackPiece::Landing, Lead::Length, {"angle"}}},
      {"gap", {TrackPiece::Gap, Lead::Length, {"drop"}}},
      {"loop", {TrackPiece::Loop, Lead::Length, {}}},
      {"finish", {TrackPiece::Finish, Lead::None, {}}},
      {"start", {TrackPiece::Start, Lead::None, {}}},
      {"savepoint", {TrackPiece::SavePoint, Lead::None, {}}},
      {"star", {TrackPiece::Star, Lead::Height, {"ahead"}}},
      {"coin", {TrackPiece::Coin, Lead::Height, {"ahead"}}},
      {"bomb", {TrackPiece::Bomb, Lead::None, {"ahead"}}},
  };
  return g;
}

/// A set piece's line: its lead number when it spans a gap, then its named numbers, each within
/// the range that its kind allows.
TrackPiece parseSetPiece(const PieceSpec& spec, const std::vector<std::string>& w) {
  TrackPiece p{TrackPiece::Piece};
  // Only the address is kept, so the spec has to outlive the track; buildTrack reads it again when
  // it places the piece.
  p.piece = &spec;
  p.args = defaultArgs(spec);
  auto take = [&](const PieceOption& option, const std::string& word) {
    const float v = number(word);
    if (v < option.min || v > option.max)
      throw std::invalid_argument(fmt::format("{}'s {} must lie between {} and {}", spec.command, option.key,
                                              option.min, option.max));
    p.args.set(option.key, v);
  };
  size_t i = 1;
  // A piece that spans a gap takes its width as a bare number, which is checked against the first
  // entry of its options. Such a spec must therefore list the width first.
  if (spec.fit == PieceSpec::AcrossGap) {
    if (w.size() < 2) throw std::invalid_argument(fmt::format("{} needs the width of its gap", spec.command));
    take(spec.options.front(), w[1]);
    i = 2;
  }
  for (; i < w.size(); i += 2) {
    const std::string& key = w[i];
    auto option = std::find_if(spec.options.begin(), spec.options.end(),
                               [&](const PieceOption& o) { return key == o.key; });
    if (option == spec.options.end())
      throw std::invalid_argument(fmt::format("{} takes no '{}'", spec.command, key));
    if (i + 1 >= w.size()) throw std::invalid_argument(fmt::format("'{}' needs a number", key));
    take(*option, w[i + 1]);
  }
  return p;
}

TrackPiece parsePiece(const std::vector<std::string>& w) {
  const std::string& command = w[0];
  // Set pieces are looked up before the built-in commands, so a catalogue entry with the same name
  // as one of those would take its place.
  if (const PieceSpec* spec = findPiece(command)) return parseSetPiece(*spec, w);
  // Camera stays out of the grammar table because its argument is a word, not a number. The view
  // is checked here since viewTag in the builder gives any name it doesn't know the normal view,
  // which would hide a misspelling. A new view has to be added in both places.
  if (command == "camera") {
    if (w.size() != 2)
      throw std::invalid_argument("camera takes one view: longview, longview2, longview3 or normal");
    static const std::vector<std::string> views{"longview", "longview2", "longview3", "normal"};
    if (std::find(views.begin(), views.end(), w[1]) == views.end())
      throw std::invalid_argument(fmt::format("'{}' is no camera view", w[1]));
    TrackPiece p{TrackPiece::Camera};
    p.view = w[1];
    return p;
  }
  auto it = grammar().find(command);
  if (it == grammar().end())
    throw std::invalid_argument(fmt::format("'{}' is no track command or piece", command));
  const Grammar& g = it->second;
  TrackPiece p{g.kind};
  size_t i = 1;
  if (g.lead == Lead::Length) {
    if (w.size() < 2) throw std::invalid_argument(fmt::format("{} needs a length", command));
    p.length = number(w[1]);
    if (p.length <= 0) throw std::invalid_argument(fmt::format("{}'s length must be above 0", command));
    i = 2;
  }
  if (g.lead == Lead::Height) {
    if (w.size() < 2) throw std::invalid_argument(fmt::format("{} needs a height above the line", command));
    p.height = number(w[1]);
    if (p.height < 0 || p.height > kMaxPickupHeight)
      throw std::invalid_argument(
          fmt::format("{}'s height must lie between 0 and {} units", command, kMaxPickupHeight));
    i = 2;
  }
  // What is left is read in pairs of name and number. For "star 3 ahead 5" the height takes 3, i
  // starts at 2, and the pair is "ahead" and 5. A name given twice keeps its last number.
  for (; i < w.size(); i += 2) {
    const std::string& key = w[i];
    if (std::find(g.options.begin(), g.options.end(), key) == g.options.end())
      throw std::invalid_argument(fmt::format("{} takes no '{}'", command, key));
    if (i + 1 >= w.size()) throw std::invalid_argument(fmt::format("'{}' needs a number", key));
    const float v = number(w[i + 1]);
    // Four options share the one signed rise: "hill 20 height 3" stores 3, while "dip 20 depth 3"
    // stores -3.
    if (key == "rise") p.rise = v;
    if (key == "height") p.rise = v;
    if (key == "depth") p.rise = -v;
    if (key == "drop") p.rise = -v;
    if (key == "lip" || key == "angle") p.angle = v;
    if (key == "ahead") {
      if (v < 0 || v > kMaxAhead)
        throw std::invalid_argument(fmt::format("ahead must lie between 0 and {} units", kMaxAhead));
      p.ahead = v;
    }
  }
  // A loop's leading number was read as a length, and so is already known to be above 0, but it
  // means the radius: "loop 6" ends with radius 6 and length 0.
  if (p.kind == TrackPiece::Loop) p.radius = p.length, p.length = 0;
  // This comes after the options so that it also tests the angle a piece has when its line gives
  // none. Both ends are shut out: 59.5 passes, 60 does not.
  if ((p.kind == TrackPiece::Ramp || p.kind == TrackPiece::Landing) && (p.angle <= 0 || p.angle >= 60))
    throw std::invalid_argument(fmt::format("{}'s angle must lie between 0 and 60 degrees", command));
  return p;
}

}  // namespace

TrackFile parseTrack(const std::string& text, const std::string& path) {
  TrackFile track{path, {}, {}, {}};
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Blank and comment lines count too, so the number in an error matches the one an editor
    // shows.
    ++number;
    try {
      const auto w = words(line);
      if (w.empty()) continue;
      // These two set the track's own fields and add no piece. They may stand on any line, and a
      // later one replaces an earlier one.
      if (w[0] == "name" || w[0] == "world") {
        if (w.size() != 2)
          throw std::invalid_argument(fmt::format("{} takes one word or a quoted name", w[0]));
        (w[0] == "name" ? track.name : track.world) = w[1];
        continue;
      }
      TrackPiece p = parsePiece(w);
      p.line = number;
      track.pieces.push_back(std::move(p));
    } catch (const std::invalid_argument& e) {
      throw TrackError(fmt::format("{}:{}: {}", path, number, e.what()));
    }
  }
  // These last checks concern the whole file, so their errors carry no line number. A world given
  // as "" counts as missing; a missing name is let through.
  if (track.world.empty()) throw TrackError(fmt::format("{}: the track names no world", path));
  const bool finishes = std::any_of(track.pieces.begin(), track.pieces.end(),
                                    [](const TrackPiece& p) { return p.kind == TrackPiece::Finish; });
  if (!finishes) throw TrackError(fmt::format("{}: the track has no finish", path));
  return track;
}

TrackFile readTrack(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw TrackError(fmt::format("{}: cannot be read", path));
  std::stringstream text;
  // An empty file leaves the text empty, and parseTrack then refuses it for naming no world.
  text << in.rdbuf();
  return parseTrack(text.str(), path);
}

}  // namespace content
