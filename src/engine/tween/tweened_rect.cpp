// Sliding rectangles: each slide starts from where the one before it has got to at that moment.
#include "engine/tween/tweened_rect.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace eng {
namespace {
double now() { return World::current().time().time(); }
}  // namespace

void TweenedRect::moveTo(vec2 corner, float seconds, Ease ease, float delay) {
  const double t = now();
  catchUp(t);
  const double start = t + std::max(delay, 0.0f);
  // Slides due at the same moment keep the order of their calls, since upper_bound inserts behind
  // equal starts; the later call is then taken up last and wins. A negative delay counts as none.
  const auto later = std::ranges::upper_bound(coming_, start, {}, &Slide::start);
  coming_.insert(later, Slide{corner, start, seconds, ease});
}

void TweenedRect::set(vec4 rect) {
  rest_ = rect;
  current_.reset();
  coming_.clear();
}

vec4 TweenedRect::rect() const {
  const double t = now();
  catchUp(t);
  if (!current_) return rest_;
  const vec2 corner = cornerAt(*current_, from_, t);
  return {corner.x, corner.y, rest_.z, rest_.w};
}

vec2 TweenedRect::cornerAt(const Slide& slide, vec2 from, double t) const {
  if (slide.seconds <= 0) return slide.to;
  // A slide that has run out stays in current_, so the share keeps growing past 1 and the corner
  // rests at `to` only as far as ease() holds its end value there.
  const float share = static_cast<float>((t - slide.start) / slide.seconds);
  return from + (slide.to - from) * ease(slide.ease, share);
}

// Takes up due slides in order, each from where its forerunner was at the new slide's own start,
// not at t. With an even ease from x 0 to 100 over 1 s, a slide due at 0.5 s begins at 50 even if
// first asked for at 2 s.
void TweenedRect::catchUp(double t) const {
  while (!coming_.empty() && coming_.front().start <= t) {
    const Slide next = coming_.front();
    coming_.erase(coming_.begin());
    const vec2 here = current_ ? cornerAt(*current_, from_, next.start) : vec2(rest_);
    rest_.x = here.x;
    rest_.y = here.y;
    from_ = here;
    current_ = next;
  }
}

}  // namespace eng
