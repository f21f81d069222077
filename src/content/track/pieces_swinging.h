// What the swinging family's two files share: the frame that holds a piece over the line, and
// the second file's pieces.
#pragma once

#include <vector>

#include "content/track/piece_kit.h"

namespace content::pieces {

constexpr float kSwingDepth = 2.2f;  // units across the track of a riding surface
/// Where a hanging part's lowest edge passes over the line: above the riding bike's frame (1.2),
/// into the rider's back and head (1.25 to 2.1), so that touching it is a crash by the rider's
/// own sensors.
constexpr float kHeadHeight = 1.5f;  // units above the line
/// How far along the line a piece that sounds by itself is heard from the camera.
constexpr float kEarshot = 25;  // units

/// A gantry over the line at x: two posts beside the track joined by a beam across it, its
/// underside at `height`, in the frame's colour. The beam crosses the riding plane, so a bike
/// thrown that high meets it.
eng::Object& gantry(eng::Object& parent, float x, float height, const Palette& p);
/// A wedge of planks from the ground at x0 up to `height` at x1 (or down, if x1 < x0), solid: the
/// step onto a plank that rests a little above the line.
void footRamp(eng::Object& parent, float x0, float x1, float height, const Palette& p);

/// The pieces of pieces_swinging_loopers.cpp: ping-pong platform, rollers, ram, jars, lifter,
/// boom.
void addSwingingLoopers(std::vector<PieceSpec>& out);

}  // namespace content::pieces
