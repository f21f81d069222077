// The main menu's small pages over it: settings, share, profile, like-us, login and more games.
// Each opens and closes with its object, and plays its entrance every time it shows.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/messages.h"
#include "game/menus/campaign_page.h"

class Menu_Tarnwick;

/// How a pop-up's three groups come in; times in seconds.
struct PopupEntrance {
  float slideTime = 0;  // the first group drops in from `val` above; 0: it has no such group
  float growTime = 0;   // the second grows from nothing, the i-th after growFirst + i * growStep
  float growFirst = 0;
  float growStep = 0;
  float fadeTime = 1;  // the third fades in
};

/// What the six share: the groups, their entrance, closing and the way back to the menu.
class MenuPopup : public CampaignPage {
 public:
  Objects objectsType1, objectsType2, objectsType3;
  float val = 1000;  // px the first group drops
  /// The main menu page to return to.
  eng::Ref<Menu_Tarnwick> menuScriptRef;

  void Close();

 protected:
  explicit MenuPopup(PopupEntrance entrance) : entrance_(entrance) {}
  void onEnable() override;
  /// Closes, and the main menu page comes back at once.
  void closeToMenu();

 private:
  PopupEntrance entrance_;
};

/// The settings page: the language list and the mute buttons; it alone joins the open-page list.
class Settings_Tarnwick : public MenuPopup {
 public:
  Settings_Tarnwick();
  void Open();
  void OpenMenu() { closeToMenu(); }
  /// The open-page list's back step.
  void backClose() { closeToMenu(); }
  static inline const eng::Messages<Settings_Tarnwick> messages{{"backClose", &Settings_Tarnwick::backClose}};

 protected:
  /// However it closes, it leaves the open-page list, so that the next opening joins it again.
  void onDisable() override { leaveList(); }
};

/// Asks the player to share the game; also opened over a level by its result.
class Share_TW : public MenuPopup {
 public:
  static constexpr const char* kSharedKey = "shared_TW";
  static constexpr float kBonusDelay = 2;  // s after the share

  Share_TW();
  void Open();
  /// Only closes: the page it was opened over stays as it is.
  void OpenMenu() { Close(); }
  /// Marks the share, hands the share text to the device, and closes.
  void ShareUs();
  void ShareBonus() {}
  void AssignText(const std::string&) {}
};

class Profile_TW : public MenuPopup {
 public:
  Profile_TW();
  void Open();
  void checkConnection() {}
};

class LikeUs_TW : public MenuPopup {
 public:
  static constexpr const char* kLikedKey = "liked_TW";

  LikeUs_TW();
  void Open();
  void OpenMenu() { closeToMenu(); }
  /// Marks the like; nothing opens and nothing is paid.
  void LikeUs();
};

class logInPage_TW : public MenuPopup {
 public:
  logInPage_TW();
  void Open();
};

class moreRacingGames_TW : public MenuPopup {
 public:
  /// Only ever cleared.
  static inline bool Morebtn = false;

  moreRacingGames_TW();
  void Open();
  void Close();
  void OpenMenu();
  void assignImages() {}
  void NavigateTo(int) {}

 protected:
  void onStart() override { Morebtn = false; }
};
