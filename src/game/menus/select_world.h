// SelectWorld_TW: the 2D world page. Its static names the world chosen on either road, which the
// ride reads.
#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class LevelSelection_Tarnwick;
class Menu_Tarnwick;

class SelectWorld_TW : public eng::Behaviour {
 public:
  static constexpr float kDropTime = 0.5f;   // s
  static constexpr float kDropDelay = 0.2f;  // s
  static constexpr float kPopTime = 0.4f;    // s
  static constexpr float kPopStep = 0.1f;    // s between one element's pop and the next
  static constexpr float kFadeTime = 1;      // s

  /// The world 1..5 of the campaign level being chosen or played.
  static inline int selectedWorld = 1;
  static inline eng::Ref<SelectWorld_TW> obj;

  eng::Ref<Menu_Tarnwick> menuScriptRef;
  eng::Ref<LevelSelection_Tarnwick> lvlSelection;
  /// The entrance: the first group drops in from `val` px above, the second grows one after the
  /// other, the third fades in.
  std::vector<eng::Ref<eng::Object>> objectsType1, objectsType2, objectsType3;
  float val = 1000;  // px

  void Open();
  void Close();
  /// Chooses world n and opens its level page.
  void OpenLevelSelection(int woldNumber);
  void OpenMenu();

 protected:
  void onCreate() override { obj = this; }
  void onEnable() override;
};
