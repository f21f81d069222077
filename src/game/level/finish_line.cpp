// The finish line's rule: only the bike's body counts, and only once.
#include "game/level/finish_line.h"

#include "engine/physics2d/physics2d.h"
#include "engine/scene/object.h"
#include "game/level/game_controller.h"
#include "game/names/object_names.h"

void LevelFinishTrigger::onTriggerEnter2D(const eng::Contact2D& contact) {
  if (!contact.other || contact.other->name() != names::kBikeBody) return;
  if (isEditor) {
    tutorialFinished.raise();
    return;
  }
  if (GameController::isLevelCompleted) return;
  GameController::NotifyLevelComplete(object().position());
}
