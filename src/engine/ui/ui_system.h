// The interface's service: it keeps the canvases, hands fingers to the widgets under them before
// the scene's colliders see them, and queues every widget's quads for the immediate layer.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/maths/pose.h"
#include "engine/scene/ref.h"

namespace eng {

class World;
class Object;
class ImmediateLayer;

namespace ui {

class Canvas;
class Widget;

class UiSystem {
 public:
  void addCanvas(Canvas& canvas);
  void removeCanvas(Canvas& canvas);

  /// Gives each finger that goes down to the topmost raycast widget under it, and follows it.
  void route(World& world);
  /// Queues every canvas's widgets, in ascending canvas order and tree order within one.
  void draw(ImmediateLayer& layer);

  /// The topmost raycast target under a screen point (pixels, y from the bottom).
  Widget* hit(vec2 screen) const;
  /// Whether the object (or what it holds) is on screen and not covered, and its screen point.
  bool locate(Object& object, vec2& at) const;
  /// Whether anything of the interface takes a finger at this point.
  bool covers(vec2 screen) const { return hit(screen) != nullptr; }

 private:
  std::vector<Canvas*> ordered() const;
  struct Held {
    Ref<Widget> widget;
    vec2 start;
    bool handedOn = false;
  };
  std::vector<Ref<Canvas>> canvases_;
  std::map<int, Held> held_;
  Ref<Widget> hovered_;
};

}  // namespace ui
}  // namespace eng
