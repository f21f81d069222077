// Laying a list's children out one after the other.
#include "engine/ui/list_layout.h"

#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/widget.h"

namespace eng::ui {

void ListLayout::apply() {
  if (!enabled()) return;
  std::vector<Widget*> shown;
  for (const auto& child : object().children())
    if (Widget* w = child->activeSelf() ? child->get<Widget>() : nullptr) shown.push_back(w);
  float length = 2 * padding;
  for (size_t i = 0; i < shown.size(); ++i)
    length += (horizontal ? shown[i]->size.x : shown[i]->size.y) + (i > 0 ? spacing : 0);
  Widget* own = object().get<Widget>();
  if (own) (horizontal ? own->size.x : own->size.y) = length;
  const vec2 room = own ? own->rectSize() : vec2(0);
  // Each child hangs from its own bottom left corner, so that its object's position is that
  // corner's in its parent's rectangle: a child's world position then follows its place on the
  // screen, for what is put beside it in world space.
  float along = padding;
  for (Widget* w : shown) {
    w->anchorMin = w->anchorMax = w->pivot = vec2(0);
    const vec3 at = horizontal ? vec3(along, (room.y - w->size.y) / 2, 0)
                               : vec3((room.x - w->size.x) / 2, room.y - along - w->size.y, 0);
    if (w->object().local().position != at) w->object().setLocalPosition(at);
    along += (horizontal ? w->size.x : w->size.y) + spacing;
  }
}

}  // namespace eng::ui
