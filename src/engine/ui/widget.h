// Widgets: rectangles of the interface, laid out in their parent's rectangle in logical pixels,
// drawn by their canvas over every camera and pressed before anything in the scene below them.
#pragma once

#include <optional>

#include "engine/maths/pose.h"
#include "engine/render/immediate_layer.h"
#include "engine/scene/component.h"
#include "engine/scene/tinted.h"

namespace eng {

struct Pointer;

namespace ui {

/// Local pixels of a widget to screen pixels (y from the bottom): a 2D affine map.
using Transform = glm::mat3;

inline vec2 apply(const Transform& t, vec2 p) { return vec2(t * vec3(p, 1)); }

/// What a widget draws with: where its local pixels land, the tint that its ancestors pass down,
/// and the clip that a scroll view sets.
struct Paint {
  ImmediateLayer& layer;
  Transform toScreen;
  vec2 size;        // the widget's own rectangle, local pixels from its bottom left
  vec4 tint{1};     // from the ancestors (a pressed button darkens its icon too)
  float scale = 1;  // how much bigger than its pixels it shows, for text sizes
};

/// A rectangle in its parent's: anchored at fractions of the parent's rectangle (a pair that
/// differs stretches it), offset by its object's local position in pixels, turned by its local
/// rotation about z and scaled by its local scale, both about its pivot. An object under a canvas
/// without a widget fills its parent's rectangle.
class Widget : public Component, public Tinted {
 public:
  vec2 anchorMin{0.5f}, anchorMax{0.5f};  // fractions of the parent's rectangle, from bottom left
  vec2 pivot{0.5f};                       // fraction of its own rectangle
  vec2 size{100, 100};                    // px, added to the stretch between the anchors
  vec4 colour{1};
  /// Takes the fingers that go down on it, which then never reach what lies under it.
  bool raycastTarget = false;
  /// Degrees the rectangle leans to the right, as the theme's buttons, tabs and bars do.
  float slant = 0;
  /// Multiplies the colour of everything it and its children draw (a pressed button darkens).
  vec4 subtreeTint{1};
  /// Shrinks or grows it and its children about its centre without touching the object's scale,
  /// which tweens own.
  float displayScale = 1;

  vec4 tint() const override { return colour; }
  void setTint(vec4 rgba) override { colour = rgba; }

  /// Its rectangle's size after stretching, in its own pixels.
  vec2 rectSize() const;
  /// Its local pixels (0..rectSize) to the screen, or none when it lies outside any canvas.
  std::optional<Transform> toScreen() const;
  /// Whether a screen point falls inside its (slanted) rectangle.
  bool contains(vec2 screen) const;
  /// The screen point of its centre.
  std::optional<vec2> screenCentre() const;
  /// The screen rectangle that holds it, upright.
  std::optional<ScreenRect> screenBounds() const;

  virtual void draw(const Paint&) const {}

  // Pointer events, for raycast targets. `inside` says whether the finger came up over it.
  virtual void pointerDown(const Pointer&) {}
  virtual void pointerDrag(const Pointer&) {}
  virtual void pointerUp(const Pointer&, bool /*inside*/) {}
  /// The finger was handed to a scroll view behind it: no click follows.
  virtual void pointerCancel() {}
  virtual void hoverChanged(bool /*hovered*/) {}
  /// A drag that starts on it moves it (a scroll view, a bar) rather than passing to a scroll view.
  virtual bool takesDrags() const { return false; }
  /// Its children are drawn, and take fingers, only inside its rectangle (a scroll view's window).
  virtual bool clipsChildren() const { return false; }

  /// A local point on the screen, slanted as this widget leans.
  vec2 onScreen(const Paint& paint, vec2 local) const;
  /// The quad of a local rectangle on the screen, slanted as this widget leans.
  std::array<vec2, 4> corners(const Paint& paint, vec2 from, vec2 to) const;
};

/// The root of a screen of widgets: its rectangle is the logical screen. Canvases draw in
/// ascending order, and the topmost takes a finger first.
class Canvas : public Component {
 public:
  int sortOrder = 0;

 protected:
  void onEnable() override;
  void onDisable() override;
};

/// Where an object's local pixels land on the screen, with its rectangle's size: for any object
/// under a canvas, a widget or not.
struct Placement {
  Transform toScreen;
  vec2 size;
};
std::optional<Placement> placementOf(const Object& object);
/// An object's placement from its parent's.
Placement placementIn(const Placement& outer, const Object& object);

}  // namespace ui
}  // namespace eng
