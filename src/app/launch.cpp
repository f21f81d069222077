// The game's start: the data folder and its store, an engine, the content, the first scene.
#include "app/launch.h"

#include <stdexcept>

#include "content/game_content.h"
#include "engine/store/preferences.h"
#include "engine/time/wall_clock.h"
#include "game/services/plugin_manager.h"

namespace app {
namespace {

constexpr const char* kStoreName = "prefs.db";

/// The store on the data folder; whatever keeps it from the disk is told to the player, and the
/// game plays on with the values in memory.
std::unique_ptr<eng::Preferences> openStore(const eng::DataFolder& data) {
  auto prefs = std::make_unique<eng::Preferences>();
  prefs->problem = [](const std::string& sentence) { PluginManager::ShowToast(sentence); };
  const eng::Preferences::Opened opened = prefs->open(data.file(kStoreName));
  if (!opened.message.empty()) PluginManager::ShowToast(opened.message);
  return prefs;
}

}  // namespace

Game startGame(const Launch& launch) {
  eng::DataFolder data(eng::DataFolder::locate(launch.dataDir));
  auto engine = std::make_unique<eng::Engine>(
      eng::EngineSetup{.faultsAreFatal = launch.faultsAreFatal,
                       .seed = launch.seed,
                       .logicalSize = {static_cast<float>(launch.width), static_cast<float>(launch.height)}});
  if (launch.clock) {
    auto start = eng::WallClock::parse(*launch.clock);
    if (!start)
      throw std::runtime_error("--clock wants a time like 2026-01-31T12:00:00, not " + *launch.clock);
    engine->clock().set(*start, nullptr);
  }
  engine->setPrefs(openStore(data));
  content::checkContent();
  content::registerGame(*engine);
  engine->loadScene(content::kFirstScene);
  return {std::move(data), std::move(engine)};
}

}  // namespace app
