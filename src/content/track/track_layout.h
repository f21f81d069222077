// The shape of a track: its riding surfaces, plank spans, gaps, loops and volumes, laid out from
// the pieces of a track file. The same outlines give the meshes and the colliders.
#pragma once

#include <string>
#include <vector>

#include "content/track/track_file.h"

namespace content {

struct WorldLook;

struct TrackLayout {
  static constexpr float kStep = 0.25f;     // units between outline points
  static constexpr float kCliffDepth = 30;  // how far a run's rock reaches below its lowest top

  /// What carries a stretch of a riding surface: rock ground or planks on a trestle.
  struct Span {
    enum Kind { Rock, Planks } kind;
    float x0, x1;
    float footY = 0;  // planks: the height their trestle stands on
  };
  /// One connected riding surface, from a gap (or the start) to the next gap (or the end).
  struct Run {
    std::vector<eng::vec2> top;  // left to right
    std::vector<Span> spans;
    float bottom = 0;
  };
  struct Loop {
    eng::vec2 bottom;
    float radius;
  };
  struct Gap {
    float x0, x1;
    float lipY;    // the lower of its two lips
    float floorY;  // where the river runs under it, far below the lips

    /// The surface of the gap's water in `look`, which crashes the rider who falls in.
    float waterY(const WorldLook& look) const;
  };
  struct Marker {
    TrackPiece::Kind kind;
    eng::vec2 at;
    std::string view;
    int line = 0;                      // of the track file
    const PieceSpec* piece = nullptr;  // a set piece, standing at `at`
    PieceArgs args;
  };

  std::vector<Run> runs;
  std::vector<Loop> loops;
  std::vector<Gap> gaps;
  std::vector<Marker> markers;  // camera volumes, boosters, the finish, the pick-ups, set pieces
  eng::vec2 start{2, 0};
  float length = 0;

  /// The height of the riding surface at x, if some run covers it.
  bool surfaceAt(float x, float& y) const;
};

TrackLayout layOut(const TrackFile& track);

}  // namespace content
