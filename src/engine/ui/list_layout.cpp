// Laying a list's children out one after the other.
#include "engine/ui/list_layout.h"

#include "engine/scene/object.h"
#include "engine/ui/widget.h"

namespace eng::ui {

void ListLayout::apply() {
  if (!enabled()) return;
  float along = padding;
  bool any = false;
  for (const auto& child : object().children()) {
    if (!child->activeSelf()) continue;
    Widget* w = child->get<Widget>();
    if (!w) continue;
    if (any) along += spacing;
    any = true;
    // Hung from the start of the list, centred across it.
    const vec2 start = horizontal ? vec2(0, 0.5f) : vec2(0.5f, 1);
    w->anchorMin = w->anchorMax = w->pivot = start;
    const vec3 at = horizontal ? vec3(along, 0, 0) : vec3(0, -along, 0);
    if (child->local().position != at) child->setLocalPosition(at);
    along += horizontal ? w->size.x : w->size.y;
  }
  along += padding;
  if (Widget* own = object().get<Widget>()) (horizontal ? own->size.x : own->size.y) = along;
}

}  // namespace eng::ui
