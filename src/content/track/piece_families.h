// The families of set pieces, each adding its kinds to the catalogue (pieces.cpp).
#pragma once

#include <vector>

#include "content/track/pieces.h"

namespace content::pieces {

void addLaunchPieces(std::vector<PieceSpec>& out);     // springboard
void addGapPieces(std::vector<PieceSpec>& out);        // truck, chain bridge, gap fillers, lift
void addTriggeredPieces(std::vector<PieceSpec>& out);  // cart, hopper, sliders, drops, steps, ...
void addSwingingPieces(std::vector<PieceSpec>& out);   // see-saw, pendulums, spinners, ram, ...
void addHazardPieces(std::vector<PieceSpec>& out);     // wipe-out obstacles, ladder, fire, water
void addSolidPieces(std::vector<PieceSpec>& out);      // the pieces that answer 3D contacts only
void addSceneryPieces(std::vector<PieceSpec>& out);    // what lives beside the line, never ridden

/// The option every piece that stands on the line takes: how far past the line's end it stands.
inline PieceOption aheadOption() { return {"ahead", 0, 0, 40, "units past where the line has got to"}; }
/// The options every piece across a gap takes first: the gap's width, and how much higher its
/// far side stands.
inline PieceOption widthOption(float fallback, float min, float max) {
  return {"width", fallback, min, max, "units across the gap (the number after the piece's name)"};
}
inline PieceOption riseOption(float fallback, float min, float max) {
  return {"rise", fallback, min, max, "units that the far side stands higher (negative: lower)"};
}

}  // namespace content::pieces
