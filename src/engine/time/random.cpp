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

std::uint64_t Random::split() {
  // A splitmix step over the seed and the count: well spread even for neighbouring counts.
  std::uint64_t z = seed_ + ++splits_ * 0x9e3779b97f4a7c15ull;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

}  // namespace eng
