// The hub's start, the frame's entrance and the back button.
#include "game/menus/all_menu_controller.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "game/level/game_controller.h"
#include "game/level/legacy_hud.h"
#include "game/level/level_triggers_3d.h"
#include "game/level/rider_body_trigger.h"
#include "game/menus/daily_challenge.h"
#include "game/menus/level_selection.h"
#include "game/services/plugin_manager.h"
#include "game/services/server_data_handler.h"

namespace {

// Resets the run state and brings the menu in when it starts, then lets the back step leave one
// view at a time. setViews fills two ordered lists, and CheckBack turns to the pages only when no
// pop-up or loading screen has taken the step. onFrame holds the back entry open just while
// CheckBack would have something to answer, so anythingToLeave has to test the same lists and the
// same loading hook.
constexpr float kSlideTime = 1;                  // s
constexpr float kShrinkTime = 0.5f;              // s
constexpr float kShrinkLead = 1;                 // s that the shrinking starts before the slides
constexpr eng::vec3 kShrinkFrom = eng::vec3(3);  // times the standing scale

}  // namespace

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
  // Without a handler or its base data there is no share prompt. A level listed twice still
  // prompts once, since only a count above zero matters.
  if (const ServerDataHandler* config = ServerDataHandler::Instance.get(); config && config->BaseData)
    if (std::ranges::count(config->BaseData->SharePopUp.levelNumbers, level) > 0)
      PluginManager::NativeShare(NativeShare::FACEBOOK);
  Open(delayy);
  startwithPage = 0;
  GameController::savepoint = GameController::kNoSavepoint;
  DailyChallangePage_TW::isDailyChalLevelPlaying = false;
}

void AllMenuController_Tarnwick::Open(float _delay) {
  auto slide = [&](const std::vector<eng::Ref<eng::Object>>& objects, float by) {
    for (const auto& ref : objects) {
      eng::Object* o = ref.get();
      if (!o) continue;
      // A tween still running from an earlier entrance is stopped first, so that two do not drive
      // the same object.
      eng::tween::stop(*o);
      eng::tween::moveFrom(
          *o, {.y = o->local().position.y + by, .time = kSlideTime, .delay = _delay, .local = true});
    }
  };
  // The sign sets the side: with moveValue at 100, a part that stands at y 40 starts from 140 in
  // the first list and from -60 in the second.
  slide(objectsType1, moveValue);
  slide(objectsType2, -moveValue);
  for (const auto& ref : objectsType3) {
    eng::Object* o = ref.get();
    if (!o) continue;
    eng::tween::stop(*o);
    // With a delay of 2 s the shrinking runs from 1 s to 1.5 s and is over before the slides
    // start. Open(0) would give -1, which is raised to 0, so everything starts together.
    eng::tween::scaleFrom(*o, {.scale = kShrinkFrom,
                               .time = kShrinkTime,
                               .delay = std::max(0.0f, _delay - kShrinkLead),
                               .ease = eng::Ease::InOutSine});
  }
}

void AllMenuController_Tarnwick::ShowFreeCoinsPage() {
  if (eng::Object* page = FreeCoinsPage.get()) page->setActive(true);
}

void AllMenuController_Tarnwick::setViews(const Views& v) {
  // A step needs both its view and its way out to be listed, which is why the callers of `back`
  // don't test it again.
  auto list = [](std::initializer_list<const BackStep*> steps) {
    std::vector<BackStep> listed;
    for (const BackStep* step : steps)
      if (step->view && step->back) listed.push_back(*step);
    return listed;
  };
  pops = list({&v.share, &v.dailyBonus, &v.bonusOffer, &v.freeCoins, &v.moreGames, &v.login, &v.profile,
               &v.worldSelection});
  pages = list({&v.levelSelection, &v.settings, &v.upgrade, &v.dailyChallenge, &v.userLevels, &v.ownLevels,
                &v.playedLevels, &v.newLevel, &v.downloadByCode, &v.levelCarousel, &v.worldCarousel});
}

// An empty reference counts as not shown, so a true result also means that step.view can be
// dereferenced.
bool AllMenuController_Tarnwick::shows(const BackStep& step) {
  const eng::Object* view = step.view.get();
  return view && view->activeSelf();
}

bool AllMenuController_Tarnwick::CheckAllPops() {
  for (const BackStep& pop : pops) {
    if (!shows(pop)) continue;
    pop.back(*pop.view);
    // One press runs one way out; a second open pop-up waits for the next press.
    return true;
  }
  // True here means that the press is used up although nothing closed, which keeps CheckBack from
  // leaving a page under the loading screen.
  return levelTextLoading && levelTextLoading();
}

void AllMenuController_Tarnwick::CheckBack() {
  spdlog::debug(" -- CheckBack ");
  if (CheckAllPops()) return;
  const auto open = std::ranges::find_if(pages, &AllMenuController_Tarnwick::shows);
  if (open != pages.end()) open->back(*open->view);
}

bool AllMenuController_Tarnwick::anythingToLeave() const {
  return std::ranges::any_of(pops, &AllMenuController_Tarnwick::shows) ||
         std::ranges::any_of(pages, &AllMenuController_Tarnwick::shows) ||
         (levelTextLoading && levelTextLoading());
}

void AllMenuController_Tarnwick::onFrame() {
  // Asked again each frame, so the entry follows views that other code shows or hides.
  if (anythingToLeave())
    backEntry_.open([this] { CheckBack(); });
  else
    backEntry_.close();
}
