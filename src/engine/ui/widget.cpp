// Layout: each object's rectangle and its map to the screen, worked out from its canvas down.
#include "engine/ui/widget.h"

#include <algorithm>
#include <cmath>

#include "engine/maths/pose.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

namespace eng::ui {
namespace {

Transform translate(vec2 t) {
  Transform m(1);
  // glm matrices are stored by column, so the third column holds the offset that apply adds
  // through its trailing 1.
  m[2] = vec3(t, 1);
  return m;
}

Transform scaleBy(vec2 s) {
  Transform m(1);
  m[0][0] = s.x;
  m[1][1] = s.y;
  return m;
}

/// The angle about z of a rotation, for the interface's flat turns.
float turnOf(const quat& q) {
  // Turns about x and y are dropped. A quarter turn about z has w = z = 0.707, giving atan2(1, 0),
  // or 90 degrees.
  return std::atan2(2 * (q.w * q.z + q.x * q.y), 1 - 2 * (q.y * q.y + q.z * q.z));
}

Transform rotateBy(float radians) {
  Transform m(1);
  const float c = std::cos(radians), s = std::sin(radians);
  m[0] = vec3(c, s, 0);
  m[1] = vec3(-s, c, 0);
  return m;
}

}  // namespace

// Recurses up to the nearest canvas, whose rectangle is the whole logical screen whatever its own
// pose, then places each object on the way down. Reaching a root without a canvas gives none.
// Nothing is cached, so each call costs the depth of the tree.
std::optional<Placement> placementOf(const Object& object) {
  if (object.get<Canvas>()) return Placement{Transform(1), object.engine().logicalSize()};
  const Object* parent = object.parent();
  if (!parent) return std::nullopt;
  const auto outer = placementOf(*parent);
  if (!outer) return std::nullopt;
  return placementIn(*outer, object);
}

Placement placementIn(const Placement& outerPlacement, const Object& object) {
  const Placement* outer = &outerPlacement;
  const Widget* w = object.get<Widget>();
  const vec2 anchorMin = w ? w->anchorMin : vec2(0), anchorMax = w ? w->anchorMax : vec2(1);
  const vec2 pivot = w ? w->pivot : vec2(0.5f), extra = w ? w->size : vec2(0);
  const vec2 from = anchorMin * outer->size, to = anchorMax * outer->size;
  // In a parent 400 px wide, anchors 0 and 1 with size.x = -20 give 380; equal anchors leave just
  // size. A negative result becomes zero.
  const vec2 size = max(to - from + extra, vec2(0));
  const Pose& local = object.local();
  const vec2 pivotAt = from + (to - from) * pivot + vec2(local.position);
  const float display = w ? w->displayScale : 1;
  // Read from right to left: the pivot moves to the origin, the rectangle is scaled and turned
  // there, then the pivot goes to its place in the parent. Another order would turn or scale it
  // about the wrong point.
  const Transform own = translate(pivotAt) * rotateBy(turnOf(local.rotation)) *
                        scaleBy(vec2(local.scale) * display) * translate(-pivot * size);
  return Placement{outer->toScreen * own, size};
}

vec2 Widget::rectSize() const {
  const auto p = placementOf(object());
  // Outside any canvas there is no parent rectangle to stretch in, so the plain size stands in.
  return p ? p->size : size;
}

std::optional<Transform> Widget::toScreen() const {
  const auto p = placementOf(object());
  if (!p) return std::nullopt;
  return p->toScreen;
}

vec2 Widget::onScreen(const Paint& paint, vec2 p) const {
  // The lean shears about the rectangle's middle height, so it stays centred.
  const float shear = std::tan(slant * kDegToRad);
  // With a slant of 45 degrees and a height of 40, the top edge moves 20 px right and the bottom
  // edge 20 px left.
  return apply(paint.toScreen, vec2(p.x + (p.y - paint.size.y / 2) * shear, p.y));
}

std::array<vec2, 4> Widget::corners(const Paint& paint, vec2 from, vec2 to) const {
  // The corners run from bottom left to bottom right, top right and top left, in local terms.
  return {onScreen(paint, {from.x, from.y}), onScreen(paint, {to.x, from.y}), onScreen(paint, {to.x, to.y}),
          onScreen(paint, {from.x, to.y})};
}

bool Widget::contains(vec2 screen) const {
  const auto p = placementOf(object());
  if (!p) return false;
  const float det = glm::determinant(p->toScreen);
  // A widget scaled to nothing has no inverse map, so it contains no point.
  if (std::abs(det) < 1e-9f) return false;
  const vec2 local = apply(glm::inverse(p->toScreen), screen);
  const float shear = std::tan(slant * kDegToRad);
  // Undoes the lean of onScreen, so what can be pressed matches what is drawn. Edges count as
  // inside.
  const float x = local.x - (local.y - p->size.y / 2) * shear;
  return x >= 0 && local.y >= 0 && x <= p->size.x && local.y <= p->size.y;
}

std::optional<vec2> Widget::screenCentre() const {
  const auto p = placementOf(object());
  if (!p) return std::nullopt;
  // The lean leaves the middle height in place, so the centre needs no correction for slant.
  return apply(p->toScreen, p->size / 2.0f);
}

std::optional<ScreenRect> Widget::screenBounds() const {
  const auto p = placementOf(object());
  if (!p) return std::nullopt;
  vec2 lo(1e9f), hi(-1e9f);
  for (vec2 c : {vec2(0), vec2(p->size.x, 0), p->size, vec2(0, p->size.y)}) {
    const vec2 s = apply(p->toScreen, c);
    lo = min(lo, s);
    hi = max(hi, s);
  }
  return ScreenRect{lo, hi - lo};
}

// A canvas is registered with the UI system from onEnable to onDisable, and the system draws and
// searches just the registered ones.
void Canvas::onEnable() { object().engine().ui().addCanvas(*this); }
void Canvas::onDisable() { object().engine().ui().removeCanvas(*this); }

}  // namespace eng::ui
