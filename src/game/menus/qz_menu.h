// QZ_Menu: the main menu's 3D world. It pads the stored star strings, seeds the per-world level
// keys and counts the stars, flies the opening camera, moves the camera between the menu's poses,
// turns the level carousel under the finger and tells a tap on a tile from a drag; its statics
// carry the menu's state across visits.
#pragma once

#include <array>
#include <vector>

#include "engine/maths/pose.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "game/menus/campaign_page.h"

namespace eng {
class WorldText;
}
class Menu_Tarnwick;
class UpgradePage_Tarnwick;

class QZ_Menu : public CampaignPage {
 public:
  static constexpr int kWorlds = 5;
  static constexpr int kLevels = 15;                // a world's
  static constexpr int kLevelStars = 3;             // a level's most
  static constexpr float kFieldOfView = 60;         // degrees, every pose but the upgrade stage's
  static constexpr float kUpgradeFieldOfView = 41;  // degrees
  /// A frame's turn of the carousel, in degrees, past which a press is a drag.
  static constexpr float kDragTurn = 0.05f;

  static inline eng::Ref<QZ_Menu> Obj;
  /// A press on a 3D tile is still a tap; a drag of a carousel clears it.
  static inline bool directClick = true;
  /// Characters of a world's star string: one per level.
  static inline int totallevels = kLevels;
  /// Stars that open worlds 1..5.
  static inline const std::array<int, 6> unlockWorld = {0, 30, 50, 75, 100, 100};
  static inline int AllStarCount = 0;
  /// The stars that open worlds: those counted, or more with the saved game's.
  static inline int UnlockStarCount = 0;
  /// The menu was shown before in this run: its intro is skipped.
  static inline bool isFromNextscene = false;
  /// At the next start, open the level carousel instead of the main menu.
  static inline bool isNextLevelClicked = false;
  /// The tiles listen while enabled; nothing raises them.
  static inline eng::Event<> lvlUnlockSetupEvent, WorldlUnlockSetupEvent;

  // Set in the scene. The poses are objects whose position and rotation the camera takes.
  eng::Ref<eng::Object> Camera;  // carries an eng::Camera
  eng::Ref<eng::Object> All_Levels, Levels_water, Pipe_Water, All_Worlds, Menu_Set, Upgrade_Stage;
  eng::Ref<eng::Object> LsCamPosi, UPCamPosi, MenuPosi, World_posi;
  eng::Ref<eng::Object> Bike_Cam_pos2, Bike_Cam_pos3, Title_Cam_pos;
  eng::Ref<eng::Object> Menu_Bike, Anim_bike, PlayBtn;
  eng::Ref<Menu_Tarnwick> MenuReff;
  eng::Ref<UpgradePage_Tarnwick> upgradeScriptRef;
  eng::Ref<eng::WorldText> TotalStarCount;

  /// Euler angles (degrees) of the level carousel that bring level n to the front, entry n - 1:
  /// the angles it turns to, which its tiles are placed for.
  static constexpr std::array<eng::vec3, kLevels> kLevelFronts = {{
      {7.2f, 269.8f, 180},
      {7, 284.5f, 181.9f},
      {6.4f, 297.4f, 183.4f},
      {5.3f, 312.25f, 184.9f},
      {3.8f, 327.6f, 186.12f},
      {2.15f, 342, 186.87f},
      {0.19f, 357.77f, 187.2f},
      {358.5f, 11.35f, 187.04f},
      {356.86f, 24.98f, 186.5f},
      {355.5f, 38.17f, 185.6f},
      {354.12f, 54.22f, 184.13f},
      {353.5f, 68.32f, 182.58f},
      {352.86f, 82.83f, 180.83f},
      {352.87f, 96.8f, 179.09f},
      {353.38f, 112.4f, 177.2f},
  }};
  std::array<eng::vec3, kLevels> LevelPosi = kLevelFronts;
  std::array<int, kWorlds> TotalaStarCount{};
  int LvNo = kLevels, WdNo = kWorlds;
  int UnlockLevelNo = 0;  // the shown world's newest open level
  eng::vec3 Lv_posi{0};   // where the level carousel stood at the start
  bool isLevelSelection = false, isWorldSelection = false;
  bool onpress = false;
  float inity = 0;  // px: the pointer's x in the last frame
  float ydiff = 0;  // px: its move in this frame
  /// Degrees a frame that the level carousel turns about its own y axis.
  float offset = 0.0023f;

  /// The main menu's pose and scenery.
  void ShowMenu();
  /// The world carousel, facing the newest open world.
  void ShowWorlds();
  /// The level carousel of the chosen world, its newest open level in front.
  void ShowLevels();
  /// Chooses level n (1..15) of the chosen world and opens the upgrade stage.
  void GoUpgradePage(int LevelNo);
  /// Puts the camera at the pose of `pose` at once.
  void MoveCam(eng::Object& pose);
  /// Refreshes the locks and stars of every level tile.
  void CheckLevels();
  /// Refreshes the world locks, then the star text and lock of every world tile.
  void CheckWorld();

  /// Fills each world's star string up with '0' to 15 characters; never shortens one.
  static void StarsStringSet();
  /// Stars of each world's string: 1, 2 or 3 for each such character of its first 15.
  void CheckstarFun();
  /// Stores how many worlds the stars open.
  void CheckWolrdLock();

  /// The newest open level of world w (1..5), as stored, within 1..15.
  static int levelsOpen(int world);
  /// The number of open worlds, as stored, within 1..5.
  static int worldsOpen();
  /// The chosen world, within 1..5.
  static int shownWorld();
  /// Whether level n of world w has a track to ride; a tile without one stays locked, whatever is
  /// stored, so that the ride never starts a level that isn't there.
  static bool hasTrack(int world, int level);

  /// The levels that each world has tracks for (world w at w - 1), set with the game's content;
  /// left empty, every level has one.
  static inline std::vector<int> levelsPerWorld;

  // The intro, each step called after the last.
  void ChangeCam();
  void Main_Menu_pos();
  void Menu_Final_View();

 protected:
  void onCreate() override;
  void onStart() override;
  void onFrame() override;

 private:
  void stopCamera();
  void setFieldOfView(float degrees);
  void closeMenuPage();
  void dragCarousel();
};
