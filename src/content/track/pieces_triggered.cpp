// The pieces that a relay or a touch sets moving.
#include "content/track/piece_families.h"

namespace content::pieces {

void addTriggeredPieces(std::vector<PieceSpec>& /*out*/) {}

}  // namespace content::pieces
