// GameController: the outcome hub of a campaign level, and the level state it shares with the
// ride, the pages and the menus.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/maths/pose.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/event.h"

namespace eng::ui {
class Text;
}
class Levelfail;
class LevelComplte_Tarnwick;

class RateUs_TW;
class GameController : public eng::Behaviour {
 public:
  /// Raised by NotifyLevelFail; the hub of the running level handles it while enabled.
  static inline eng::Event<> levelFailEvent;
  static inline eng::Event<> levelCompleteEvent;
  /// The last save point reached; (1, 1, 1) means none.
  static inline eng::vec3 savepoint{1, 1, 1};
  static constexpr eng::vec3 kNoSavepoint{1, 1, 1};
  /// The completion latch of the level.
  static inline bool isLevelCompleted = false;
  static inline eng::vec3 lcEffectsPos{0};
  static inline eng::Ref<GameController> Instance;

  /// Where the level stands: kInGame, "Moregames", kLevelComplete or kLevelFail.
  static constexpr std::string_view kInGame = "Ingame", kLevelComplete = "Levelcomplete",
                                    kLevelFail = "Levelfail";
  std::string Gamestatus{kInGame};

  eng::Ref<Levelfail> levelFailRef;
  eng::Ref<LevelComplte_Tarnwick> lvlCompleteScriptRef;
  /// Shown when the level finished is the last of a world.
  eng::Ref<eng::Object> GameOver;
  /// The score summary's counters: the level's score, the bonus, the total.
  std::array<eng::Ref<eng::ui::Text>, 3> summaryTxts;
  /// The offer to resume at the save point after a video.
  eng::Ref<eng::Object> WatchVideoPopup;
  /// The rate panel that OpenRateUsPopup opens.
  eng::Ref<RateUs_TW> RateusReff;
  int LvlScore = 0;

  static constexpr int kLevels = 30;
  /// The reference score of each level, 1000 + 500 per index; never changed.
  static const std::array<int, kLevels> fixedscores;
  /// Each level's score in this run: lowered by final fails, never stored.
  static std::array<int, kLevels> levelscores;
  static inline int TotalScore = 0;
  static inline int RateLevelNo = 0;
  /// Star pick-ups of the current level.
  static inline int starsCollected = 0;

  /// The ride is the editor's test of a user level: it earns no star, unlock, score or coin of
  /// the campaign.
  static bool isTestRide();

  /// Reports a crash: raises the level-fail event unless the level is already completed.
  static void NotifyLevelFail();
  /// Reports the finish at `position`: raises the level-complete event.
  static void NotifyLevelComplete(eng::vec3 position);

  /// A fail: the resume offer with a save point behind, else the final fail.
  void levelFailed();
  /// The final fail: the fail page, no save point, the score and the stars of the attempt lower.
  void WantedLevelFail();
  void WatchVideotoResume();
  /// After the resume video: the level starts again at its save point.
  void ResetLevel();
  /// Old unlock counter of the world, with its first-clear reward.
  void UnlockNextLevel();
  void LevelFailed();
  void moreGames();
  void OpenRateUsPopup();
  void GoHome();
  void MultiPlayerFinish(bool) {}

  void yourScoreTween1(float value);
  void yourScoreTween2(float value);
  void yourScoreTween3(float value);

 protected:
  void onEnable() override;
  void onDisable() override;
  void onStart() override;

 private:
  static constexpr float kCompletePageDelay = 1.5f;  // s of game time after the finish
  static constexpr int kScoreStep = 100;             // taken from a level's score by each final fail
  void levelCompleted();
  void failRunActions();
  void RunActionsLC();
  void openCompletePage();
  void DisplaySummary();
  void StopCamera() { isLevelCompleted = true; }
  eng::Routine showLevelCompAnim();
  static int& levelScore();

  /// Set once the fail page or the resume offer is up: a wreck that slides through the finish then
  /// completes nothing.
  bool attemptEnded_ = false;
  /// Offsets of the celebration along x; only the first is used.
  float zpos[6] = {3, 1.5f, 0, 3, 1.5f, 0};
};
