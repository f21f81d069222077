// The rider's hazards and the world's water and fire: wipe-out obstacles, the carrying ladder,
// fire jets and pools.
#include "content/track/piece_families.h"

namespace content::pieces {

void addHazardPieces(std::vector<PieceSpec>& /*out*/) {}

}  // namespace content::pieces
