#include "content/track/pieces.h"

#include <algorithm>

#include "content/track/piece_families.h"
#include "content/worlds/world_kit.h"
#include "engine/frame/engine.h"
#include "engine/scene/object.h"

namespace content {

namespace pieces {

PieceOption aheadOption() { return {"ahead", 0, 0, 40, "units past where the line has got to"}; }
PieceOption widthOption(float fallback, float min, float max) {
  return {"width", fallback, min, max, "units across the gap (the number after the piece's name)"};
}
PieceOption riseOption(float fallback, float min, float max) {
  return {"rise", fallback, min, max, "units that the far side stands higher (negative: lower)"};
}

}  // namespace pieces

float PieceArgs::operator[](std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end())
    throw std::logic_error("a piece asked for an option it does not take: " + std::string(key));
  return it->second;
}

const std::vector<PieceSpec>& pieceCatalogue() {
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

const PieceSpec* findPiece(std::string_view command) {
  const auto& all = pieceCatalogue();
  auto it = std::find_if(all.begin(), all.end(), [&](const PieceSpec& s) { return command == s.command; });
  return it == all.end() ? nullptr : &*it;
}

PieceArgs defaultArgs(const PieceSpec& spec) {
  PieceArgs args;
  for (const PieceOption& o : spec.options) args.set(o.key, o.fallback);
  return args;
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
