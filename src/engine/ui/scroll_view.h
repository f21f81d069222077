// Scroll views and scroll bars: a content larger than its window, dragged with a finger or the
// wheel and coasting after a flick, and a bar that shows and sets where it stands.
#pragma once

#include "engine/scene/ref.h"
#include "engine/tween/callback.h"
#include "engine/ui/widget.h"

namespace eng::ui {

class Scrollbar;

class ScrollView : public Widget {
 public:
  ScrollView() { raycastTarget = true; }

  /// The child widget that moves; its rectangle's size is the content's.
  Ref<Object> content;
  bool horizontal = false, vertical = true;
  /// How fast a flick slows: the share of its speed kept after one second.
  float decelerationRate = 0.135f;
  float wheelStep = 60;  // px a click of the wheel scrolls
  Ref<Scrollbar> horizontalBar, verticalBar;

  /// Where the content stands, 0..1 on each axis (0 the left and the top).
  vec2 normalizedPosition() const;
  void setNormalizedPosition(vec2 position);

  bool takesDrags() const override { return true; }
  bool clipsChildren() const override { return true; }
  void pointerDown(const Pointer&) override;
  void pointerDrag(const Pointer&) override;
  void pointerUp(const Pointer&, bool inside) override;

 protected:
  void onFrame() override;

 private:
  vec2 travel() const;  // how far the content can move on each axis, px
  void moveContent(vec2 by);
  void showOnBars();
  bool dragging_ = false;
  vec2 last_{0}, velocity_{0};
};

class Scrollbar : public Widget {
 public:
  Scrollbar() { raycastTarget = true; }

  enum class Direction { LeftToRight, BottomToTop, TopToBottom };
  Direction direction = Direction::TopToBottom;
  /// The child that shows the position; its anchors are set along the bar.
  Ref<Object> handle;
  float value() const { return value_; }
  void setValue(float value, bool notify = true);
  /// The handle's share of the bar, 0..1.
  float handleSize = 0.2f;
  Callback<float> onValueChanged;

  bool takesDrags() const override { return true; }
  void pointerDown(const Pointer& p) override { pointerDrag(p); }
  void pointerDrag(const Pointer& p) override;

 private:
  void place();
  float value_ = 0;
};

}  // namespace eng::ui
