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
PieceOption aheadOption();
/// The options every piece across a gap takes first: the gap's width, and how much higher its
/// far side stands.
PieceOption widthOption(float fallback, float min, float max);
PieceOption riseOption(float fallback, float min, float max);

}  // namespace content::pieces
