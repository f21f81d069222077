// The level outcome hub. Until the result pages exist, a fail or a finish restarts the level.
#include "game/level/game_controller.h"

#include <spdlog/spdlog.h>

#include "engine/scene/engine.h"

void GameController::NotifyLevelFail() {
  spdlog::info("Notifying level fail..");
  if (!isLevelCompleted) levelFailEvent.raise();
}

void GameController::NotifyLevelComplete(eng::vec3 position) {
  lcEffectsPos = position;
  spdlog::info("pos to celebrate");
  levelCompleteEvent.raise();
}

void GameController::onEnable() {
  levelFailEvent.subscribe(*this, &GameController::levelFailed);
  levelCompleteEvent.subscribe(*this, &GameController::levelCompleted);
  isLevelCompleted = false;
}

void GameController::onDisable() {
  levelFailEvent.unsubscribe(*this, &GameController::levelFailed);
  levelCompleteEvent.unsubscribe(*this, &GameController::levelCompleted);
}

void GameController::onStart() {
  Instance = this;
  Gamestatus = "Ingame";
}

void GameController::levelFailed() { restart(); }

void GameController::levelCompleted() {
  if (isLevelCompleted) return;
  isLevelCompleted = true;
  after(kCompletePageDelay, &GameController::restart);
}

void GameController::restart() {
  savepoint = kNoSavepoint;
  eng::engine().loadScene(eng::engine().sceneName());
}
