// The pieces that answer 3D contacts only, for the 3D bike.
#include "content/track/piece_families.h"

namespace content::pieces {

void addSolidPieces(std::vector<PieceSpec>& /*out*/) {}

}  // namespace content::pieces
