// The pieces that move from the start of the level.
#include "content/track/piece_families.h"

namespace content::pieces {

void addSwingingPieces(std::vector<PieceSpec>& /*out*/) {}

}  // namespace content::pieces
