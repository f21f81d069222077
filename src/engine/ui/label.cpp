// Drawing a text at the size its widget shows.
#include "engine/ui/label.h"

namespace eng::ui {

void Text::draw(const Paint& paint) const {
  const vec4 c = colour * paint.tint;
  if (text.empty() || c.a <= 0) return;
  const vec2 low = apply(paint.toScreen, vec2(0)), high = apply(paint.toScreen, paint.size);
  TextStyle shown = style;
  // The widget's colour is the letters'; the fade and the ancestors' tint reach outline and shadow.
  shown.colour = vec4(vec3(colour), 1);
  shown.size *= paint.scale;
  shown.minSize *= paint.scale;
  shown.outline *= paint.scale;
  shown.shadow *= paint.scale;
  shown.slant += slant;
  drawText(paint.layer, text, ScreenRect{min(low, high), abs(high - low)}, shown,
           vec4(vec3(paint.tint), c.a));
}

}  // namespace eng::ui
