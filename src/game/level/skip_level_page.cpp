// Skipping a level: paid only when the balance covers it, and only when it opens the next level.
#include "game/level/skip_level_page.h"

#include "engine/frame/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/level/game_controller.h"
#include "game/level/level_complete_page.h"
#include "game/level/level_fail_page.h"
#include "game/level/levels_manager.h"
#include "game/menus/loading.h"
#include "game/menus/select_world.h"
#include "game/names/scene_names.h"
#include "game/progress/player_pref_manager.h"
#include "game/progress/store_manager.h"

namespace {

// Sells the way past a failed level. Opening the page shows the balance and enables the button
// only if it covers the price; SkipLevel checks again, takes the coins and hands over to
// SkipSuccess. That closes the page, opens the next level in the stored progress and moves on to
// it. The stored number for the chosen world, read through worldKey, is what decides whether a
// skip is worth anything.
constexpr int kLevelsInWorld = 15;

// Worlds count from 1 and the array from 0. The clamp keeps the index within 0 to 4: world 3 gives
// 2, and 0 or 9 give 0 and 4.
const std::string& worldKey() {
  return StoreManager::LevelsData[static_cast<size_t>(std::clamp(SelectWorld_TW::selectedWorld, 1, 5) - 1)];
}

}  // namespace

bool SkipLevel_TW::worthSkipping() {
  // levelToLoad counts from 0 and the stored number from 1: levelToLoad 4 is level 5, worth
  // skipping only while 5 is stored. Level 15 never is, as the world has none after it.
  const int level = LevelsManager::levelToLoad + 1;
  return level == PlayerPrefManager::getIntVal(worldKey(), 1) && level < kLevelsInWorld;
}

void SkipLevel_TW::Open() { object().setActive(true); }

void SkipLevel_TW::onEnable() {
  eng::engine().time().setTimeScale(1);
  slideIn(objectsType1, val, 0.5f);
  popIn(objectsType2, 1, 0.5f, 0.2f);
  if (eng::ui::Text* t = coinsHave.get()) t->text = std::to_string(StoreManager::GetCoins());
  if (eng::ui::Button* b = skipBtn.get()) b->interactable = StoreManager::GetCoins() >= coinsToSpend;
  UpdatePageStatus();
}

void SkipLevel_TW::Close() {
  leaveList();
  object().setActive(false);
  if (Levelfail* fail = _levelFailRef.get()) fail->object().setActive(true);
  // Comes after the fail page is switched on, so the clock runs whatever enabling that page did to
  // it.
  eng::engine().time().setTimeScale(1);
}

void SkipLevel_TW::SkipLevel() {
  // Both conditions are tested before any coin is taken, since the button's state dates from when
  // the page was enabled.
  if (!worthSkipping() || StoreManager::GetCoins() < coinsToSpend) return;
  StoreManager::DeductCoins(coinsToSpend);
  SkipSuccess();
}

void SkipLevel_TW::SkipSuccess() {
  Close();
  // Goes before the check below, which reads the stored number afresh: if it has already risen, it
  // isn't written again. Otherwise levelToLoad 4 with 5 stored writes 6.
  if (GameController* hub = gameControllerRef.get()) hub->UnlockNextLevel();
  // The world's newest open level rises as a finish would raise it, with no stars.
  if (worthSkipping()) PlayerPrefManager::setIntVal(worldKey(), LevelsManager::levelToLoad + 2);
  if (LevelComplte_Tarnwick* complete = levelCompRef.get()) complete->NextLevel();
}

void SkipLevel_TW::GoHome() { loading::LoadTheLevel(names::kSceneMainMenu); }
