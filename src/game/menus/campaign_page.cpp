// The pages' registration and entrances.
#include "game/menus/campaign_page.h"

#include <spdlog/spdlog.h>

#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "game/menus/back_nav_controller.h"

// Ties a page to the back navigation and gives it its entrance. UpdatePageStatus puts the page's
// name on the shared path and hands its object to the controller; leaveList takes both out again.
// The path is what tells whether the page is already listed, so calling it again while the page is
// open adds no second entry. The entrances animate towards the state in which the objects stand,
// and pass over empty references.
void CampaignPage::UpdatePageStatus() {
  spdlog::debug("-- UpdatePageStatus {}", BackNavController::pageNavigationStr);
  BackNavController::backfunctionEvent.subscribe(*this, &CampaignPage::checkBack);
  const std::string& name = object().name();
  if (BackNavController::pageNavigationStr.find(name) == std::string::npos) {
    BackNavController::pageNavigationStr += "_" + name;
    BackNavController::Instance().Checklist(object());
    spdlog::debug(" add this Name {}", name);
  }
  spdlog::debug("-- After Updating Status {}", BackNavController::pageNavigationStr);
}

void CampaignPage::leaveList() { BackNavController::pageClosed(object()); }

void CampaignPage::slideIn(const Objects& objects, float distance, float seconds, bool realTime) {
  for (const auto& ref : objects) {
    eng::Object* o = ref.get();
    if (!o) continue;
    eng::tween::moveFrom(
        *o,
        {.x = o->local().position.x - distance, .time = seconds, .local = true, .ignoreTimeScale = realTime});
  }
}

void CampaignPage::popIn(const Objects& objects, float seconds, float firstDelay, float step, bool realTime) {
  for (size_t k = 0; k < objects.size(); ++k) {
    eng::Object* o = objects[k].get();
    if (!o) continue;
    // The delay follows the slot, not the count of objects shown: with a first delay of 0.5 s and
    // a step of 0.1 s, the third starts at 0.7 s even when the second slot is empty.
    eng::tween::scaleFrom(*o, {.scale = eng::vec3(0),
                               .time = seconds,
                               .delay = firstDelay + step * static_cast<float>(k),
                               .ignoreTimeScale = realTime});
  }
}

void CampaignPage::fadeIn(const Objects& objects, float seconds, bool realTime) {
  for (const auto& ref : objects)
    if (eng::Object* o = ref.get())
      eng::tween::fadeFrom(*o, {.alpha = 0, .time = seconds, .ignoreTimeScale = realTime});
}
