// Track files: a level's ride as a short text that reads from top to bottom as the ride goes.
// docs/tracks.md describes the format.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/track/pieces.h"
#include "engine/maths/pose.h"

namespace content {

/// A broken track file: its message names the file and line.
struct TrackError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// One command of a track file, already checked.
struct TrackPiece {
  enum Kind {
    Ground,     // a run of ground, straight or eased to a new height
    Hill,       // a bump that rises and falls again
    Dip,        // a hollow
    Ramp,       // planks on a trestle, curving up to a lip
    Landing,    // planks running down from a gap and easing out flat
    Gap,        // nothing: a drop into the canyon
    Loop,       // a full loop of the given radius
    Camera,     // a camera volume: the view from here on
    Finish,     // the finish line
    Start,      // where the bike stands at the start
    SavePoint,  // a lamp post that a failed ride may resume from
    Star,       // a star floating above the line
    Coin,       // a coin floating above the line
    Bomb,       // a mine on the line that blows the bike up
    Piece,      // a set piece of the catalogue (pieces.h)
  } kind;
  float length = 0;                  // units along x
  float rise = 0;                    // units of height gained (negative: lost)
  float angle = 0;                   // degrees: a ramp's lip, a landing's slope
  float radius = 0;                  // a loop's
  float height = 0;                  // a star's or coin's units above the riding line
  float ahead = 0;                   // a pick-up's units along x past where the line stands
  std::string view;                  // a camera volume's: "longview", "longview2", "longview3", "normal"
  const PieceSpec* piece = nullptr;  // a set piece's kind, and the numbers it was given
  PieceArgs args;
  int line = 0;
};

struct TrackFile {
  std::string path;
  std::string name;
  std::string world;
  std::vector<TrackPiece> pieces;
};

/// Reads a track file; throws TrackError naming the file and line of the first fault.
TrackFile readTrack(const std::string& path);
TrackFile parseTrack(const std::string& text, const std::string& path);

}  // namespace content
