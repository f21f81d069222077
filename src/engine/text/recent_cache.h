// A map that keeps what was asked for lately: when it holds too much it lets the least recently
// used half go, so that a page's texts stay while texts that changed or left fall away.
#pragma once

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace eng {

template <class Key, class Value, class Hash = std::hash<Key>>
class RecentCache {
 public:
  explicit RecentCache(size_t capacity) : capacity_(capacity) {}

  /// The value kept for `key`, or null; a find counts as a use.
  Value* find(const Key& key) {
    auto it = map_.find(key);
    if (it == map_.end()) return nullptr;
    it->second.used = ++clock_;
    return &it->second.value;
  }

  Value& put(Key key, Value value) {
    if (map_.size() >= capacity_) forgetOldest();
    auto& kept = map_.insert_or_assign(std::move(key), Kept{std::move(value), ++clock_}).first->second;
    return kept.value;
  }

  void clear() { map_.clear(); }
  size_t size() const { return map_.size(); }

 private:
  struct Kept {
    Value value;
    std::uint64_t used = 0;
  };

  void forgetOldest() {
    std::vector<std::uint64_t> uses;
    uses.reserve(map_.size());
    for (const auto& [key, kept] : map_) uses.push_back(kept.used);
    const auto middle = uses.begin() + static_cast<std::ptrdiff_t>(uses.size() / 2);
    std::nth_element(uses.begin(), middle, uses.end());
    const std::uint64_t cut = *middle;
    std::erase_if(map_, [cut](const auto& entry) { return entry.second.used < cut; });
  }

  std::unordered_map<Key, Kept, Hash> map_;
  size_t capacity_;
  std::uint64_t clock_ = 0;
};

}  // namespace eng
