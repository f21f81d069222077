// The level outcome hub. Until the result pages exist, a fail or a finish restarts the level.
#include "game/level/game_controller.h"

#include <spdlog/spdlog.h>

#include "engine/frame/engine.h"
#include "game/level/game_effects.h"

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
  run(showLevelCompAnim());
  after(kCompletePageDelay, &GameController::restart);
}

eng::Routine GameController::showLevelCompAnim() {
  GameEffectsControler* effects = GameEffectsControler::instance.get();
  if (effects && !effects->particleSystems.empty()) {
    eng::engine().instantiate(effects->particleSystems[0], lcEffectsPos - eng::vec3(zpos[0], -3, 0),
                              eng::quat(1, 0, 0, 0));
  }
  for (int i = 0; i < 3; ++i) co_await eng::wait(0.5f);
}

void GameController::restart() {
  savepoint = kNoSavepoint;
  eng::engine().loadScene(eng::engine().sceneName());
}
