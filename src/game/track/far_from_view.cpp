// The parts that run alone, rested and brought back as the view moves along the track.
//
// The parts are kept in order along x, and those that run are one stretch of that order: each
// frame only the ends of the stretch move, so a frame's cost follows what comes into view and goes
// out of it, not how many parts the track holds.
#include "game/track/far_from_view.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"
#include "game/names/object_names.h"

namespace {

/// The farthest that any of the drawn parts under `o` reaches from its position, however it turns.
float sizeOf(eng::Object& o) {
  const eng::vec3 at = o.position();
  float size = 0;
  std::function<void(eng::Object&)> visit = [&](eng::Object& node) {
    if (const auto* mesh = node.get<eng::MeshRenderer>()) {
      const eng::Bounds b = mesh->worldBounds();
      if (!b.empty())
        size = std::max(size, glm::length(glm::max(glm::abs(b.min - at), glm::abs(b.max - at))));
    }
    for (const auto& child : node.children()) visit(*child);
  };
  visit(o);
  return size;
}

}  // namespace

void FarFromView::onStart() {
  std::function<void(eng::Object&)> gather = [&](eng::Object& o) {
    for (const auto& c : o.components())
      if (auto* runs = dynamic_cast<RunsAlone*>(c.get())) {
        parts_.push_back({eng::Ref<eng::Component>(c.get()), runs, o.position().x});
        reach_ = std::max(reach_, sizeOf(o) + runs->travel());
      }
    for (const auto& child : o.children()) gather(*child);
  };
  gather(object());
  std::ranges::stable_sort(parts_, {}, &Part::x);
  awakeTo_ = parts_.size();
}

bool FarFromView::viewed(float& from, float& to) {
  if (!camera_) {
    eng::Object* o = object().engine().findWithTag(names::kTagMainCamera);
    if (eng::Camera* camera = o ? o->get<eng::Camera>() : nullptr) camera_ = eng::Ref<eng::Camera>(camera);
  }
  if (!camera_ || !camera_->isActiveAndEnabled()) return false;
  from = std::numeric_limits<float>::infinity();
  to = -from;
  const eng::vec2 size = camera_->screenSize();
  for (const eng::vec2 corner : {eng::vec2(0, 0), eng::vec2(size.x, 0), eng::vec2(0, size.y), size}) {
    const eng::Ray ray = camera_->screenPointToRay(corner);
    // A view that does not look along the track's depth sees it all, as far as this can tell.
    if (std::abs(ray.direction.z) < 1e-4f) return false;
    bool seen = false;
    for (const float z : {kNearest, kFarthest}) {
      const float t = (z - ray.origin.z) / ray.direction.z;
      if (t < 0) continue;  // a depth behind the camera
      const float x = ray.origin.x + ray.direction.x * t;
      from = std::min(from, x);
      to = std::max(to, x);
      seen = true;
    }
    if (!seen) return false;
  }
  return true;
}

void FarFromView::rest(Part& part, double now) {
  if (!part.component) return;
  part.runs->restAway();
  part.restedAt = now;
}

void FarFromView::bringBack(Part& part, double now) {
  if (!part.component) return;
  part.runs->comeBack(now - part.restedAt);
}

void FarFromView::onFrame() {
  float from = 0, to = 0;
  std::size_t first = 0, end = parts_.size();
  if (viewed(from, to)) {
    const float low = from - kMargin - reach_, high = to + kMargin + reach_;
    first = static_cast<std::size_t>(std::ranges::lower_bound(parts_, low, {}, &Part::x) - parts_.begin());
    end = static_cast<std::size_t>(std::ranges::upper_bound(parts_, high, {}, &Part::x) - parts_.begin());
  }
  if (first == awakeFrom_ && end == awakeTo_) return;
  const double now = eng::time().time();
  // Out of the stretch that ran, into the one that runs, and the other way.
  for (std::size_t i = awakeFrom_; i < awakeTo_; ++i)
    if (i < first || i >= end) rest(parts_[i], now);
  for (std::size_t i = first; i < end; ++i)
    if (i < awakeFrom_ || i >= awakeTo_) bringBack(parts_[i], now);
  awakeFrom_ = first;
  awakeTo_ = end;
}
