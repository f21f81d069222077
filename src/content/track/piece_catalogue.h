// The set pieces of a track: carts, lifts, bridges, see-saws, pendulums and the rest, each placed
// with one line of a track file, gathered from their families.
#pragma once

#include <string_view>
#include <vector>

#include "content/track/pieces.h"

namespace eng {
class Engine;
class Object;
}  // namespace eng

namespace content {

/// Every piece, in the order docs/tracks.md lists them.
const std::vector<PieceSpec>& pieceCatalogue();
const PieceSpec* findPiece(std::string_view command);
/// Builds a placed piece under `parent` at its place, named by its template.
eng::Object& placePiece(eng::Object& parent, const PieceSpec& spec, const PieceArgs& args,
                        const WorldLook& look);

/// A template for each piece, in the first world's colours with its default numbers, for
/// whoever wants one piece alone.
void registerPieces(eng::Engine& engine);

}  // namespace content
