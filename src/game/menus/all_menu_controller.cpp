// The hub's start.
#include "game/menus/all_menu_controller.h"

#include "engine/scene/object.h"
#include "game/level/game_controller.h"
#include "game/level/legacy_hud.h"
#include "game/level/level_triggers_3d.h"
#include "game/progress/daily_challenge.h"
#include "game/ride/rider_body_trigger.h"

void AllMenuController_Tarnwick::clearRunState() {
  BodyTriggerCs::EditorlevelComplete = false;
  BodyTriggerCs::Islevelcompleted = false;
  Leveltarget::isreset = true;
  triggercheck::savepos = eng::vec3(0);
}

void AllMenuController_Tarnwick::onStart() {
  if (eng::Object* page = FreeCoinsPage.get()) page->setActive(false);
  clearRunState();
  startwithPage = 0;
  GameController::savepoint = GameController::kNoSavepoint;
  DailyChallangePage_TW::isDailyChalLevelPlaying = false;
}
