// The engine's random source: seeded, so that the same seed gives the same run.
#pragma once

#include <cstdint>
#include <random>

namespace eng {

class Random {
 public:
  explicit Random(std::uint64_t seed) : rng_(seed), seed_(seed) {}
  void seed(std::uint64_t s) {
    rng_.seed(s);
    seed_ = s;
    splits_ = 0;
  }
  /// A whole number from `lo` up to but not including `hi`.
  int range(int lo, int hi);
  /// A number from `lo` to `hi`, both included.
  float range(float lo, float hi);
  float unit() { return range(0.0f, 1.0f); }
  /// A seed for a source of one's own, different at each call and the same for the same seed,
  /// taken without drawing from this one: whoever else draws here gets the same numbers however
  /// many sources were split off.
  std::uint64_t split();

 private:
  std::mt19937_64 rng_;
  std::uint64_t seed_;
  std::uint64_t splits_ = 0;
};

}  // namespace eng
