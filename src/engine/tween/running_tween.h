// One tween as the engine keeps it: its request, its clock, and how it reads and writes its object.
#pragma once

#include "engine/scene/object.h"
#include "engine/tween/tween_args.h"

namespace eng::tween {

enum class Method { To, From, By, Add, Other };

/// The timing shared by every request.
struct Timing {
  float time = 1;   // s
  float delay = 0;  // s
  Ease ease = Ease::OutExpo;
  Loop loop = Loop::None;
  bool ignoreTimeScale = false;
};

/// A tween of one kind. The engine calls requested() when it is accepted, begin() when its delay
/// ends, apply() every frame after that, and settle() when a from-tween is cut short.
class Tween {
 public:
  Tween(Object& target, Kind kind, Method method, Timing timing, Callback<> onComplete)
      : object(target),
        key(&target),
        kind(kind),
        method(method),
        timing(timing),
        onComplete(std::move(onComplete)) {}
  virtual ~Tween() = default;

  /// At the request: a from-tween puts its object at the from value.
  virtual void requested(Object&) {}
  /// At the end of the delay: reads the start values.
  virtual void begin(Object&) {}
  /// Puts the object at progress `t` of the way (0..1, before easing).
  virtual void apply(Object& object, float t, Move move) = 0;
  /// A from-tween that is stopped, replaced or deactivated puts its object at its end value.
  virtual void settle(Object&) {}
  /// Whether `other` (of the same kind and method) was requested with the same arguments.
  virtual bool sameRequest(const Tween& other) const = 0;

  Ref<Object> object;
  /// For finding an object's tweens by address alone; only a live `object` makes it a match.
  const Object* key;
  Kind kind;

  bool on(const Object& o) const { return key == &o && object; }

  Method method;
  Timing timing;
  Callback<> onComplete;
  double elapsed = 0;  // s since the request, counted while the object is active
  int cycles = 0;      // loops completed
  bool begun = false;
  bool dead = false;
};

}  // namespace eng::tween
