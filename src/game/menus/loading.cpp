// Loading a scene behind the overlay: its progress while it loads, the overlay gone once it's up.
#include "game/menus/loading.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/frame/engine.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/localisation/language_setup.h"
#include "game/menus/menu_tarnwick.h"

// Starts an asynchronous scene load and shows its progress over the screen. LoadTheLevel is static
// and only sets the shared flag loading_; onFrame sees the flag, raises the overlay and copies the
// engine's progress to the text and bar, until the sceneLoaded event ends the run and clears the
// flag.
void loading::LoadTheLevel(std::string_view sceneName) {
  spdlog::info("--- loading lvl{}", sceneName);
  eng::engine().loadSceneAsync(sceneName, kLoadFrames);
  loading_ = true;
}

void loading::onCreate() {
  eng::engine().keepAcrossLoads(object().root());
  Instance = this;
  if (LoadingBar) LoadingBar->fillAmount = 0;
  eng::engine().sceneLoaded.subscribe(*this, &loading::sceneLoaded);
}

void loading::onDestroy() { eng::engine().sceneLoaded.unsubscribe(*this, &loading::sceneLoaded); }

void loading::HandleActive(bool on) {
  if (eng::Object* o = img.get()) o->setActive(on);
  if (on && progressTxt) progressTxt->text = "99%";
}

void loading::onFrame() {
  if (!loading_) return;
  eng::Object* overlay = img.get();
  // A hidden overlay marks the first frame of a load, so the fade and the bar's reset aren't
  // restarted once it shows.
  if (overlay && !overlay->activeInHierarchy()) {
    overlay->setActive(true);
    eng::tween::fadeFrom(*overlay, {.alpha = 0, .time = 0.5f, .ignoreTimeScale = true});
    if (LoadingBar) LoadingBar->fillAmount = 0;
  }
  // The cast drops the fraction: progress 0.756 gives 75, shown as "75 %" with the bar at 0.75.
  const int percent = std::min(static_cast<int>(eng::engine().loadProgress() * 100), 100);
  if (progressTxt) progressTxt->text = languageSetup::text("loading") + std::to_string(percent) + " %";
  if (LoadingBar) LoadingBar->fillAmount = static_cast<float>(percent) / 100;
}

void loading::sceneLoaded() {
  if (progressTxt) progressTxt->text = "99%";
  // In multiplayer the overlay stays over a scene whose name contains "Game"; loading_ is cleared
  // all the same, so onFrame stops updating it.
  const bool keepOverlay =
      eng::engine().sceneName().find("Game") != std::string::npos && Menu_Tarnwick::IsMultiPlayer;
  if (!keepOverlay)
    if (eng::Object* o = img.get()) o->setActive(false);
  loading_ = false;
}
