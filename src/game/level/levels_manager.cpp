// Instantiating the level template of the selected world and level.
#include "game/level/levels_manager.h"

#include "engine/frame/engine.h"
#include "game/menus/select_world.h"

void LevelsManager::onCreate() {
  const int world = SelectWorld_TW::selectedWorld;
  const auto& levels = levelTemplates.at(static_cast<size_t>(world - 1));
  const std::string& name = levels.at(static_cast<size_t>(levelToLoad));
  eng::engine().instantiate(name, &object());
}
