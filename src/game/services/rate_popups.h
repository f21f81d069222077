// The in-game rating pop-ups: the star rating (RatePopUp_Pellam, with OnClickRate on each star),
// the older rate panel (RateUs_TW), and RatePopHandler, which opens a rate pop-up after the
// configured levels.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/services/back_stack.h"

namespace eng::ui {
class Button;
class Text;
}  // namespace eng::ui

class RatePopUp_Pellam : public eng::Behaviour {
 public:
  static inline eng::Ref<RatePopUp_Pellam> Instance;

  int selectedStars = 0;
  /// The stars in order, named "0" to "4"; each one's first child is its filled picture.
  std::vector<eng::Ref<eng::Object>> Stars;
  eng::Ref<eng::Object> RateButton, ThankYouButton, LaterButton;

  /// One to three stars: thanks; four or five: on to the store.
  void EnableThankYou();
  void EnableRate();
  /// A star was tapped: the stars up to it fill.
  void choose(int stars);
  void RateButtonClicked(eng::Object& obj);
  void ThankYouButtonClicked(eng::Object& obj);
  void CloseButton(eng::Object& obj);

 protected:
  void onCreate() override { Instance = this; }
  void onEnable() override;
  void onDisable() override;

 private:
  BackEntry backEntry_;
};

/// On each star of the star rating: a tap chooses that many stars.
class OnClickRate : public eng::Behaviour {
 public:
  eng::Ref<eng::ui::Button> button;

 protected:
  void onCreate() override;
};

class RateUs_TW : public eng::Behaviour {
 public:
  eng::Ref<eng::ui::Text> dynmaicText, RateTittle;
  eng::Ref<eng::Object> CloseBtn;

  static constexpr float kCloseDelay = 1;  // s of game time before the panel can be closed

  /// Shows the panel; its close button comes a second later.
  void Open(const std::string& str);
  void Close();
  void OpenMenu() { Close(); }
  /// Hooks of the panel's buttons.
  void RateUs() {}
  void RateSuccess() {}
  void AssignText(const std::string& str);
  void EnableCloseBtn();

 protected:
  void onStart() override;
};

class RatePopHandler : public eng::Behaviour {
 public:
  static inline eng::Ref<RatePopHandler> Instance;
  eng::Ref<eng::Object> RatePopObj;

  /// Opens the pop-up after a level of the configuration's list, until the player rated.
  void ShowRatePopUp(int levelNumber);

 protected:
  void onCreate() override { Instance = this; }
};
