// The engine's random source: seeded, so that the same seed gives the same run.
#pragma once

#include <cstdint>
#include <random>

namespace eng {

class Random {
 public:
  explicit Random(std::uint64_t seed) : rng_(seed) {}
  void seed(std::uint64_t s) { rng_.seed(s); }
  /// A whole number from `lo` up to but not including `hi`.
  int range(int lo, int hi);
  /// A number from `lo` to `hi`, both included.
  float range(float lo, float hi);
  float unit() { return range(0.0f, 1.0f); }

 private:
  std::mt19937_64 rng_;
};

}  // namespace eng
