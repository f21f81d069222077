// The daily challenge: once every 24 hours a level of the first world that pays 1000 coins extra.
// Its page, its flags (whether the running level is the challenge, whether it may be played now) and
// the timer that opens it again a day after it was last opened.
#pragma once

#include <chrono>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace eng::ui {
class Text;
}

class Daily_New;
class Menu_Tarnwick;
class UpgradePage_Tarnwick;

/// The page that offers the challenge: a level picked at random, then a pop-up that starts it
/// while it is open, or one with the time left while it is not.
class DailyChallangePage_TW : public eng::Behaviour {
 public:
  static constexpr float kCheckDelay = 0.2f;  // s after opening, once the timer has validated
  static constexpr float kSlide = 1.5f;       // s
  static constexpr float kGrow = 1;           // s
  static constexpr float kGrowDelay = 0.5f;   // s
  static constexpr float kFade = 1;           // s
  static constexpr int kFirstLevel = 5;       // the lowest level the challenge picks, 1-based
  static constexpr int kChallengeWorld = 1;

  /// The running level was started from the daily-challenge page.
  static inline bool isDailyChalLevelPlaying = false;

  eng::Ref<Menu_Tarnwick> menuScriptRef;
  eng::Ref<UpgradePage_Tarnwick> upgradeScriptRef;
  eng::Ref<Daily_New> dailyTimerRef;
  std::vector<eng::Ref<eng::Object>> objectsType1, objectsType2, objectsType3;
  eng::Ref<eng::Object> YesPop, NoPop;
  /// The picked level ("LEVEL 7") and what finishing it pays on top.
  eng::Ref<eng::ui::Text> levelTxt, prizeTxt;
  int prize = 0;  // coins
  /// The levels of the first world that exist; the pick stays among them.
  int levelsInWorld = 15;
  float val = 1000;  // px the first group slides down from
  int dailyChalLevel = 0;

  /// Picks the level, closes the menu page and shows this one; the pop-up follows.
  void Open();
  /// The pop-up that the timer allows.
  void CheckPosibility();
  /// Starts the challenge through the upgrade page, while it is open.
  void OpenUpgrade();
  void Close();
  void OpenMenu();

 protected:
  void onEnable() override;

 private:
  void pickLevel();
};

class DailyChallengeTimer {
 public:
  static inline bool DailyChallangeActive = true;
};

/// The challenge's 24-hour timer on "dailyCTime_TW": the time at which it opens next.
class Daily_New : public eng::Behaviour {
 public:
  static constexpr std::string_view kKey = "dailyCTime_TW";
  eng::Ref<eng::ui::Text> timeTxt;  // the time left, written at each validation
  std::chrono::system_clock::duration remainingTime{0};

  /// Open when no opening time is stored; otherwise as a validation finds it.
  void CheckAvailability();
  /// Opens the challenge when its time has come, storing the next a day from now; otherwise
  /// closes it and writes the time left ("5:7:3").
  void ValidateDailyTime();

 protected:
  void onEnable() override { CheckAvailability(); }
};
