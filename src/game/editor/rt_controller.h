// RTController: the editor's gizmo, which picks a placed piece, drags it across the editing plane,
// turns it and deletes it.
#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace eng {
class Object;
}

class RTController : public eng::Behaviour {
 public:
  /// The pieces that the gizmo may select, in the order added; a deleted piece stays as a dead
  /// entry.
  static inline std::vector<eng::Ref<eng::Object>> InventortList;
  /// The piece under the gizmo, if any.
  static inline eng::Ref<eng::Object> selectedObject;
};
