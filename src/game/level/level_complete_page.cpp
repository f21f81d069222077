// The level-complete page: what it stores and pays, and how it comes in.
#include "game/level/level_complete_page.h"

#include <spdlog/spdlog.h>

#include "engine/frame/engine.h"
#include "engine/time/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "game/level/game_controller.h"
#include "game/level/levels_manager.h"
#include "game/localisation/language_setup.h"
#include "game/menus/daily_challenge.h"
#include "game/menus/level_selection.h"
#include "game/menus/loading.h"
#include "game/menus/qz_menu.h"
#include "game/menus/select_world.h"
#include "game/names/scene_names.h"
#include "game/progress/player_pref_manager.h"
#include "game/progress/store_manager.h"
#include "game/ride/campaign_bike.h"
#include "game/services/plugin_manager.h"
#include "game/sound/audio_manager.h"

namespace {

/// The stars come in twice: a big pop, then they settle to their size.
struct StarPop {
  // Target scales and start delays in seconds of the two tweens that activateBtns starts on a
  // star.
  float first, firstDelay, second, secondDelay;
};
// Each tween lasts 0.3 s, so the second starts 0.1 s into the first and takes over while the star
// is still growing. The stars follow one another 0.3 s apart.
constexpr StarPop kStarPops[3] = {
    {4.5f, 0.1f, 1.5f, 0.2f}, {4.2f, 0.4f, 1.2f, 0.5f}, {4.2f, 0.7f, 1.2f, 0.8f}};
constexpr int kShareEvery = 5;  // levels between offers to share

// Turns the 1-based world into an index for the per-world keys. A world out of range takes the
// nearest end: 0 gives index 0 and 7 gives index 4.
size_t worldIndex() { return static_cast<size_t>(std::clamp(SelectWorld_TW::selectedWorld, 1, 5) - 1); }

void show(const eng::Ref<eng::Object>& o, bool on) {
  if (eng::Object* p = o.get()) p->setActive(on);
}

}  // namespace

void LevelComplte_Tarnwick::Open() {
  object().setActive(true);
  // Levels 5, 10, 15 and so on switch the share toggle on; on other levels it keeps the state it
  // has.
  if (LevelSelection_Tarnwick::SelectedLevel % kShareEvery == 0)
    if (eng::ui::Toggle* share = canShare.get()) share->setIsOn(true);
  // backClose compares against this status, so without it the first back press would not leave for
  // the menu.
  if (GameController* hub = GameController::Instance.get()) hub->Gamestatus = GameController::kLevelComplete;
  UpdatePageStatus();
  if (!GameController::isTestRide()) StoreManager::AddCoins(kFinishCoins, false);
  ShowStarsData();
}

void LevelComplte_Tarnwick::onEnable() {
  run(activateBtns());
  // The save point is static; left set, it would still stand in the next level, where a first
  // crash would bring up the resume offer.
  GameController::savepoint = GameController::kNoSavepoint;
  // A daily challenge earns kFinishCoins here on top of the payment in Open. Clearing the flag
  // keeps a later activation from paying again, and it is why UnlockNextLevel has to read the flag
  // before the page opens.
  if (DailyChallangePage_TW::isDailyChalLevelPlaying) {
    if (objectsType2.size() > 2) show(objectsType2[2], false);
    show(dailyChallangeObject, true);
    StoreManager::AddCoins(kFinishCoins, false);
    DailyChallangePage_TW::isDailyChalLevelPlaying = false;
    DailyChallengeTimer::DailyChallangeActive = false;
  }
  if (Audiomanger* jingles = Audiomanger::Obj.get()) jingles->Levelcompletesound();
}

void LevelComplte_Tarnwick::onStart() {
  const std::string& key = StoreManager::LevelsData[worldIndex()];
  const int unlocked = PlayerPrefManager::getIntVal(key, 0);
  const int finished = LevelsManager::levelToLoad + 1;
  // Only finishing the newest unlocked level moves the counter: with levelToLoad 3 and 4 unlocked,
  // 5 is stored. Level 15 moves nothing when MaxLevelNo is 15. A missing key reads as 0, which
  // matches no finished level, so the counter must hold at least 1 before it can grow.
  if (finished == unlocked && finished < MaxLevelNo && !GameController::isTestRide())
    PlayerPrefManager::setIntVal(key, unlocked + 1);
  // The buttons start hidden; activateBtns, started in onEnable, brings them in after its first
  // wait.
  show(NextBtn, false);
  show(HomeBtn, false);
  show(RetryBtn, false);
  if (RBike* bike = RBike::obj.get()) bike->HideControls();
  show(pauseBtn, false);
}

// The stored string holds one digit per level of the world, indexed by levelToLoad. With "3120",
// level index 2 and three stars earned, it becomes "3130"; a poorer result leaves it as it was. If
// the string is too short for the level, the stars are shown but no digit is recorded.
void LevelComplte_Tarnwick::ShowStarsData() {
  for (const auto& star : Lv_stars) show(star, false);
  spdlog::info("StarCount:======{}", StarCount);
  const std::string& key = StoreManager::LevelStarsData[worldIndex()];
  std::string stars = PlayerPrefManager::getStrVal(key, "");
  const size_t i = static_cast<size_t>(std::max(0, LevelsManager::levelToLoad));
  // Any finish is worth at least one star, and the upper bound keeps the loop below inside the
  // three star objects.
  const int earned = std::clamp(StarCount, 1, 3);
  // The digit keeps the best result; the stars shown are this attempt's. A character that is no
  // count of stars counts none, as the menu reads it, and a finish writes over it.
  const auto best = [](char c) { return c >= '0' && c <= '3' ? c - '0' : 0; };
  if (i < stars.size() && best(stars[i]) < earned) stars[i] = static_cast<char>('0' + earned);
  for (int s = 0; s < earned; ++s) show(Lv_stars[static_cast<size_t>(s)], true);
  if (!GameController::isTestRide()) PlayerPrefManager::setStrVal(key, stars);
}

void LevelComplte_Tarnwick::RetryLevelEditor() {
  editorRetry.raise();
  Close();
}

void LevelComplte_Tarnwick::Publish() { publishAsked.raise(); }

eng::Routine LevelComplte_Tarnwick::activateBtns() {
  for (size_t s = 0; s < Lv_stars.size(); ++s) {
    eng::Object* star = Lv_stars[s].get();
    if (!star) continue;
    const StarPop& pop = kStarPops[s];
    eng::tween::scaleTo(
        *star,
        {.x = pop.first, .y = pop.first, .time = 0.3f, .delay = pop.firstDelay, .ease = eng::Ease::OutBack});
    eng::tween::scaleTo(*star, {.x = pop.second,
                                .y = pop.second,
                                .time = 0.3f,
                                .delay = pop.secondDelay,
                                .ease = eng::Ease::OutBack});
  }
  // The button grows from 0.9 to its own scale. Ignoring the time scale lets this run even while
  // game time is slowed or stopped.
  auto bringIn = [](const eng::Ref<eng::Object>& button) {
    eng::Object* b = button.get();
    if (!b) return;
    b->setActive(true);
    eng::tween::scaleFrom(
        *b,
        {.x = 0.9f, .y = 0.9f, .time = 0.5f, .ease = eng::Ease::OutElasticFeroth, .ignoreTimeScale = true});
  };
  // Counted from activation, home and retry come in at 0.1 s, next at 0.2 s and the badge at 0.6
  // s.
  co_await eng::wait(0.1f);
  bringIn(HomeBtn);
  bringIn(RetryBtn);
  co_await eng::wait(0.1f);
  bringIn(NextBtn);
  // The badge pops in once the buttons are up.
  co_await eng::wait(0.4f);
  Anim2();
}

// Next and home load the same menu scene; isNextLevelClicked is what tells them apart.
// GameController::onStart clears it when a level starts.
void LevelComplte_Tarnwick::NextLevel() {
  loading::LoadTheLevel(names::kSceneMainMenu);
  QZ_Menu::isNextLevelClicked = true;
  spdlog::info("next  button clicked....");
}

void LevelComplte_Tarnwick::Replay() {
  Close();
  eng::engine().loadScene(eng::engine().sceneName());
}

void LevelComplte_Tarnwick::GoHome() {
  loading::LoadTheLevel(names::kSceneMainMenu);
  QZ_Menu::isNextLevelClicked = false;
}

void LevelComplte_Tarnwick::FreeCash() { PluginManager::ShowRewardedVideoAd(RewardType_Pellam::FreeCash); }

// The time scale belongs to the engine and not to the page, so it is put back to 1 here before
// Replay loads the scene again.
void LevelComplte_Tarnwick::Close() {
  leaveList();
  object().setActive(false);
  eng::engine().time().setTimeScale(1);
}

// The range call leaves out its upper bound, so the size of the list can be passed and each name
// can be drawn. An empty list keeps the label's text. The objects then shrink from scale 10 to
// their own size.
void LevelComplte_Tarnwick::Anim2() {
  if (eng::ui::Text* badge = textToShow.get(); badge && !BadgeNames.empty())
    badge->text = languageSetup::localised(BadgeNames[static_cast<size_t>(
        eng::engine().random().range(0, static_cast<int>(BadgeNames.size())))]);
  for (const auto& ref : objectsType6) {
    eng::Object* o = ref.get();
    if (!o) continue;
    o->setActive(true);
    eng::tween::scaleFrom(*o, {.scale = eng::vec3(10), .time = 0.2f, .ease = eng::Ease::InOutBack});
  }
}

// The status is tested before it is overwritten. After "Moregames", the first back press only
// restores the completed status and the second one loads the menu. Without a hub nothing is
// loaded, but the next-level flag is still set.
void LevelComplte_Tarnwick::backClose() {
  GameController* hub = GameController::Instance.get();
  if (hub && hub->Gamestatus == GameController::kLevelComplete) loading::LoadTheLevel(names::kSceneMainMenu);
  if (hub) hub->Gamestatus = GameController::kLevelComplete;
  QZ_Menu::isNextLevelClicked = true;
}
