// The level outcome hub: a fail becomes the resume offer or the fail page, a finish the complete
// page with its score, coins and unlocks.
#include "game/level/game_controller.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include <spdlog/spdlog.h>

#include "engine/frame/engine.h"
#include "engine/time/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "game/level/game_effects.h"
#include "game/level/level_complete_page.h"
#include "game/level/level_fail_page.h"
#include "game/menus/daily_challenge.h"
#include "game/menus/level_buttons.h"
#include "game/menus/level_selection.h"
#include "game/menus/loading.h"
#include "game/menus/menu_tarnwick.h"
#include "game/menus/qz_menu.h"
#include "game/menus/select_world.h"
#include "game/names/scene_names.h"
#include "game/progress/player_pref_manager.h"
#include "game/progress/store_manager.h"
#include "game/services/plugin_manager.h"
#include "game/services/rate_popups.h"
#include "game/sound/sound_manager.h"

namespace {

constexpr int kFirstClearReward = 2000;  // coins
// Both ends can be drawn: DisplaySummary passes kBonusHigh + 1 because the range call leaves its
// upper bound out.
constexpr int kBonusLow = 50, kBonusHigh = 499;
constexpr float kSummaryCount = 2;  // s each counter takes to count up

// Index 0 gets 1000, index 4 gets 3000 and the last, 29, gets 15500. Both tables below are filled
// from this, so levelscores starts out equal to the references.
std::array<int, GameController::kLevels> referenceScores() {
  std::array<int, GameController::kLevels> s{};
  for (int i = 0; i < GameController::kLevels; ++i) s[static_cast<size_t>(i)] = 1000 + 500 * i;
  return s;
}

// The cast drops the fraction, so 1499.9 shows as 1499. An empty reference is skipped.
void showCount(const eng::Ref<eng::ui::Text>& text, float value) {
  if (text) text->text = std::to_string(static_cast<int>(value));
}

}  // namespace

const std::array<int, GameController::kLevels> GameController::fixedscores = referenceScores();
std::array<int, GameController::kLevels> GameController::levelscores = referenceScores();

// A crash after the finish raises nothing, because the latch is already set by then.
void GameController::NotifyLevelFail() {
  spdlog::info("Notifying level fail..");
  if (!isLevelCompleted) levelFailEvent.raise();
}

// The position has to be stored before the event goes out, since showLevelCompAnim reads it while
// the completion is handled.
void GameController::NotifyLevelComplete(eng::vec3 position) {
  lcEffectsPos = position;
  spdlog::info("pos to celebrate");
  levelCompleteEvent.raise();
}

// Returns a reference so that WantedLevelFail can write through it. The selected level is used as
// the index as it stands: 4 reads entry 4, a negative number entry 0, and anything above 29 entry
// 29.
int& GameController::levelScore() {
  const int i = std::clamp(LevelSelection_Tarnwick::SelectedLevel, 0, kLevels - 1);
  return levelscores[static_cast<size_t>(i)];
}

// The latch is static, so without this reset the last level's completion would carry over and
// block both the fail and the finish of this one.
void GameController::onEnable() {
  levelFailEvent.subscribe(*this, &GameController::levelFailed);
  levelCompleteEvent.subscribe(*this, &GameController::levelCompleted);
  isLevelCompleted = false;
}

// The events are static and can outlive this object, so both subscriptions made in onEnable are
// dropped here.
void GameController::onDisable() {
  levelFailEvent.unsubscribe(*this, &GameController::levelFailed);
  levelCompleteEvent.unsubscribe(*this, &GameController::levelCompleted);
}

void GameController::onStart() {
  QZ_Menu::isNextLevelClicked = false;
  Instance = this;
  Gamestatus = kInGame;
  PluginManager::RequestInterstitial();
}

// The attempt counts as ended on both paths, so levelCompleted ignores a finish reached behind the
// offer or the page. While the offer is up, score, stars and save point stay untouched;
// WantedLevelFail is what lowers or clears them.
void GameController::levelFailed() {
  attemptEnded_ = true;
  if (savepoint != kNoSavepoint) {
    if (eng::Object* offer = WatchVideoPopup.get()) offer->setActive(true);
    return;
  }
  WantedLevelFail();
}

void GameController::WantedLevelFail() {
  attemptEnded_ = true;
  // This can follow levelFailed, with the resume offer still up, so the offer goes before the fail
  // page shows.
  if (eng::Object* offer = WatchVideoPopup.get()) offer->setActive(false);
  if (Levelfail* page = levelFailRef.get()) page->object().setActive(true);
  savepoint = kNoSavepoint;
  if (SoundManager* sound = SoundManager::obj.get()) {
    sound->StopBgM();
    sound->PlaySource1Clip(1, 0.5f);
    sound->stopBikeSound();
  }
  after(0, &GameController::failRunActions);
  const int i = std::clamp(LevelSelection_Tarnwick::SelectedLevel, 0, kLevels - 1);
  const int reference = fixedscores[static_cast<size_t>(i)];
  // For index 4 the reference is 3000 and the floor 1500: each final fail takes 100, and from the
  // fifteenth on the score stays at 1500. The table is static, so the loss lasts across scene
  // reloads.
  levelScore() = std::clamp(levelScore() - kScoreStep, reference / 2, reference);
  if (LevelComplte_Tarnwick::StarCount > 1) --LevelComplte_Tarnwick::StarCount;
}

void GameController::WatchVideotoResume() {
  PluginManager::ShowRewardedVideoAd(RewardType_Pellam::WatchToResume);
}

// The save point is left alone here, and as a static it outlives the scene reload. With a fail
// page and panel the work goes to the panel's Replay, which also puts the time scale back.
void GameController::ResetLevel() {
  if (Levelfail* page = levelFailRef.get())
    if (LevelFail_Tarnwick* panel = page->levelFail_TWRef.get()) return panel->Replay();
  // Without a fail page, the reload that the page's replay makes.
  eng::engine().time().setTimeScale(1);
  eng::engine().loadScene(eng::engine().sceneName());
}

void GameController::failRunActions() { PluginManager::ShowLevelFailedInterstitialAd(); }

void GameController::levelCompleted() {
  if (isLevelCompleted || attemptEnded_) return;
  if (SoundManager* sound = SoundManager::obj.get()) {
    sound->StopBgM();
    sound->PlaySource1Clip(0, 1);
    sound->PlaySource3Clip(0, 0, " no char sound");
  }
  // Sets the completion latch, so a second finish returns at the top. It comes before the
  // multiplayer return, which leaves such a finish without score, page or unlock.
  StopCamera();
  if (Menu_Tarnwick::IsMultiPlayer) return;
  LvlScore = levelScore();
  TotalScore = saturatingAdd(PlayerPrefManager::getIntVal(PlayerPrefManager::totalScore, 0), LvlScore);
  // This must precede DisplaySummary, which reads the total back from the preferences. A test ride
  // stores nothing, so its summary shows the old total.
  if (!isTestRide()) PlayerPrefManager::setIntVal(PlayerPrefManager::totalScore, TotalScore);
  RunActionsLC();
  after(kCompletePageDelay, &GameController::openCompletePage);
  // This has to run before the page opens: the page's onEnable clears isDailyChalLevelPlaying,
  // which UnlockNextLevel tests.
  if (!isTestRide()) UnlockNextLevel();
  run(showLevelCompAnim());
  if (LevelSelection_Tarnwick::SelectedLevel == CreateLevelButtons_TW::totalLevelsInGameW1)
    if (eng::Object* o = GameOver.get()) o->setActive(true);
  DisplaySummary();
}

bool GameController::isTestRide() { return eng::engine().sceneName() == names::kSceneEditor; }

void GameController::RunActionsLC() { PluginManager::ShowLevelCompletedInterstitialAd(); }

void GameController::openCompletePage() {
  if (LevelComplte_Tarnwick* page = lvlCompleteScriptRef.get()) page->Open();
}

// World 2 has its own counter; the other worlds share levelsUnlocked. Worlds 1 and 2 also refresh
// the shared totalLevelsInGame, while for another world the value already there is the limit.
void GameController::UnlockNextLevel() {
  const bool secondWorld = SelectWorld_TW::selectedWorld == 2;
  const std::string& key =
      secondWorld ? PlayerPrefManager::levels_Wb_Unlocked : PlayerPrefManager::levelsUnlocked;
  int counter = PlayerPrefManager::getIntVal(key, 1);
  int levels = CreateLevelButtons_TW::totalLevelsInGame;
  if (SelectWorld_TW::selectedWorld == 1 || secondWorld) {
    levels =
        secondWorld ? CreateLevelButtons_TW::totalLevelsInGameW2 : CreateLevelButtons_TW::totalLevelsInGameW1;
    CreateLevelButtons_TW::totalLevelsInGame = levels;
  }
  // Only the newest unlocked level pays. With the counter at 4 of 15, finishing level 4 adds 2000
  // coins and stores 5; finishing it again finds 5 and pays nothing. On the last level the counter
  // stays put and there is no reward.
  if (counter == LevelSelection_Tarnwick::SelectedLevel && counter < levels &&
      !DailyChallangePage_TW::isDailyChalLevelPlaying) {
    StoreManager::AddCoins(kFirstClearReward, false);
    ++counter;
  }
  PlayerPrefManager::setIntVal(key, counter);
}

void GameController::DisplaySummary() {
  const int level = std::abs(LvlScore);
  // The bonus is only for show: it is neither stored nor added to the total.
  const int bonus = eng::engine().random().range(kBonusLow, kBonusHigh + 1);
  // The magnitude of the lowest integer is none: a spoilt total counts up to the highest.
  const int total = static_cast<int>(std::min<long long>(
      std::llabs(PlayerPrefManager::getIntVal(PlayerPrefManager::totalScore, 0)), INT_MAX));
  auto count = [&](int value, void (GameController::*show)(float), float delay) {
    eng::tween::value(object(), {.from = 0,
                                 .to = static_cast<float>(value),
                                 .time = kSummaryCount,
                                 .delay = delay,
                                 .ease = eng::Ease::Linear,
                                 .onUpdate = {this, show}});
  };
  // The counters overlap: they start at 0.5, 1.2 and 2 s and run 2 s each, so the last one stops 4
  // s after the finish.
  count(level, &GameController::yourScoreTween1, 0.5f);
  count(bonus, &GameController::yourScoreTween2, 1.2f);
  count(total, &GameController::yourScoreTween3, 2);
}

void GameController::yourScoreTween1(float value) { showCount(summaryTxts[0], value); }
void GameController::yourScoreTween2(float value) { showCount(summaryTxts[1], value); }
void GameController::yourScoreTween3(float value) { showCount(summaryTxts[2], value); }

eng::Routine GameController::showLevelCompAnim() {
  GameEffectsControler* effects = GameEffectsControler::instance.get();
  if (effects && !effects->particleSystems.empty()) {
    // Subtracting (3, -3, 0) puts the effect 3 units back along x and 3 up: a finish at (50, 2, 0)
    // celebrates at (47, 5, 0).
    eng::engine().instantiate(effects->particleSystems[0], lcEffectsPos - eng::vec3(zpos[0], -3, 0),
                              eng::quat(1, 0, 0, 0));
  }
  for (int i = 0; i < 3; ++i) co_await eng::wait(0.5f);
}

// Not to be confused with levelFailed: this one opens no page and lowers no score. It sets the
// completion latch, after which NotifyLevelFail raises nothing and levelCompleted returns at once.
void GameController::LevelFailed() {
  if (isLevelCompleted) return;
  if (SoundManager* sound = SoundManager::obj.get()) {
    sound->StopBgM();
    sound->PlaySource1Clip(0, 1);
    sound->PlaySource3Clip(0, 0, " no char sound");
  }
  isLevelCompleted = true;
}

// The changed status makes the next backClose of a level page only restore its own status instead
// of leaving for the menu.
void GameController::moreGames() {
  Gamestatus = "Moregames";
  PluginManager::MoreGames();
}

void GameController::OpenRateUsPopup() {
  if (RateUs_TW* panel = RateusReff.get()) panel->Open("Rate to support");
}

void GameController::GoHome() { loading::LoadTheLevel(names::kSceneMainMenu); }
