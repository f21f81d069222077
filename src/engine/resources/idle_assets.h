// What the asset caches share: an asset that only its cache holds is forgotten once this many scene
// loads in a row have found it so. A scene loaded again (a replay), or the menu between two levels
// of one world, finds its assets ready, while those of the worlds left behind go.
#pragma once

#include <iterator>
#include <memory>

namespace eng {

inline constexpr int kIdleLoads = 2;

template <class T>
struct CachedAsset {
  std::shared_ptr<T> asset;
  int idleLoads = 0;     // scene loads in a row after which only the cache held it
  bool awaited = false;  // read ahead of the scene that will take it, which none has yet
};

/// Counts a scene load for each asset of `cache` (a map to CachedAsset) and forgets those that
/// `used` has found unused for kIdleLoads loads in a row; one read ahead waits for its scene.
template <class Cache, class Used>
void forgetIdleAssets(Cache& cache, Used used) {
  for (auto it = cache.begin(); it != cache.end();) {
    auto& cached = it->second;
    if (used(cached.asset)) {
      cached.idleLoads = 0;
      cached.awaited = false;
    } else if (!cached.awaited) {
      ++cached.idleLoads;
    }
    it = cached.idleLoads >= kIdleLoads ? cache.erase(it) : std::next(it);
  }
}

}  // namespace eng
