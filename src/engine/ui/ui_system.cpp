// Walking the canvases: drawing in tree order, and fingers to the topmost widget under them.
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/widget.h"

namespace eng::ui {
namespace {

/// A finger that moves this far from where it went down is a drag, not a tap.
constexpr float kDragSlop = 12;  // px

/// The screen rectangle of a placement, upright.
ScreenRect boundsOf(const Placement& p) {
  // All four corners are mapped because a turned widget may have any of them outermost; the result
  // is the upright box around it.
  vec2 lo(1e9f), hi(-1e9f);
  for (vec2 c : {vec2(0), vec2(p.size.x, 0), p.size, vec2(0, p.size.y)}) {
    const vec2 s = apply(p.toScreen, c);
    lo = min(lo, s);
    hi = max(hi, s);
  }
  return {lo, hi - lo};
}

// A missing clip means unlimited, so the new rectangle stands alone. Rectangles that don't meet
// give a size of zero, not a negative one: 0..100 with 150..200 starts at 150 with width 0.
std::optional<ScreenRect> intersect(const std::optional<ScreenRect>& a, const ScreenRect& b) {
  if (!a) return b;
  const vec2 lo = max(a->position, b.position), hi = min(a->position + a->size, b.position + b.size);
  return ScreenRect{lo, max(hi - lo, vec2(0))};
}

bool inside(const std::optional<ScreenRect>& clip, vec2 p) {
  return !clip || (p.x >= clip->position.x && p.y >= clip->position.y &&
                   p.x <= clip->position.x + clip->size.x && p.y <= clip->position.y + clip->size.y);
}

/// Where a walk stands: the tint and scale that the ancestors pass down, and the clip of the
/// nearest scroll view above.
struct Walk {
  vec4 tint{1};
  float scale = 1;
  std::optional<ScreenRect> clip;
};

// Visits run parent first, then children in order, so a later visit lies on top; draw and hit both
// rely on this. `at` is passed by value, so what one branch adds never reaches its siblings.
template <class Visit>
void walk(const Object& o, const Placement& placement, Walk at, Visit& visit) {
  if (!o.activeInHierarchy()) return;
  for (const auto& c : o.components()) {
    auto* w = dynamic_cast<Widget*>(c.get());
    if (!w) continue;
    // A widget switched off draws nothing and takes no finger, yet its tint reaches what it
    // holds: a button locked by code shows greyed.
    if (w->enabled()) visit(*w, placement, at);
    // Tint and clip change after the visit: the widget receives only what its ancestors set, and
    // its own subtreeTint and window act on what follows below it.
    at.tint *= w->subtreeTint;
    if (w->enabled() && w->clipsChildren()) at.clip = intersect(at.clip, boundsOf(placement));
  }
  at.scale *= std::abs(o.local().scale.x);
  for (const auto& child : o.children()) walk(*child, placementIn(placement, *child), at, visit);
}

bool related(const Object& a, const Object& b) {
  return &a == &b || a.isDescendantOf(b) || b.isDescendantOf(a);
}

}  // namespace

// Adding a canvas twice keeps one entry, so it isn't drawn twice.
void UiSystem::addCanvas(Canvas& canvas) {
  if (std::ranges::none_of(canvases_, [&](const Ref<Canvas>& c) { return c.get() == &canvas; }))
    canvases_.emplace_back(&canvas);
}

void UiSystem::removeCanvas(Canvas& canvas) {
  // Entries whose canvas is gone are swept out along with the one asked for.
  std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
}

std::vector<Canvas*> UiSystem::ordered() const {
  std::vector<Canvas*> out;
  for (const auto& c : canvases_)
    if (c && c->isActiveAndEnabled()) out.push_back(c.get());
  // The stable sort leaves canvases of equal sortOrder in the order they were added.
  std::ranges::stable_sort(out, {}, [](Canvas* c) { return c->sortOrder; });
  return out;
}

void UiSystem::draw(ImmediateLayer& layer) {
  for (Canvas* canvas : ordered()) {
    auto visit = [&](const Widget& w, const Placement& p, const Walk& at) {
      if (layer.clip() != at.clip) layer.setClip(at.clip);
      // The walk's scale covers the ancestors only, so the widget's own scale is multiplied in
      // here.
      w.draw(Paint{layer, p.toScreen, p.size, at.tint, at.scale * std::abs(w.object().local().scale.x)});
    };
    const Object& root = canvas->object();
    walk(root, Placement{Transform(1), root.engine().logicalSize()}, Walk{}, visit);
  }
  // The last clip would otherwise stay set on the layer for whatever is queued next.
  layer.setClip(std::nullopt);
}

Widget* UiSystem::hit(vec2 screen) const {
  Widget* top = nullptr;
  for (Canvas* canvas : ordered()) {
    auto visit = [&](const Widget& w, const Placement&, const Walk& at) {
      // The walk goes from back to front without stopping, so the last match is the topmost.
      // Points outside the clip are refused, so scrolled-away children take no finger.
      if (w.raycastTarget && inside(at.clip, screen) && w.contains(screen)) top = const_cast<Widget*>(&w);
    };
    const Object& root = canvas->object();
    walk(root, Placement{Transform(1), root.engine().logicalSize()}, Walk{}, visit);
  }
  return top;
}

bool UiSystem::locate(Object& object, vec2& at) const {
  if (!object.activeInHierarchy()) return false;
  const auto placement = placementOf(object);
  if (!placement) return false;
  // The nearest canvas above is the one that placementOf measured from, so its state decides.
  const Object* canvasRoot = &object;
  while (canvasRoot && !canvasRoot->get<Canvas>()) canvasRoot = canvasRoot->parent();
  if (!canvasRoot || !canvasRoot->get<Canvas>()->isActiveAndEnabled()) return false;
  const vec2 centre = apply(placement->toScreen, placement->size / 2.0f);
  const vec2 screen = object.engine().logicalSize();
  if (centre.x < 0 || centre.y < 0 || centre.x > screen.x || centre.y > screen.y) return false;
  // A hit on an ancestor or descendant doesn't count as covering: a label on a button is still
  // reachable though the button takes the finger. `at` is written only on success.
  if (Widget* top = hit(centre); top && !related(top->object(), object)) return false;
  at = centre;
  return true;
}

void UiSystem::route(World& world) {
  Input& input = world.input();
  for (const Pointer& p : input.touches()) {
    if (p.phase == TouchPhase::Began) {
      Widget* w = hit(p.position);
      // A finger that goes down on no widget gets no entry in held_, so its later phases are
      // passed over here even if it slides onto one.
      if (!w) continue;
      held_[p.id] = Held{Ref<Widget>(w), p.position};
      input.takenByWidgets.insert(p.id);
      world.guarded([&] { w->pointerDown(p); });
      continue;
    }
    auto it = held_.find(p.id);
    if (it == held_.end()) continue;
    Held& held = it->second;
    if (p.phase == TouchPhase::Ended || p.phase == TouchPhase::Canceled) {
      // The release goes to the widget that holds the finger, wherever it comes up; only `inside`
      // depends on the position.
      if (Widget* w = held.widget.get()) world.guarded([&] { w->pointerUp(p, w->contains(p.position)); });
      held_.erase(it);
      input.takenByWidgets.erase(p.id);
      continue;
    }
    Widget* w = held.widget.get();
    if (!w) continue;
    // The distance is measured from where the finger went down: (9, 8) is about 12.04 px and
    // passes the 12 px limit. handedOn is set even when no ancestor takes drags, so the search
    // runs once per finger.
    if (!held.handedOn && !w->takesDrags() && glm::length(p.position - held.start) > kDragSlop) {
      // A drag that starts on a button inside a scroll view scrolls it instead.
      held.handedOn = true;
      for (Object* o = w->object().parent(); o; o = o->parent()) {
        Widget* scroller = o->get<Widget>();
        if (!scroller || !scroller->takesDrags()) continue;
        world.guarded([&] { w->pointerCancel(); });
        // From here the scroller gets the drags and the release, and the first widget has had its
        // pointerCancel instead of a pointerUp.
        held.widget = scroller;
        Pointer start = p;
        // The press is replayed from the original point, so the drag sent below moves the content
        // by the whole distance, including the part spent reaching the limit.
        start.position = held.start;
        start.phase = TouchPhase::Began;
        world.guarded([&] { scroller->pointerDown(start); });
        w = scroller;
        break;
      }
    }
    world.guarded([&] { w->pointerDrag(p); });
  }

  Widget* over = input.hoverPosition() ? hit(*input.hoverPosition()) : nullptr;
  // Only a change is reported, the old widget before the new one. Without a hover position `over`
  // is null, so the old widget is still told that it was left.
  if (over != hovered_.get()) {
    if (Widget* old = hovered_.get()) world.guarded([&] { old->hoverChanged(false); });
    hovered_ = over;
    if (over) world.guarded([&] { over->hoverChanged(true); });
  }
}

}  // namespace eng::ui
