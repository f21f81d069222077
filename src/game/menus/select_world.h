// SelectWorld_TW: the 2D world page. Its static names the world chosen on either road, which the
// ride reads.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class LevelSelection_Tarnwick;
class Menu_Tarnwick;

class SelectWorld_TW : public eng::Behaviour {
 public:
  /// The world 1..5 of the campaign level being chosen or played.
  static inline int selectedWorld = 1;
  static inline eng::Ref<SelectWorld_TW> obj;

  eng::Ref<Menu_Tarnwick> menuScriptRef;
  eng::Ref<LevelSelection_Tarnwick> lvlSelection;

  void Open();
  void Close();
  /// Chooses world n and opens its level page.
  void OpenLevelSelection(int woldNumber);
  void OpenMenu();

 protected:
  void onCreate() override { obj = this; }
};
