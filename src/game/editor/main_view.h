// MainView: the level editor's view, owner of its two modes, edit and test ride, and of the list
// of placed pieces from which the level text is written.
#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"

namespace eng {
class Object;
}

class MainView : public eng::Behaviour {
 public:
  using EditorMode = eng::Event<>;
  using TestingMode = eng::Event<>;

  /// Every placed piece, in placing order. It outlives the editor scene: entries of destroyed
  /// pieces stay until removed, and every reader skips them.
  static inline std::vector<eng::Ref<eng::Object>> allobjs;
  static inline eng::Ref<MainView> mee;
  static inline bool nowinTestMode = false;
  static inline bool selctedoneobj = false;
  static inline bool OjbDragging = false;
  static inline EditorMode IsEditorModeEvent;    // raised as edit mode starts
  static inline TestingMode IsTestingModeEvent;  // raised as a test ride starts
};
