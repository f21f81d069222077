// The game's start: an engine, the content, the first scene.
#include "app/launch.h"

#include <stdexcept>

#include "content/game_content.h"
#include "engine/time/wall_clock.h"

namespace app {

std::unique_ptr<eng::Engine> startGame(const Launch& launch) {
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
  content::checkContent();
  content::registerGame(*engine);
  engine->loadScene(content::kFirstScene);
  return engine;
}

}  // namespace app
