// The engine's tweens: the replace and drop rules, delays, loops and the end of each tween.
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "engine/tween/names.h"
#include "engine/tween/running_tween.h"
#include "engine/tween/tween_path.h"

namespace eng {

// Frames add up their float lengths, so a 0.5 s delay may read 0.4999999 after 30 frames.
constexpr double kTimeSlack = 1e-5;  // s

// Any other text gives an empty result, "repeat" included: the enum's own word is not a name here.
std::optional<Loop> loopNamed(std::string_view name) {
  if (sameName(name, "none")) return Loop::None;
  if (sameName(name, "loop")) return Loop::Repeat;
  if (sameName(name, "pingPong")) return Loop::PingPong;
  return std::nullopt;
}

void sendTweenMessage(Object& target, const std::string& name, const MessageArg& arg) {
  if (!target.sendMessage(name, arg))
    target.engine().raise("no component of " + target.name() + " answers the tween call " + name);
}

namespace {
using tween::Kind;
using tween::Method;
using tween::Tween;

// Value and property tweens run side by side, however many there are.
bool standsAlone(Kind kind) { return kind == Kind::Value || kind == Kind::Property; }
}  // namespace

Tweens::Tweens() = default;
// Defaulted here, where tween::Tween is complete: the header only declares it, and a unique_ptr
// cannot delete an incomplete type.
Tweens::~Tweens() = default;

// The order matters. dropped() looks before the push, so a request is not compared with itself. A
// from-tween ends its running rivals before requested(), so that one cut short is back at its end
// value when the new one reads where the object rests.
void Tweens::request(std::unique_ptr<Tween> tween) {
  Object* object = tween->object.get();
  if (!object || dropped(*tween)) return;
  Tween& t = *tween;
  tweens_.push_back(std::move(tween));
  if (t.method == Method::From && !standsAlone(t.kind)) replaceRunning(t);
  t.requested(*object);
  if (t.timing.delay <= 0) begin(t);
}

// Waiting tweens count as well as running ones, so a delayed request repeated every frame keeps
// its first clock.
bool Tweens::dropped(const Tween& tween) const {
  if (standsAlone(tween.kind)) return false;
  return std::ranges::any_of(tweens_, [&](const std::unique_ptr<Tween>& other) {
    return !other->dead && other->kind == tween.kind && other->on(*tween.key) &&
           other->method == tween.method && other->sameRequest(tween);
  });
}

void Tweens::replaceRunning(const Tween& by) {
  for (const auto& other : tweens_) {
    if (other.get() == &by || other->dead || !other->begun) continue;
    if (other->kind == by.kind && other->on(*by.key)) end(*other);
  }
}

// Replaces before t.begin() reads the start values, for the same reason as in request(). A time of
// 0 finishes here, which also keeps advance() from dividing by a zero length.
void Tweens::begin(Tween& t) {
  Object* object = t.object.get();
  if (!object) return;
  if (!standsAlone(t.kind)) replaceRunning(t);
  t.begin(*object);
  t.begun = true;
  if (t.timing.time <= 0) finish(t);
}

void Tweens::update(float dt, float realDt) {
  // Tweens requested by callbacks during this pass wait for the next frame.
  const size_t count = tweens_.size();
  // Indexed, because a callback may request a tween and grow the vector under the loop. `t` stays
  // valid: each tween has its own allocation, and dead ones are erased after the loop.
  for (size_t i = 0; i < count; ++i) {
    Tween& t = *tweens_[i];
    if (t.dead) continue;
    const Object* object = t.object.get();
    if (!object) {
      t.dead = true;
      continue;
    }
    if (object->activeInHierarchy()) advance(t, t.timing.ignoreTimeScale ? realDt : dt);
  }
  std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return t->dead; });
}

void Tweens::advance(Tween& t, double dt) {
  t.elapsed += dt;
  if (!t.begun) {
    if (t.elapsed + kTimeSlack < t.timing.delay) return;
    begin(t);
    if (t.dead) return;
  }
  Object& object = *t.object.get();
  const double run = t.elapsed - t.timing.delay;
  const double length = t.timing.time;
  if (t.timing.loop == Loop::None) {
    if (run + kTimeSlack >= length) {
      finish(t);
    } else {
      t.apply(object, static_cast<float>(run / length), Move::Travel);
    }
    return;
  }
  // With a delay of 0.5, a time of 1 and 1.75 s elapsed, run is 1.25: cycle 1, share 0.25, and a
  // ping-pong, on its way back, is applied at 0.75.
  const int cycle = static_cast<int>(std::floor((run + kTimeSlack) / length));
  const bool wrapped = cycle > t.cycles;
  // A long frame can end several cycles, and each gets its call. A callback may stop the tween or
  // destroy the object, hence the check after each.
  while (t.cycles < cycle) {
    ++t.cycles;
    object.engine().guarded([&] { t.onComplete(object); });
    if (t.dead || !t.object) return;
  }
  // The slack can count a cycle as done just before its length is up; the share is then slightly
  // below 0.
  const float share = std::clamp(static_cast<float>(run / length - cycle), 0.0f, 1.0f);
  const bool forward = t.timing.loop == Loop::Repeat || cycle % 2 == 0;
  // Starting a cycle again puts the object back at the start: a jump, not a travel.
  const Move move = t.timing.loop == Loop::Repeat && wrapped ? Move::Jump : Move::Travel;
  t.apply(object, forward ? share : 1 - share, move);
}

void Tweens::finish(Tween& t) {
  Object* object = t.object.get();
  // Dead before the callback runs, so that onComplete can request the same tween again without its
  // being dropped.
  t.dead = true;
  if (!object) return;
  t.apply(*object, 1, Move::Travel);
  if (t.onComplete) object->engine().guarded([&] { t.onComplete(*object); });
}

void Tweens::end(Tween& t) {
  if (t.dead) return;
  t.dead = true;
  // Other methods leave the object where the last frame put it. A from-tween can settle even
  // during its delay, since requested() has already read its rest value.
  if (Object* object = t.object.get(); object && t.method == Method::From) t.settle(*object);
}

void Tweens::stopOn(Object& object) { stop(object, std::nullopt); }

void Tweens::stop(Object& object, std::optional<Kind> kind) {
  for (const auto& t : tweens_)
    if (!t->dead && (!kind || t->kind == *kind) && t->on(object)) end(*t);
}

int Tweens::count(const Object& object, std::optional<Kind> kind) const {
  return static_cast<int>(std::ranges::count_if(tweens_, [&](const std::unique_ptr<Tween>& t) {
    return !t->dead && (!kind || t->kind == *kind) && t->on(object);
  }));
}

void Tweens::addPath(TweenPath& path) {
  // Taken out first, so that a path registered twice is listed once.
  removePath(path);
  paths_.emplace_back(&path);
}

void Tweens::removePath(TweenPath& path) {
  std::erase_if(paths_, [&](const Ref<TweenPath>& p) { return !p || p.get() == &path; });
}

const TweenPath* Tweens::findPath(std::string_view name) const {
  // Of two paths with one name, the one registered first is found.
  for (const auto& p : paths_)
    if (const TweenPath* path = p.get(); path && sameName(path->pathName(), name)) return path;
  return nullptr;
}

}  // namespace eng
