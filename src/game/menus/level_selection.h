// LevelSelection_Tarnwick: the 2D level page. Its static is the 1-based level it last chose.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class LevelButtonsCreator_TW;
class Menu_Tarnwick;
class SelectWorld_TW;
class UpgradePage_Tarnwick;
class setLanguageText;

class LevelSelection_Tarnwick : public eng::Behaviour {
 public:
  static constexpr float kMoveTime = 1;     // s
  static constexpr float kFadeTime = 0.5f;  // s

  /// Written when a tile of the 2D row comes into focus and by the daily challenge; the 3D
  /// carousel doesn't write it.
  static inline int SelectedLevel = 0;

  eng::Ref<Menu_Tarnwick> menuScriptRef;
  eng::Ref<UpgradePage_Tarnwick> upgradeScriptRef;
  eng::Ref<LevelButtonsCreator_TW> levelButtonsCreatorRef;
  eng::Ref<SelectWorld_TW> worldSelectionRef;
  std::vector<eng::Ref<eng::Object>> objs;  // shown and hidden together
  /// The entrance: the first group comes down from `moveValue` px above, the second up from as
  /// far below, the third fades in.
  std::vector<eng::Ref<eng::Object>> objectsType1, objectsType2, objectsType3;
  /// The page's title, and the words it shows for each world (world n at n - 1).
  eng::Ref<setLanguageText> title;
  std::vector<std::string> titleImgs;
  float moveValue = 100;  // px

  void Open();
  void Close();
  void OpenWorldSelection();
  void OpenMenu();
  /// The upgrade page for the level in focus, when that level is open; it becomes the level that
  /// the ride loads.
  void OpenUpgrade();

 protected:
  void onEnable() override;

 private:
  void showTitle();
};
