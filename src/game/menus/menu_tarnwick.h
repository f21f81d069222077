// Menu_Tarnwick: the main menu page. It seeds the first run's stored keys, offers the daily bonus
// a while after the menu starts, and opens the other pages and the games service's screens. Its
// statics are the campaign's flags that the ride reads.
#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class LevelSelection_Tarnwick;
class SelectWorld_TW;
class Settings_Tarnwick;

class Menu_Tarnwick : public eng::Behaviour {
 public:
  static inline eng::Ref<Menu_Tarnwick> instance;
  /// The one-against-one race mode; the menus never switch it on.
  static inline bool IsMultiPlayer = false;
  /// The follow camera's crash zoom: set by a crash, cleared by the bike's first frame.
  static inline bool goingtoFail = false;
  /// A sign-in asked from the leaderboards or achievements button; only ever cleared.
  static inline bool signInFromLB = false, signInFromAch = false;

  static constexpr size_t kFreeCoinsButton = 5;  // entry of objectsType1
  /// Free-coin actions after which the free-coins button goes.
  static constexpr int kFreeCoinsActions = 3;
  static constexpr float kDailyPageDelay = 7.5f;  // s after the page starts

  eng::Ref<LevelSelection_Tarnwick> lvlSelection;
  eng::Ref<Settings_Tarnwick> settingsRef;
  eng::Ref<SelectWorld_TW> selectWorldRef;
  /// The object of the user-levels hub. The editor's pages build on the menus, so the menus name
  /// none of the editor's classes (a circle of includes is not allowed): the hub is opened by a
  /// message by name, "Open", which its class lists.
  eng::Ref<eng::Object> userLevelsScriptRef;
  /// The menu's button set, shown by Open.
  eng::Ref<eng::Object> menuSet;
  /// The daily bonus page, offered once a start when a bonus is due.
  eng::Ref<eng::Object> DailyBonusPage;
  /// Parts that slide in from above; entry 5 is the free-coins button.
  std::vector<eng::Ref<eng::Object>> objectsType1;
  /// Parts that slide in from below.
  std::vector<eng::Ref<eng::Object>> objectsType2;
  /// px the parts slide: a fifth of the screen's height once the page starts.
  float moveValue = 150;
  /// The first run's daily bonus flags: the first day open, the other 29 not yet.
  std::vector<int> day = firstRunDays();

  static std::vector<int> firstRunDays();

  /// Shows the page, its parts sliding in after `delay` s.
  void Open(float delay);
  /// Hides the page; the race mode stays off.
  void Close();
  bool isMenuOpen() const;

  /// The 2D world page; the race mode (true) has none, so then only the menu goes.
  void OpenWorldSelection(bool isMultiPlayer);
  void OpenLevelSelection();
  void OpenSettings();
  /// Opens the user-levels hub over the page, which stays shown.
  void OpenUserLevels();
  /// Opens the level editor at once, without the loading screen.
  void GotoScene();
  void showAchivs();
  void showLBs();
  /// The maker's other games in the store.
  void MoreGames();
  void SignInOrOut();
  void OpenLogInPop() {}
  void ShowSavedGame();
  /// Shows the daily bonus page when a bonus is due, and counts the offer.
  void ShowDailyPage();

 protected:
  void onCreate() override;
  void onStart() override;

 private:
  /// Marks that the menu has been seen once.
  void checkAuthentication();
  /// Clears the sign-in flags every few seconds.
  void changeSignInSkin();
  void slideIn(const std::vector<eng::Ref<eng::Object>>& objects, float by, float delay) const;
};
