// The menu page's first-run seeding.
#include "game/menus/menu_tarnwick.h"

#include "engine/scene/object.h"

#include "game/progress/player_pref_manager.h"
#include "game/progress/store_manager.h"
#include "game/services/plugin_manager.h"

namespace {

constexpr int kBonusDays = 30;

}  // namespace

std::vector<int> Menu_Tarnwick::firstRunDays() {
  std::vector<int> days(kBonusDays, 1);
  days[0] = 0;
  return days;
}

void Menu_Tarnwick::Open(float /*delay*/) { object().setActive(true); }

void Menu_Tarnwick::Close() {
  object().setActive(false);
  IsMultiPlayer = false;
}

bool Menu_Tarnwick::isMenuOpen() const { return object().activeInHierarchy(); }

void Menu_Tarnwick::onStart() { PluginManager::RequestRewardedVideoAd(); }

void Menu_Tarnwick::onCreate() {
  instance = this;
  if (!PlayerPrefManager::hasKey(StoreManager::SavedGameCoins))
    PlayerPrefManager::setIntVal(StoreManager::SavedGameCoins, 0);
  if (PlayerPrefManager::hasKey(StoreManager::DailyBonusData)) {
    day = PlayerPrefManager::getIntArrayVal(StoreManager::DailyBonusData, 1, kBonusDays);
  } else {
    PlayerPrefManager::setIntArrayVal(StoreManager::DailyBonusData, day);
  }
  if (!PlayerPrefManager::hasKey(StoreManager::DailyBonusIndex))
    PlayerPrefManager::setIntVal(StoreManager::DailyBonusIndex, 0);
}
