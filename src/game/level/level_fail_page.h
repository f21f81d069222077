// The level-fail page: Levelfail prepares it and reads taps on its buttons; LevelFail_Tarnwick is
// its panel, which comes in, shows a caption and carries replay and home.
#pragma once

#include <string>
#include <vector>

#include "game/menus/campaign_page.h"

namespace eng::ui {
class Text;
class Canvas;
}  // namespace eng::ui
class LevelFail_Tarnwick;

class Levelfail : public CampaignPage {
 public:
  eng::Ref<eng::Object> Bg;
  /// The canvas whose buttons "Home", "Levelreplay" and "Moregames" the taps are cast onto.
  eng::Ref<eng::ui::Canvas> targetCamera;
  eng::Ref<LevelFail_Tarnwick> levelFail_TWRef;
  eng::Ref<eng::Object> pauseBtn;
  /// The button that offers the skip, shown only where a skip would open a level.
  eng::Ref<eng::Object> skipOffer;
  bool retryReady = false;

  void Enablebg();
  void MakeretryReadyTrue() { retryReady = true; }
  void backClose();

  static inline const eng::Messages<Levelfail> messages{{"backClose", &Levelfail::backClose}};

 protected:
  void onEnable() override;
  void onFrame() override;
};

class LevelFail_Tarnwick : public CampaignPage {
 public:
  Objects objectsType1, objectsType2;
  float val = 100;  // px the panel's objects slide in from
  eng::Ref<eng::ui::Text> textToShow;
  std::vector<std::string> failText = {"Try  again now!", "You Failed!", "Track Crash!", "Bike Busted!"};

  void Replay();
  void GoHome();
  void Open();
  void Close();

 protected:
  void onEnable() override;
};
