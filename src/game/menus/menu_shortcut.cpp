// Choosing the newest open level and riding it, as a tap on its tile would.
#include "game/menus/menu_shortcut.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "game/level/levels_manager.h"
#include "game/menus/loading.h"
#include "game/menus/qz_menu.h"
#include "game/menus/select_world.h"
#include "game/progress/player_pref_manager.h"
#include "game/progress/store_manager.h"

std::pair<int, int> MenuShortcut::newestOpenLevel() const {
  const int worlds = std::min<int>(static_cast<int>(levelsPerWorld.size()),
                                   PlayerPrefManager::getIntVal(PlayerPrefManager::levels_Wa_Unlocked, 1));
  const int world = std::max(1, worlds);
  const int open = PlayerPrefManager::getIntVal(StoreManager::LevelsData[static_cast<size_t>(world - 1)], 1);
  const int have = levelsPerWorld.empty() ? 1 : levelsPerWorld[static_cast<size_t>(world - 1)];
  return {world, std::clamp(open, 1, std::max(1, have)) - 1};
}

void MenuShortcut::onStart() {
  // Back from a level's "Next" the player has chosen already; otherwise the title waits for him.
  if (QZ_Menu::isNextLevelClicked) after(kTitleTime, &MenuShortcut::goOn);
}

void MenuShortcut::goOn() {
  if (std::ranges::any_of(holdWhileShown,
                          [](const eng::Ref<eng::Object>& o) { return o && o->activeInHierarchy(); }))
    return after(kTitleTime, &MenuShortcut::goOn);
  const auto [world, level] = newestOpenLevel();
  SelectWorld_TW::selectedWorld = world;
  LevelsManager::levelToLoad = level;
  loading::LoadTheLevel("InGameNew");
}
