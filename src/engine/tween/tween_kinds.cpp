// The kinds of tween: what each reads at its start, writes as it runs, and compares in a request.
#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/maths/pose.h"
#include "engine/scene/tinted.h"
#include "engine/scene/world.h"
#include "engine/time/random.h"
#include "engine/tween/names.h"
#include "engine/tween/running_tween.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_path.h"

namespace eng::tween {
namespace {

constexpr float kDegreesPerTurn = 360;
// The kick swings about three and a third times in all.
constexpr float kPunchPeriod = 0.3f;  // of the whole punch
constexpr float kPunchDecay = 2;      // amplitude factor per tenth of the punch

enum class Channel { Position, Rotation, Scale };

/// Given components of a target: the whole vector, then single axes over it.
template <int N>
struct Target {
  glm::vec<N, float> value{0};
  glm::vec<N, bool> given{false};

  glm::vec<N, float> over(glm::vec<N, float> base) const {
    for (int i = 0; i < N; ++i)
      if (given[i]) base[i] = value[i];
    return base;
  }
  /// The given components, with `missing` for the others.
  glm::vec<N, float> orElse(float missing) const { return over(glm::vec<N, float>(missing)); }
};

/// The object's Euler angles in the one of their two equal forms that a request means. A turn
/// about some axes keeps the others, which read as small angles in the form meant: a tile turned
/// over to x 180 is (180, 0, 0), not (0, 180, 180), so that asking for x 180 again leaves it be.
/// With every axis given, the form nearer to the goal makes the shorter turn.
vec3 anglesNear(quat rotation, const Target<3>& goal) {
  // For the tile asked to x 180, a is (0, 180, 180), whose y and z are 360 degrees from zero in
  // sum. b is (180, 360, 360), whose y and z are whole turns and count 0, so b is taken and x has
  // nothing left to turn.
  const vec3 a = eulerAngles(rotation);
  const vec3 b(180 - a.x, a.y + 180, a.z + 180);
  const bool everyAxis = glm::all(goal.given);
  const auto distance = [&](vec3 angles) {
    float sum = 0;
    for (int i = 0; i < 3; ++i) {
      // With every axis given, this sums their distances to the goal; otherwise it sums the axes
      // not given, measured from 0.
      if (goal.given[i] == everyAxis)
        sum += std::abs(std::remainder((everyAxis ? goal.value[i] : 0) - angles[i], kDegreesPerTurn));
    }
    return sum;
  };
  return distance(b) < distance(a) ? b : a;
}

// Scale is read in the parent's space whatever `local` says, and write() does likewise.
vec3 read(const Object& object, Channel channel, bool local) {
  switch (channel) {
    case Channel::Position:
      return local ? object.local().position : object.position();
    case Channel::Rotation:
      return eulerAngles(local ? object.local().rotation : object.rotation());
    case Channel::Scale:
      return object.local().scale;
  }
  return vec3(0);
}

void write(Object& object, Channel channel, bool local, vec3 value, Move move) {
  switch (channel) {
    case Channel::Position:
      local ? object.setLocalPosition(value, move) : object.setPosition(value, move);
      break;
    case Channel::Rotation:
      local ? object.setLocalRotation(euler(value), move) : object.setRotation(euler(value), move);
      break;
    case Channel::Scale:
      object.setLocalScale(value);
      break;
  }
}

template <class Args>
Target<3> targetOf(const std::optional<vec3>& whole, const Args& args) {
  Target<3> t;
  if (whole) {
    t.value = *whole;
    t.given = glm::bvec3(true);
  }
  // Single axes come second and win: position {1, 2, 0} with y 5 gives (1, 5, 0).
  const std::optional<float>* axes[] = {&args.x, &args.y, &args.z};
  for (int i = 0; i < 3; ++i) {
    if (*axes[i]) {
      t.value[i] = **axes[i];
      t.given[i] = true;
    }
  }
  return t;
}

/// The end angles that are reached from `start` the shorter way round.
vec3 shorterWay(vec3 start, vec3 end) {
  // From 350 to 10 the difference of -340 becomes 20, so the end is 370. Ends may lie outside
  // 0..360: they are interpolated as plain numbers and made a rotation only when written.
  for (int i = 0; i < 3; ++i) end[i] = start[i] + std::remainder(end[i] - start[i], kDegreesPerTurn);
  return end;
}

template <class Args>
Timing timingOf(const Args& a) {
  Timing t{.time = a.time, .delay = a.delay, .loop = a.loop, .ignoreTimeScale = a.ignoreTimeScale};
  // JoltArgs has no ease; the default stays, and JoltTween does not read it.
  if constexpr (requires { a.ease; }) t.ease = a.ease;
  return t;
}

template <class Self, class Args>
bool sameArgs(const Tween& other, const Args& args) {
  // One kind can hold several classes: path moves and plain moves are both Kind::Move, fades and
  // colour tweens both Kind::Colour. These replace one another but are never the same request,
  // which the cast tells.
  const auto* same = dynamic_cast<const Self*>(&other);
  return same && same->args == args;
}

/// Moves, scales and turns: to, from, by or add.
template <class Args>
class VectorTween : public Tween {
 public:
  VectorTween(Object& o, Kind kind, Method method, const Args& a, Target<3> target, Channel channel,
              bool local)
      : Tween(o, kind, method, timingOf(a), a.onComplete),
        args(a),
        target_(target),
        channel_(channel),
        local_(local) {}

  // The rest value has to be read before the from value is written over it. The object then shows
  // the from value throughout the delay.
  void requested(Object& o) override {
    if (method != Method::From) return;
    rest_ = current(o);
    start_ = target_.over(rest_);
    write(o, channel_, local_, start_, Move::Jump);
  }

  // A from-tween already has its start from the request and travels back to the rest value. The
  // others read the object only now, so they set out from wherever it stands after the delay.
  void begin(Object& o) override {
    if (method == Method::From) {
      end_ = channel_ == Channel::Rotation ? shorterWay(start_, rest_) : rest_;
      return;
    }
    start_ = current(o);
    end_ = endFrom(start_);
  }

  // The whole vector is written each frame, so an axis not given is held at its start value, over
  // anything else that moves it meanwhile.
  void apply(Object& o, float t, Move move) override {
    write(o, channel_, local_, between(start_, end_, ease(timing.ease, t)), move);
  }

  void settle(Object& o) override { write(o, channel_, local_, rest_, Move::Jump); }

  bool sameRequest(const Tween& other) const override { return sameArgs<VectorTween>(other, args); }

  Args args;

 private:
  vec3 current(const Object& o) const {
    // By and Add take amounts, not a goal, so there is no form of the angles to choose between.
    if (channel_ != Channel::Rotation || method == Method::By || method == Method::Add)
      return read(o, channel_, local_);
    return anglesNear(local_ ? o.local().rotation : o.rotation(), target_);
  }

  vec3 endFrom(vec3 start) const {
    switch (method) {
      case Method::By:
        // Axes left out multiply by 1: from (2, 2, 2), x 1.5 leads to (3, 2, 2).
        if (channel_ == Channel::Scale) return start * target_.orElse(1);
        // Kept away from shorterWay(), which would cancel whole turns: y 1 must end 360 degrees
        // further on for the object to turn at all.
        if (channel_ == Channel::Rotation) return start + target_.orElse(0) * kDegreesPerTurn;
        return start + target_.orElse(0);
      case Method::Add:
        return start + target_.orElse(0);
      // To alone gets here, since begin() returns earlier for From.
      default: {
        const vec3 end = target_.over(start);
        return channel_ == Channel::Rotation ? shorterWay(start, end) : end;
      }
    }
  }

  Target<3> target_;
  Channel channel_;
  bool local_;
  // rest_ serves from-tweens only: the value at the request, which settle() restores.
  vec3 start_{0}, end_{0}, rest_{0};
};

/// Punches and shakes: offsets from the start that die away, ending where they began.
class JoltTween : public Tween {
 public:
  JoltTween(Object& o, Kind kind, const JoltArgs& a, Channel channel, bool shake)
      : Tween(o, kind, Method::Other, timingOf(a), a.onComplete),
        args(a),
        amount_(targetOf(a.amount, a).orElse(0)),
        channel_(channel),
        shake_(shake) {}

  // Each frame writes this start plus an offset, so offsets do not add up. A jolt does not replace
  // a move on the same object; where both write the position, the one requested later writes last
  // in a frame.
  void begin(Object& o) override { start_ = read(o, channel_, args.local); }

  void apply(Object& o, float t, Move move) override {
    vec3 offset(0);
    // At 1 the offset stays zero, so the object ends exactly at its start. The punch formula by
    // itself would still give nearly a thousandth of the amount there.
    if (t < 1 && shake_) {
      Random& random = o.engine().random();
      // Every frame draws anew for each axis, within a bound that shrinks with t: an amount of 2
      // halfway through gives at most 1 either way.
      for (int i = 0; i < 3; ++i) offset[i] = amount_[i] * random.range(-1.0f, 1.0f) * (1 - t);
    } else if (t < 1) {
      offset = amount_ * punch(t);
    }
    write(o, channel_, args.local, start_ + offset, move);
  }

  bool sameRequest(const Tween& other) const override { return sameArgs<JoltTween>(other, args); }

  JoltArgs args;

 private:
  // Zero at both ends: a sharp kick that rings down.
  static float punch(float t) {
    // At t 0.075, a quarter of a period, the sine is 1 and the decay 2 to the power -0.75, so the
    // first kick reaches about 0.6 of the amount.
    return std::pow(kPunchDecay, -10 * t) * std::sin(t * 2 * kPi / kPunchPeriod);
  }

  vec3 amount_;
  Channel channel_;
  bool shake_;
  vec3 start_{0};
};

/// Fades and colours of every Tinted component of the object (and of its descendants).
template <class Args>
class TintTween : public Tween {
 public:
  TintTween(Object& o, Method method, const Args& a, Target<4> target)
      : Tween(o, Kind::Colour, method, timingOf(a), a.onComplete), args(a), target_(target) {}

  // A from-tint must show at once, so it gathers its components at the request. begin() then
  // leaves it alone, as gathering again would list each part twice and take the from tint for the
  // start.
  void requested(Object& o) override {
    if (method != Method::From) return;
    gather(o);
    for (Part& p : parts_) {
      p.end = p.rest = tinted(p)->tint();
      p.start = target_.over(p.rest);
      tinted(p)->setTint(p.start);
    }
  }

  void begin(Object& o) override {
    if (method == Method::From) return;
    // Gathered when the delay ends: components added during the wait are included, later ones are
    // not.
    gather(o);
    for (Part& p : parts_) {
      p.start = tinted(p)->tint();
      p.end = target_.over(p.start);
    }
  }

  void apply(Object&, float t, Move) override {
    const float share = ease(timing.ease, t);
    // A component may be destroyed while the tween runs; it is skipped and the others go on. All
    // four channels are written, so a fade also holds the colour that it read at its start.
    for (Part& p : parts_)
      if (Tinted* tint = tinted(p)) tint->setTint(between(p.start, p.end, share));
  }

  void settle(Object&) override {
    for (Part& p : parts_)
      if (Tinted* tint = tinted(p)) tint->setTint(p.rest);
  }

  bool sameRequest(const Tween& other) const override { return sameArgs<TintTween>(other, args); }

  Args args;

 private:
  struct Part {
    Ref<Component> component;
    vec4 start{1}, end{1}, rest{1};
  };

  static Tinted* tinted(const Part& p) { return dynamic_cast<Tinted*>(p.component.get()); }

  // Appends to parts_, so it must be started once per tween. The recursion takes in the whole tree
  // below the object when args.children is set.
  void gather(Object& o) {
    for (const auto& c : o.components())
      if (dynamic_cast<Tinted*>(c.get())) parts_.push_back({Ref<Component>(c.get())});
    if (args.children)
      for (const auto& child : o.children()) gather(*child);
  }

  Target<4> target_;
  std::vector<Part> parts_;
};

/// A number handed to a callback; value tweens run side by side.
class ValueTween : public Tween {
 public:
  ValueTween(Object& o, const ValueArgs& a)
      : Tween(o, Kind::Value, Method::Other, timingOf(a), a.onComplete), args(a) {}

  // The start is an argument, so there is nothing to read in begin(). At progress 1 the number
  // handed over is exactly args.to.
  void apply(Object& o, float t, Move) override {
    args.onUpdate(o, ease(timing.ease, args.from, args.to, t));
  }

  // Two counters with equal numbers are still two tweens.
  bool sameRequest(const Tween&) const override { return false; }

  ValueArgs args;
};

/// A number behind a getter and a setter: a volume, or the toast panel's position.
class PropertyTween : public Tween {
 public:
  PropertyTween(Object& o, Kind kind, Method method, Timing timing, Callback<> onComplete,
                std::function<float()> get, std::function<void(float)> set, float to,
                std::optional<VolumeArgs> volume)
      : Tween(o, kind, method, timing, std::move(onComplete)),
        get_(std::move(get)),
        set_(std::move(set)),
        to_(to),
        volume_(volume) {}

  void requested(Object&) override {
    if (method != Method::From) return;
    // Here to_ holds the from value; the value read before it is set becomes the end in begin().
    rest_ = get_();
    start_ = to_;
    set_(start_);
  }

  void begin(Object&) override {
    if (method == Method::From) {
      end_ = rest_;
      return;
    }
    start_ = get_();
    end_ = to_;
  }

  void apply(Object&, float t, Move) override { set_(ease(timing.ease, start_, end_, t)); }
  void settle(Object&) override { set_(rest_); }

  // std::function values cannot be compared, so a volume tween carries its arguments to be
  // recognised by. A property tween carries none and matches nothing.
  bool sameRequest(const Tween& other) const override {
    const auto* same = dynamic_cast<const PropertyTween*>(&other);
    return same && volume_ && same->volume_ && *volume_ == *same->volume_;
  }

 private:
  std::function<float()> get_;
  std::function<void(float)> set_;
  float to_;
  std::optional<VolumeArgs> volume_;
  float start_ = 0, end_ = 0, rest_ = 0;
};

/// A move along the points of a path: a Catmull-Rom curve through them, at an even speed.
class PathTween : public Tween {
 public:
  PathTween(Object& o, const MoveArgs& a, std::vector<vec3> worldPoints)
      : Tween(o, Kind::Move, Method::To, timingOf(a), a.onComplete),
        args(a),
        worldPoints_(std::move(worldPoints)) {}

  void begin(Object& o) override {
    std::vector<vec3> points;
    // The object's place becomes the first point, read in the space the tween writes in, so the
    // way in takes its share of the curve and of the time.
    if (args.moveToPath && !worldPoints_.empty()) points.push_back(read(o, Channel::Position, args.local));
    // In the parent's space the path rides along with a parent that moves.
    const Object* parent = o.parent();
    const Pose toSpace = args.local && parent ? parent->world().inverse() : Pose{};
    for (vec3 p : worldPoints_) {
      // A point twice over would make the curve double back on itself.
      const vec3 q = toSpace.apply(p);
      // Only neighbours are compared, so a path may still come back to an earlier point. An object
      // already standing on the first path point does not double it.
      if (points.empty() || glm::length(q - points.back()) > kSamePoint) points.push_back(q);
    }
    measure(points);
  }

  void apply(Object& o, float t, Move move) override {
    // Without points the object stays put, yet the tween runs its time and calls onComplete.
    if (samples_.empty()) return;
    // Curves such as OutBack overshoot, but the path has nothing beyond its ends; the object waits
    // at the end instead.
    const float u = std::clamp(ease(timing.ease, t), 0.0f, 1.0f);
    // Without the way in, the first frame puts the object on the path's start.
    if (!placed_ && !args.moveToPath) move = Move::Jump;
    placed_ = true;
    write(o, Channel::Position, args.local, at(u), move);
    if (!args.orientToPath) return;
    constexpr float kLookAhead = 0.01f;  // of the path
    // The direction runs between the points 1% of the path behind and ahead; at either end of the
    // path, one of them is the end itself.
    vec3 along = at(std::min(u + kLookAhead, 1.0f)) - at(std::max(u - kLookAhead, 0.0f));
    // at() gives points in the parent's space here, while setRotation() below takes a world
    // rotation.
    if (args.local && o.parent()) along = o.parent()->world().rotation * along;
    // A path of one point has no direction, and the object keeps its rotation.
    if (glm::length(along) > 1e-6f) o.setRotation(lookRotation(along), move);
  }

  bool sameRequest(const Tween& other) const override { return sameArgs<PathTween>(other, args); }

  MoveArgs args;

 private:
  static constexpr int kSamplesPerSpan = 16;
  static constexpr float kSamePoint = 1e-4f;  // units

  // Runs from b at t 0 to c at t 1; a and d only shape the bend, the slope at b being half of c -
  // a.
  static vec3 catmullRom(vec3 a, vec3 b, vec3 c, vec3 d, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * (2.0f * b + (c - a) * t + (2.0f * a - 5.0f * b + 4.0f * c - d) * t2 +
                   (3.0f * b - a - 3.0f * c + d) * t3);
  }

  // Samples the curve and the length along it, so that equal shares of time cover equal lengths.
  void measure(const std::vector<vec3>& points) {
    if (points.empty()) return;
    if (points.size() == 1) {
      samples_ = {points[0]};
      lengths_ = {0};
      return;
    }
    std::vector<vec3> c;  // the ends doubled, so the curve starts and ends at them
    c.push_back(points.front());
    c.insert(c.end(), points.begin(), points.end());
    c.push_back(points.back());
    samples_ = {points.front()};
    lengths_ = {0};
    // Three points make five entries in c and so two spans, giving 1 + 2 * 16 = 33 samples.
    // lengths_ grows in step with samples_, as at() uses one index for both.
    for (size_t span = 0; span + 3 < c.size(); ++span) {
      for (int k = 1; k <= kSamplesPerSpan; ++k) {
        const float t = static_cast<float>(k) / kSamplesPerSpan;
        const vec3 p = catmullRom(c[span], c[span + 1], c[span + 2], c[span + 3], t);
        lengths_.push_back(lengths_.back() + glm::length(p - samples_.back()));
        samples_.push_back(p);
      }
    }
  }

  // Needs at least one sample. With lengths 0, 1 and 3 and u 0.5, s is 1.5: the search finds index
  // 2, f is 0.25, and the result lies a quarter of the way from sample 1 to sample 2.
  vec3 at(float u) const {
    const float total = lengths_.back();
    if (total <= 0) return samples_.back();
    const float s = u * total;
    const auto hi = std::lower_bound(lengths_.begin(), lengths_.end(), s);
    // Past this return the index is at least 1, which the i - 1 below relies on.
    if (hi == lengths_.begin()) return samples_.front();
    if (hi == lengths_.end()) return samples_.back();
    const size_t i = static_cast<size_t>(hi - lengths_.begin());
    const float span = lengths_[i] - lengths_[i - 1];
    const float f = span > 0 ? (s - lengths_[i - 1]) / span : 0;
    return samples_[i - 1] + (samples_[i] - samples_[i - 1]) * f;
  }

  std::vector<vec3> worldPoints_;
  bool placed_ = false;
  std::vector<vec3> samples_;
  std::vector<float> lengths_;
};

// Tweens::request() may drop the new tween, begin it or, with a time of 0, finish it before this
// returns.
template <class T, class... P>
void request(Object& object, P&&... params) {
  object.engine().tweens().request(std::make_unique<T>(object, std::forward<P>(params)...));
}

void move(Object& o, Method method, const MoveArgs& a) {
  request<VectorTween<MoveArgs>>(o, Kind::Move, method, a, targetOf(a.position, a), Channel::Position,
                                 a.local);
}
void scale(Object& o, Method method, const ScaleArgs& a) {
  request<VectorTween<ScaleArgs>>(o, Kind::Scale, method, a, targetOf(a.scale, a), Channel::Scale, true);
}
void rotate(Object& o, Method method, const RotateArgs& a) {
  request<VectorTween<RotateArgs>>(o, Kind::Rotate, method, a, targetOf(a.rotation, a), Channel::Rotation,
                                   a.local);
}

// Red, green and blue stay not given, so each component keeps its own colour.
Target<4> alphaTarget(float alpha) {
  Target<4> t;
  t.value.a = alpha;
  t.given.a = true;
  return t;
}

Target<4> colourTarget(const ColourArgs& a) {
  Target<4> t;
  if (a.colour) {
    t.value = *a.colour;
    t.given = glm::bvec4(true);
  }
  const std::optional<float>* channels[] = {&a.r, &a.g, &a.b, &a.a};
  for (int i = 0; i < 4; ++i) {
    if (*channels[i]) {
      t.value[i] = **channels[i];
      t.given[i] = true;
    }
  }
  return t;
}

}  // namespace

void moveTo(Object& o, const MoveArgs& a) {
  if (a.path.empty()) return move(o, Method::To, a);
  std::vector<vec3> points;
  // The points are taken at the request: a path that changes or is removed later does not alter a
  // tween that waits or runs.
  if (const TweenPath* path = o.engine().tweens().findPath(a.path)) {
    points = path->worldPoints();
  } else {
    spdlog::warn("no tween path named {} for {}", a.path, o.name());
  }
  // Sent even without points, so it still replaces a running move.
  request<PathTween>(o, a, std::move(points));
}
void moveFrom(Object& o, const MoveArgs& a) { move(o, Method::From, a); }
void moveBy(Object& o, const MoveArgs& a) { move(o, Method::By, a); }
void moveAdd(Object& o, const MoveArgs& a) { move(o, Method::Add, a); }
void scaleTo(Object& o, const ScaleArgs& a) { scale(o, Method::To, a); }
void scaleFrom(Object& o, const ScaleArgs& a) { scale(o, Method::From, a); }
void scaleBy(Object& o, const ScaleArgs& a) { scale(o, Method::By, a); }
void scaleAdd(Object& o, const ScaleArgs& a) { scale(o, Method::Add, a); }
void rotateTo(Object& o, const RotateArgs& a) { rotate(o, Method::To, a); }
void rotateFrom(Object& o, const RotateArgs& a) { rotate(o, Method::From, a); }
void rotateBy(Object& o, const RotateArgs& a) { rotate(o, Method::By, a); }
void rotateAdd(Object& o, const RotateArgs& a) { rotate(o, Method::Add, a); }

// Each jolt has a kind of its own, so a punch and a shake of one object run side by side.
void punchPosition(Object& o, const JoltArgs& a) {
  request<JoltTween>(o, Kind::PunchPosition, a, Channel::Position, false);
}
void punchRotation(Object& o, const JoltArgs& a) {
  request<JoltTween>(o, Kind::PunchRotation, a, Channel::Rotation, false);
}
void punchScale(Object& o, const JoltArgs& a) {
  request<JoltTween>(o, Kind::PunchScale, a, Channel::Scale, false);
}
void shakePosition(Object& o, const JoltArgs& a) {
  request<JoltTween>(o, Kind::ShakePosition, a, Channel::Position, true);
}
void shakeRotation(Object& o, const JoltArgs& a) {
  request<JoltTween>(o, Kind::ShakeRotation, a, Channel::Rotation, true);
}
void shakeScale(Object& o, const JoltArgs& a) {
  request<JoltTween>(o, Kind::ShakeScale, a, Channel::Scale, true);
}

// Fades and colour tweens share Kind::Colour, so a fade ends a running colour tween on the same
// object even if that one leaves alpha alone.
void fadeTo(Object& o, const FadeArgs& a) {
  request<TintTween<FadeArgs>>(o, Method::To, a, alphaTarget(a.alpha));
}
void fadeFrom(Object& o, const FadeArgs& a) {
  request<TintTween<FadeArgs>>(o, Method::From, a, alphaTarget(a.alpha));
}
void colourTo(Object& o, const ColourArgs& a) {
  request<TintTween<ColourArgs>>(o, Method::To, a, colourTarget(a));
}
void colourFrom(Object& o, const ColourArgs& a) {
  request<TintTween<ColourArgs>>(o, Method::From, a, colourTarget(a));
}

void value(Object& o, const ValueArgs& a) { request<ValueTween>(o, a); }

void property(Object& o, const PropertyArgs& a) {
  // PropertyArgs has no loop, so the default Loop::None stands.
  const Timing timing{.time = a.time, .delay = a.delay, .ease = a.ease, .ignoreTimeScale = a.ignoreTimeScale};
  request<PropertyTween>(o, Kind::Property, Method::To, timing, a.onComplete, a.get, a.set, a.to,
                         std::nullopt);
}

void volume(Object& o, std::function<float()> get, std::function<void(float)> set, const VolumeArgs& a,
            bool from) {
  // a.volume is the goal, or the from value of a from-tween; `a` goes along whole for
  // sameRequest().
  request<PropertyTween>(o, Kind::Volume, from ? Method::From : Method::To, timingOf(a), a.onComplete,
                         std::move(get), std::move(set), a.volume, a);
}

void stop(Object& o) { o.engine().tweens().stop(o, std::nullopt); }
void stop(Object& o, Kind kind) { o.engine().tweens().stop(o, kind); }
int count(const Object& o) { return o.engine().tweens().count(o, std::nullopt); }
int count(const Object& o, Kind kind) { return o.engine().tweens().count(o, kind); }

// onAxis() switches on this index and takes an empty result as no axis.
std::optional<int> axisNamed(std::string_view axis) {
  constexpr std::string_view kAxes[] = {"x", "y", "z"};
  for (int i = 0; i < 3; ++i)
    if (sameName(axis, kAxes[i])) return i;
  return std::nullopt;
}

}  // namespace eng::tween
