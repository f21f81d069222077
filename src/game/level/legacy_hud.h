// Leveltarget: the legacy level HUD; its statics carry a 3D run's clock, score and tutorial step
// between components and scenes.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace eng {
class Object;
}

class Leveltarget : public eng::Behaviour {
 public:
  static inline eng::Ref<eng::Object> Levelfailobj;
  /// Restart the level clock when the next legacy HUD is created.
  static inline bool isreset = false;
  static inline bool ispaused = false;
  static inline int Scoretoassign = 0;
  static inline bool isboost = false;
  /// Tutorial step 0..4 of the first legacy level.
  static inline int count = 0;
  static inline int Timetoassign = 0;
  static inline bool skipIt = false;
  /// Game time (s) at which the level clock started.
  static inline float startTime = 0;
  static inline float restSeconds = 0;
  static inline int roundedRestSeconds = 0;

  /// Restarts the level clock from now.
  static void ResetTimer();
};
