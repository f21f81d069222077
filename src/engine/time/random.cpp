// Uniform draws from the engine's seeded generator.
#include "engine/time/random.h"

namespace eng {

int Random::range(int lo, int hi) {
  if (hi <= lo) return lo;
  // Spelled out rather than std::uniform_int_distribution, whose draws differ between libraries.
  const std::uint64_t span = static_cast<std::uint64_t>(hi - lo);
  return lo + static_cast<int>(rng_() % span);
}

float Random::range(float lo, float hi) {
  const double u = static_cast<double>(rng_() >> 11) * (1.0 / 9007199254740992.0);
  return lo + static_cast<float>(u) * (hi - lo);
}

}  // namespace eng
