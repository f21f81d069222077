// Building the level: its template, its world's sky and background, and its report.
#include "game/level/levels_manager.h"

#include "engine/frame/engine.h"
#include "game/level/bike_upgrade.h"
#include "game/level/finish_line.h"
#include "game/menus/menu_tarnwick.h"
#include "game/menus/select_world.h"
#include "game/services/analytics.h"

namespace {

constexpr int kLevelsPerWorld = 15;

}  // namespace

// Level index 4 of world 3 gives 4 + 1 + 15 * 2 = 35, and index 14 of world 5 gives 75. Only the
// world is checked, not the index.
int LevelsManager::absoluteLevel(int world, int levelIndex) {
  if (world < 1 || world > 5) return 0;
  return levelIndex + 1 + kLevelsPerWorld * (world - 1);
}

// A world outside 1 to 5 builds nothing and leaves gob empty, yet the page is still reported, with
// level 0.
void LevelsManager::onCreate() {
  const int w = SelectWorld_TW::selectedWorld;
  const std::array<const std::vector<std::string>*, 5> levels = {&levels_w1, &levels_w2, &levels_w3,
                                                                 &levels_w4, &levels_w5};
  if (w >= 1 && w <= 5) {
    const size_t world = static_cast<size_t>(w - 1);
    const auto& list = *levels[world];
    // The check comes before the cast to size_t, which would turn a negative level into a huge
    // index.
    if (levelToLoad < 0 || levelToLoad >= static_cast<int>(list.size()))
      eng::engine().raise("world " + std::to_string(w) + " has no level " + std::to_string(levelToLoad + 1));
    gob = &eng::engine().instantiate(list[static_cast<size_t>(levelToLoad)], &object());
    // Sky and background are optional: a world beyond the end of either list goes without.
    if (world < WorldSky.size()) eng::engine().instantiate(WorldSky[world]);
    if (world < Levels_Bg.size()) eng::engine().instantiate(Levels_Bg[world]);
  }
  AnalyticsHandler_Pellam::SetReachedPage(AnalyticsHandler_Pellam::Page::Game_Page,
                                          absoluteLevel(w, levelToLoad));
}

// Needs the level built by onCreate, since the finish is looked up among its children. The
// distance runs along x alone: a start at 10 and a finish at 250 give 240, whatever their heights.
void LevelsManager::onStart() {
  if (!Menu_Tarnwick::IsMultiPlayer || !gob) return;
  BikeUpgrade* display = BikeUpgrade::Instance.get();
  LevelFinishTrigger* finish = gob->getInChildren<LevelFinishTrigger>();
  if (!display || !finish) return;
  display->FinalPosition = finish->object().position();
  display->distance = std::abs(display->StartPosition.x - display->FinalPosition.x);
}
