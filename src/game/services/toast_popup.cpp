// The toast's slide: in after half a second, out two seconds after it was asked for, on real time,
// so that it moves while the game is paused too.
#include "game/services/toast_popup.h"

#include "engine/frame/engine.h"
#include "engine/tween/tween.h"
#include "game/services/plugin_manager.h"

namespace {

constexpr float kShownY = 85, kHiddenY = -64;  // px of the panel's place over the screen's bottom
constexpr float kSlide = 0.5f;                 // s
constexpr float kInAfter = 0.5f, kOutAfter = 2;
constexpr float kReadingTime = 0.05f;  // s more for each letter past the first forty
constexpr std::size_t kShortMessage = 40;

}  // namespace

void ToastPopupScript::onCreate() {
  if (Instance) {
    eng::Object* canvas = object().parent();
    eng::engine().destroy(canvas ? *canvas : object());
    return;
  }
  Instance = this;
  eng::engine().keepAcrossLoads(object().root());
}

void ToastPopupScript::onStart() {
  eng::Object& panel = object();
  panel.setLocalPosition({panel.local().position.x, kHiddenY, 0});
}

void ToastPopupScript::ShowToast() {
  PluginManager* hub = PluginManager::Instance.get();
  if (!hub || !hub->toastPopUp) return;
  eng::Object& panel = object();
  const float longer =
      letters_ > kShortMessage ? kReadingTime * static_cast<float>(letters_ - kShortMessage) : 0;
  eng::tween::moveTo(panel, {.y = kShownY,
                             .time = kSlide,
                             .delay = kInAfter,
                             .ease = eng::Ease::OutBack,
                             .local = true,
                             .ignoreTimeScale = true});
  eng::tween::moveTo(panel, {.y = kHiddenY,
                             .time = kSlide,
                             .delay = kOutAfter + longer,
                             .ease = eng::Ease::InBack,
                             .local = true,
                             .ignoreTimeScale = true});
}

void ToastPopupScript::hidetoast() { object().setActive(false); }
