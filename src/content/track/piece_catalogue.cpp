/*
 * Gathers the pieces of the seven families into one table, built on first use, and serves lookups,
 * placing and template registration from it.
 */
#include "content/track/piece_catalogue.h"

#include <algorithm>

#include "content/looks/world_look.h"
#include "content/track/piece_families.h"
#include "engine/frame/engine.h"
#include "engine/scene/object.h"

namespace content {

const std::vector<PieceSpec>& pieceCatalogue() {
  // Not changed once built, so the pointers that findPiece returns and the references that
  // registerPieces captures stay valid. The order of the calls below is the catalogue's order.
  static const std::vector<PieceSpec> all = [] {
    std::vector<PieceSpec> out;
    pieces::addLaunchPieces(out);
    pieces::addGapPieces(out);
    pieces::addTriggeredPieces(out);
    pieces::addSwingingPieces(out);
    pieces::addHazardPieces(out);
    pieces::addSolidPieces(out);
    pieces::addSceneryPieces(out);
    return out;
  }();
  return all;
}

// Matches the whole word exactly; an unknown word gives nullptr, which the caller must check.
const PieceSpec* findPiece(std::string_view command) {
  const auto& all = pieceCatalogue();
  auto it = std::find_if(all.begin(), all.end(), [&](const PieceSpec& s) { return command == s.command; });
  return it == all.end() ? nullptr : &*it;
}

eng::Object& placePiece(eng::Object& parent, const PieceSpec& spec, const PieceArgs& args,
                        const WorldLook& look) {
  eng::Object& root = parent.addChild(spec.templateName);
  spec.compose(root, args, look);
  return root;
}

void registerPieces(eng::Engine& engine) {
  for (const PieceSpec& spec : pieceCatalogue())
    engine.registerTemplate(spec.templateName, [&spec](eng::Object& root) {
      spec.compose(root, defaultArgs(spec), worldLook(1));
    });
}

}  // namespace content
