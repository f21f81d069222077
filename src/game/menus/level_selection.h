// LevelSelection_Tarnwick: the 2D level page. Its static is the 1-based level it last chose.
#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class Menu_Tarnwick;
class SelectWorld_TW;
class UpgradePage_Tarnwick;

class LevelSelection_Tarnwick : public eng::Behaviour {
 public:
  /// Written when a tile of the 2D row comes into focus and by the daily challenge; the 3D
  /// carousel doesn't write it.
  static inline int SelectedLevel = 0;

  eng::Ref<Menu_Tarnwick> menuScriptRef;
  eng::Ref<UpgradePage_Tarnwick> upgradeScriptRef;
  eng::Ref<SelectWorld_TW> worldSelectionRef;
  std::vector<eng::Ref<eng::Object>> objs;  // shown and hidden together

  void Open();
  void Close();
  void OpenWorldSelection();
  void OpenMenu();
  /// The upgrade page for the level in focus, when that level is open.
  void OpenUpgrade();
};
