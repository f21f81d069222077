// The pieces that span a gap: the carrier truck, the chain bridge, the gap fillers and the lift.
#include "content/track/piece_families.h"

namespace content::pieces {

void addGapPieces(std::vector<PieceSpec>& /*out*/) {}

}  // namespace content::pieces
