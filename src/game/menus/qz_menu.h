// QZ_Menu: the main menu's 3D world. It pads the stored star strings, seeds the per-world level
// keys and counts the stars; its statics carry the menu's state across visits.
#pragma once

#include <array>

#include "engine/scene/behaviour.h"

class QZ_Menu : public eng::Behaviour {
 public:
  static inline eng::Ref<QZ_Menu> Obj;
  static inline bool directClick = true;
  /// Characters of a world's star string: one per level.
  static inline int totallevels = 15;
  /// Stars that open worlds 1..5.
  static inline const std::array<int, 6> unlockWorld = {0, 30, 50, 75, 100, 100};
  static inline int AllStarCount = 0;
  static inline int UnlockStarCount = 0;
  /// The menu was shown before in this run: its intro is skipped.
  static inline bool isFromNextscene = false;
  /// At the next start, open the level carousel instead of the main menu.
  static inline bool isNextLevelClicked = false;

  std::array<int, 5> TotalaStarCount{};
  int LvNo = 15, WdNo = 5;

  /// The main menu's pose and scenery.
  void ShowMenu();
  /// The world carousel, facing the newest open world.
  void ShowWorlds();
  /// The level carousel of the chosen world, its newest open level in front.
  void ShowLevels();
  /// Chooses level n (1..15) of the chosen world and opens the upgrade stage.
  void GoUpgradePage(int LevelNo);

  /// Fills each world's star string up with '0' to 15 characters; never shortens one.
  static void StarsStringSet();
  /// Stars of each world's string: 1, 2 or 3 for each such character of its first 15.
  void CheckstarFun();
  /// Stores how many worlds the stars open.
  void CheckWolrdLock();

 protected:
  void onCreate() override;
  void onStart() override;
};
