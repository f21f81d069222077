// The pages that stop the clock: Pause_Tarnwick, the pause page, and Ingameexit, the exit pop-up,
// whose way to the menu counts as a fail.
#pragma once

#include "game/menus/campaign_page.h"

class Pause_Tarnwick : public CampaignPage {
 public:
  Objects objectsType1;  // slide in
  Objects objectsType2;  // fade in
  float val = 100;       // px they slide from

  void Open();
  void Close();
  void Replay();
  void goHome();
  void backClose() { Close(); }

  static inline const eng::Messages<Pause_Tarnwick> messages{{"backClose", &Pause_Tarnwick::backClose}};

 protected:
  void onEnable() override;

 private:
  /// What the player heard before the pause, which closing it brings back, unless the player
  /// pressed a mute button on the page.
  bool musicWasMuted_ = false, soundsWereMuted_ = false;
  bool musicToggle_ = false, soundsToggle_ = false;
};

class Ingameexit : public CampaignPage {
 public:
  static inline eng::Ref<Ingameexit> obj;
  /// The ride controls, hidden while the pop-up shows.
  eng::Ref<eng::Object> Uicontrolobj;

  void Closeexitpopup();
  void Closeexitpopupbtn() { Closeexitpopup(); }
  void GotoMenu();
  void backClose() { Closeexitpopup(); }

  static inline const eng::Messages<Ingameexit> messages{{"backClose", &Ingameexit::backClose}};

 protected:
  void onCreate() override;
  void onEnable() override;
};
