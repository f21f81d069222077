// The spinners' dots and turns, and what the splash fades.
#include "game/menus/loading_screens.h"

#include "engine/frame/engine.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "game/localisation/language_setup.h"

namespace {

// Animates the loading texts: startDots keeps the starting text in first_ and sets a repeating
// timer that adds dots to it, while onFrame turns the object.
constexpr const char* kLoading = "Loading.";

}  // namespace

void LoadingDots::startDots(std::string text) {
  first_ = std::move(text);
  if (eng::ui::Text* t = loadingTxt.get()) t->text = first_;
  every(1, kDotEvery, &LoadingDots::loadingprogress);
}

void LoadingDots::loadingprogress() {
  eng::ui::Text* t = loadingTxt.get();
  if (!t) return;
  t->text += ".";
  // "Loading." has 8 characters: two ticks bring it to 10, and the third makes 11 and puts first_
  // back.
  if (t->text.size() > kLongest) t->text = first_;
}

void LoadingDots::onFrame() {
  // The step is per frame, not per second: 60 frames a second give 180 degrees a second.
  object().setLocalRotation(object().local().rotation * eng::euler(0, 0, kTurn));
}

void loadRotater::onCreate() {
  if (loadingTxt) startDots(languageSetup::langObj ? languageSetup::text("loading") : kLoading);
  if (eng::Object* b = bg.get()) eng::tween::fadeFrom(*b, {.alpha = 0, .time = 2, .delay = 1});
}

void DravoLoading::onCreate() {
  startDots(kLoading);
  if (eng::Object* store = plystore.get()) eng::tween::fadeTo(*store, {.alpha = 0, .time = 1.5f});
  if (eng::Object* logo = dravologo.get()) eng::tween::fadeFrom(*logo, {.alpha = 0, .time = 2, .delay = 2});
}

void DontDestroy::onCreate() { eng::engine().keepAcrossLoads(object().root()); }
