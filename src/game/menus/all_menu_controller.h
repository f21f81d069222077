// AllMenuController_Tarnwick: the main menu's hub. Each time the menu starts it clears what the
// last level, editor or test ride left in the shared state.
#pragma once

#include "engine/scene/behaviour.h"

class AllMenuController_Tarnwick : public eng::Behaviour {
 public:
  /// The page that another flow asks the menu to start on; nothing reads it.
  static inline int startwithPage = 0;

  eng::Ref<eng::Object> FreeCoinsPage;
  /// The rate pop-up, opened after a level of the configuration's list.
  eng::Ref<eng::Object> rateScriptRef;

  /// The run state that levels and test rides leave behind, cleared.
  static void clearRunState();

 protected:
  void onStart() override;
};
