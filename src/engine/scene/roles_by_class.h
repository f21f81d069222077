// What each class of component is to a pass over the tree, decided once for the class.
#pragma once

#include <typeinfo>
#include <unordered_map>

#include "engine/scene/component.h"

namespace eng {

/// A pass that walks thousands of components and casts each to every kind it might be spends more
/// on the casts than on the rest of its work; the answer is the same for every component of a
/// class, so it is asked once for each class and remembered.
template <typename Role>
class RolesByClass {
 public:
  using Decide = Role (*)(Component&);
  explicit RolesByClass(Decide decide) : decide_(decide) {}

  Role of(Component& c) {
    auto [at, fresh] = roles_.try_emplace(&typeid(c));
    if (fresh) at->second = decide_(c);
    return at->second;
  }

 private:
  Decide decide_;
  std::unordered_map<const std::type_info*, Role> roles_;
};

}  // namespace eng
