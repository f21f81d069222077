// The daily challenge: once every 24 hours a level of the first world that pays 1000 coins extra.
// Its flags (whether the running level is the challenge, whether it may be played now) and the
// timer that opens it again a day after it was last opened.
#pragma once

#include <chrono>

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace eng::ui {
class Text;
}

class DailyChallangePage_TW {
 public:
  /// The running level was started from the daily-challenge page.
  static inline bool isDailyChalLevelPlaying = false;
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
