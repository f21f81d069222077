// Tweens over game time.
#include "engine/tween/tween.h"

namespace eng {

void Tweens::update(float, float) {}
void Tweens::stopOn(Object&) {}

}  // namespace eng
