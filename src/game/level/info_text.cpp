// The information text's show: in at a fixed height over a second, out again from 1.5 s after.
#include "game/level/info_text.h"

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

void InfoText::onStart() {
  pos = object().local().position;
  obj = this;
  eng::tween::fadeTo(object(), {.alpha = 0});
}

void InfoText::ShowText() {
  Showw();
  after(kHoldTime, &InfoText::Hidee);
}

void InfoText::Showw() {
  pos.y = kShownY;
  object().setLocalPosition(pos);
  eng::tween::fadeTo(object(), {.alpha = 1, .time = kFadeTime});
}

void InfoText::Hidee() {
  eng::tween::fadeTo(object(), {.alpha = 0, .time = kFadeTime, .onComplete = {this, &InfoText::ResetVal}});
}

void InfoText::ResetVal() {
  pos.y = kParkedY;
  object().setLocalPosition(pos);
}
