/*
 * Reads and defaults a piece's numbers. Asking for a key that was not set throws, so a misspelt
 * option cannot pass as zero.
 */
#include "content/track/pieces.h"

#include <stdexcept>
#include <string>

namespace content {

float PieceArgs::operator[](std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end())
    throw std::logic_error("a piece asked for an option it does not take: " + std::string(key));
  return it->second;
}

PieceArgs defaultArgs(const PieceSpec& spec) {
  PieceArgs args;
  for (const PieceOption& o : spec.options) args.set(o.key, o.fallback);
  return args;
}

}  // namespace content
