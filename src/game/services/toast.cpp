// A toast stays up 2.2 s of real time, so that it shows while the game is paused too; a new one
// takes the place of the last.
#include "game/services/toast.h"

#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"

namespace {

constexpr float kShown = 2.2f;         // s of real time for a short message
constexpr float kReadingTime = 0.05f;  // s more for each letter past the first forty
constexpr size_t kShortMessage = 40;   // letters
constexpr float kSlide = 0.35f;        // s the panel takes to slide in or out
constexpr float kSlideDistance = 90;   // px above its place that it comes from

}  // namespace

void Toast::onCreate() {
  Instance = this;
  if (eng::Object* p = panel.get()) p->setActive(false);
}

void Toast::show(const std::string& text) {
  stopRoutines();
  run(showFor(text));
}

eng::Routine Toast::showFor(std::string text) {
  eng::Object* p = panel.get();
  if (!p) co_return;
  if (eng::ui::Text* t = message.get()) t->text = text;
  p->setActive(true);
  eng::tween::fadeTo(*p, {.alpha = 1, .time = 0, .ignoreTimeScale = true});
  eng::tween::moveFrom(*p, {.y = p->local().position.y + kSlideDistance,
                            .time = kSlide,
                            .ease = eng::Ease::OutBack,
                            .local = true,
                            .ignoreTimeScale = true});
  const size_t extra = text.size() > kShortMessage ? text.size() - kShortMessage : 0;
  co_await eng::waitRealtime(kShown + kReadingTime * static_cast<float>(extra));
  eng::tween::fadeTo(*p, {.alpha = 0, .time = kSlide, .ignoreTimeScale = true});
  co_await eng::waitRealtime(kSlide);
  p->setActive(false);
}
