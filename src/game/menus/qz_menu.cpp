// The main menu's stored progress: padding, seeding, counting and world locks.
#include "game/menus/qz_menu.h"

#include <spdlog/spdlog.h>

#include "engine/frame/engine.h"
#include "game/level/level_complete_page.h"
#include "game/progress/player_pref_manager.h"
#include "game/progress/store_manager.h"

void QZ_Menu::StarsStringSet() {
  for (const std::string& key : StoreManager::LevelStarsData) {
    std::string stars = PlayerPrefManager::getStrVal(key, "");
    if (static_cast<int>(stars.size()) >= totallevels) continue;
    stars.append(static_cast<size_t>(totallevels) - stars.size(), '0');
    PlayerPrefManager::setStrVal(key, stars);
  }
}

void QZ_Menu::onCreate() {
  StarsStringSet();
  Obj = this;
}

void QZ_Menu::onStart() {
  for (const std::string& key : StoreManager::LevelsData)
    if (!PlayerPrefManager::hasKey(key)) PlayerPrefManager::setIntVal(key, 1);
  if (PlayerPrefManager::hasKey(StoreManager::AllStarCount))
    AllStarCount = PlayerPrefManager::getIntVal(StoreManager::AllStarCount, AllStarCount);
  else
    PlayerPrefManager::setIntVal(StoreManager::AllStarCount, AllStarCount);
  CheckWolrdLock();
  eng::engine().time().setTimeScale(1);
  LevelComplte_Tarnwick::StarCount = 3;
}

void QZ_Menu::CheckstarFun() {
  for (int w = 0; w < WdNo; ++w) {
    const std::string stars =
        PlayerPrefManager::getStrVal(StoreManager::LevelStarsData[static_cast<size_t>(w)], "");
    int sum = 0;
    for (int i = 0; i < LvNo && i < static_cast<int>(stars.size()); ++i) {
      const char c = stars[static_cast<size_t>(i)];
      if (c >= '1' && c <= '3') sum += c - '0';
    }
    TotalaStarCount[static_cast<size_t>(w)] = sum;
  }
}

void QZ_Menu::CheckWolrdLock() {
  AllStarCount = 0;
  for (int stars : TotalaStarCount) AllStarCount += stars;
  const int saved = PlayerPrefManager::getIntVal(StoreManager::SavedGameCoins, 0);
  UnlockStarCount = saved > AllStarCount ? saturatingAdd(AllStarCount, saved) : AllStarCount;
  for (int w = 5; w >= 2; --w) {
    if (UnlockStarCount >= unlockWorld[static_cast<size_t>(w - 1)]) {
      PlayerPrefManager::setIntVal(PlayerPrefManager::levels_Wa_Unlocked, w);
      break;
    }
  }
  spdlog::debug("AllStarCount--------{} =:levels_Wa_Unlocked:==={}", AllStarCount,
                PlayerPrefManager::getIntVal(PlayerPrefManager::levels_Wa_Unlocked, 1));
}

void QZ_Menu::ShowMenu() {}

void QZ_Menu::ShowWorlds() {}

void QZ_Menu::ShowLevels() {}

void QZ_Menu::GoUpgradePage(int /*LevelNo*/) {}
