// Scrolling: the content follows the finger, coasts after it, stops at its ends, and the bars follow.
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace eng::ui {

// Content without a Widget has no travel, and content smaller than the window is held at zero
// rather than going negative. Content of 300 x 1000 in a 300 x 400 window gives (0, 600).
vec2 ScrollView::travel() const {
  const Object* c = content.get();
  const Widget* w = c ? c->get<Widget>() : nullptr;
  if (!w) return vec2(0);
  return max(w->rectSize() - rectSize(), vec2(0));
}

vec2 ScrollView::normalizedPosition() const {
  const Object* c = content.get();
  const vec2 room = travel();
  if (!c) return vec2(0);
  // An axis without travel answers 0, which also avoids dividing by zero. With 600 px of vertical
  // travel, y = 150 reads as 0.25.
  const vec2 at = vec2(c->local().position);
  // Content anchored at the top left moves left (negative x) and up (positive y) as it scrolls.
  return vec2(room.x > 0 ? -at.x / room.x : 0, room.y > 0 ? at.y / room.y : 0);
}

void ScrollView::setNormalizedPosition(vec2 position) {
  Object* c = content.get();
  if (!c) return;
  const vec2 room = travel(), p = clamp(position, vec2(0), vec2(1));
  vec3 at = c->local().position;
  // A locked axis keeps the position it had, whatever was asked for it.
  if (horizontal) at.x = -p.x * room.x;
  if (vertical) at.y = p.y * room.y;
  c->setLocalPosition(at);
  showOnBars();
}

void ScrollView::moveContent(vec2 by) {
  Object* c = content.get();
  if (!c) return;
  const vec2 room = travel();
  vec3 at = c->local().position;
  // Both ends are hard stops: with 600 px of travel, a step of 50 from y = 580 ends at 600.
  // Without travel both limits are 0, so the content returns to its start.
  if (horizontal) at.x = std::clamp(at.x + by.x, -room.x, 0.0f);
  if (vertical) at.y = std::clamp(at.y + by.y, 0.0f, room.y);
  c->setLocalPosition(at);
  showOnBars();
}

void ScrollView::showOnBars() {
  const vec2 p = normalizedPosition();
  // Passing false keeps the bars' onValueChanged quiet, so a listener that scrolls the view from a
  // bar isn't called back by the view's own movement.
  if (Scrollbar* h = horizontalBar.get()) h->setValue(p.x, false);
  if (Scrollbar* v = verticalBar.get()) v->setValue(p.y, false);
}

void ScrollView::pointerDown(const Pointer& p) {
  dragging_ = true;
  last_ = p.position;
  // Touching the content stops a coast still running.
  velocity_ = vec2(0);
}

void ScrollView::pointerDrag(const Pointer& p) {
  const vec2 by = p.position - last_;
  last_ = p.position;
  moveContent(by);
  // The floor of one millisecond keeps the division finite when a frame reports no time. Only the
  // latest step counts towards the speed: 10 px in 0.02 s gives 500 px/s.
  const float dt = std::max(object().engine().time().unscaledDeltaTime(), 1e-3f);
  velocity_ = by / dt;
}

void ScrollView::pointerUp(const Pointer&, bool) { dragging_ = false; }

void ScrollView::onFrame() {
  const float dt = object().engine().time().unscaledDeltaTime();
  Input& input = object().engine().input();
  if (input.wheelClicks() != 0 && input.hoverPosition() && contains(*input.hoverPosition())) {
    moveContent(vec2(0, -input.wheelClicks() * wheelStep));
    velocity_ = vec2(0);
  }
  // The coast waits while a finger holds the content, and ends below 1 px/s.
  if (dragging_ || glm::length(velocity_) < 1) return;
  moveContent(velocity_ * dt);
  // Raising the rate to dt makes the slowing independent of the frame rate: at 0.135, 1000 px/s
  // falls to 135 after one second, however many frames that took.
  velocity_ *= std::pow(decelerationRate, dt);
}

void Scrollbar::setValue(float value, bool notify) {
  const float v = std::clamp(value, 0.0f, 1.0f);
  const bool changed = v != value_;
  value_ = v;
  // The handle is placed even when the value stays the same, so a changed handleSize or direction
  // shows too.
  place();
  if (changed && notify) onValueChanged(object(), value_);
}

void Scrollbar::place() {
  Object* h = handle.get();
  Widget* w = h ? h->get<Widget>() : nullptr;
  if (!w) return;
  const float size = std::clamp(handleSize, 0.0f, 1.0f);
  // Anchors count from the bottom, so a top-to-bottom bar is mirrored. Value 0.25 with size 0.2
  // gives t = 0.75 and a handle from 0.6 to 0.8; value 0 puts it against the top.
  const float t = direction == Direction::TopToBottom ? 1 - value_ : value_;
  const float from = t * (1 - size), to = from + size;
  if (direction == Direction::LeftToRight) {
    w->anchorMin = {from, 0};
    w->anchorMax = {to, 1};
  } else {
    w->anchorMin = {0, from};
    w->anchorMax = {1, to};
  }
}

void Scrollbar::pointerDrag(const Pointer& p) {
  const auto t = toScreen();
  if (!t) return;
  // The finger's place along the bar becomes the value directly, so a press jumps there. On a 200
  // px top-to-bottom bar, 50 px from the bottom gives 0.75; setValue clamps a finger past either
  // end.
  const vec2 local = apply(glm::inverse(*t), p.position), size = rectSize();
  const float along = direction == Direction::LeftToRight ? local.x / std::max(size.x, 1.0f)
                                                          : local.y / std::max(size.y, 1.0f);
  setValue(direction == Direction::TopToBottom ? 1 - along : along);
}

}  // namespace eng::ui
