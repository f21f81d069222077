// The hub's start.
#include "game/menus/all_menu_controller.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "game/level/game_controller.h"
#include "game/level/legacy_hud.h"
#include "game/level/level_triggers_3d.h"
#include "game/menus/level_selection.h"
#include "game/progress/daily_challenge.h"
#include "game/ride/rider_body_trigger.h"
#include "game/services/plugin_manager.h"
#include "game/services/server_data_handler.h"

void AllMenuController_Tarnwick::clearRunState() {
  BodyTriggerCs::EditorlevelComplete = false;
  BodyTriggerCs::Islevelcompleted = false;
  Leveltarget::isreset = true;
  triggercheck::savepos = eng::vec3(0);
}

void AllMenuController_Tarnwick::onStart() {
  if (eng::Object* page = FreeCoinsPage.get()) page->setActive(false);
  clearRunState();
  const int level = LevelSelection_Tarnwick::SelectedLevel;
  if (eng::Object* rate = rateScriptRef.get(); rate && PluginManager::shouldOfferRating(level))
    rate->setActive(true);
  if (const ServerDataHandler* config = ServerDataHandler::Instance.get(); config && config->BaseData)
    if (std::ranges::count(config->BaseData->SharePopUp.levelNumbers, level) > 0)
      PluginManager::NativeShare(NativeShare::FACEBOOK);
  startwithPage = 0;
  GameController::savepoint = GameController::kNoSavepoint;
  DailyChallangePage_TW::isDailyChalLevelPlaying = false;
}
