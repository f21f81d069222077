// The arguments of tween requests: named fields with the defaults that scenes rely on.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/maths/pose.h"
#include "engine/tween/callback.h"
#include "engine/tween/ease.h"

namespace eng {

/// What a tween does at its end: stop, start again from its start, or run back and forth. Each
/// end of a cycle calls the tween's onComplete.
enum class Loop { None, Repeat, PingPong };
/// A loop by the name that scenes write ("none", "loop", "pingPong"), in any case.
std::optional<Loop> loopNamed(std::string_view name);

namespace tween {

/// A vector that a request may leave out, written as `.position = {1, 2, 0}` or from a vector.
template <class V>
struct Maybe : std::optional<V> {
  using std::optional<V>::optional;
  template <class... C>
  requires(sizeof...(C) == V::length() && sizeof...(C) > 1) Maybe(C... components)
      : std::optional<V>(V(static_cast<float>(components)...)) {}

  bool operator==(const Maybe& other) const {
    const std::optional<V>& mine = *this;
    const std::optional<V>& theirs = other;
    return mine == theirs;
  }
};

/// The families of tweens. A request replaces the running tween of its family on the same object
/// when their arguments differ, and is dropped when they are the same as those of one that waits
/// or runs, so a page may repeat a request every frame. A delayed tween replaces, and reads its
/// start value, only when its delay ends; a from-tween puts its object at the from value at once
/// (and so replaces at once). Value and property tweens never replace or drop one another.
enum class Kind {
  Move,
  Scale,
  Rotate,
  PunchPosition,
  PunchRotation,
  PunchScale,
  ShakePosition,
  ShakeRotation,
  ShakeScale,
  Colour,
  Volume,
  Value,
  Property,
};

/// Times are seconds of game time (real time with ignoreTimeScale); a tween without a time lasts
/// 1 s, one without a delay starts at once, one without an ease eases out exponentially. A tween
/// of time 0 ends at once. `local` works in the parent's space, otherwise in the world's; moveBy
/// and moveAdd move along the axes of that space.
struct MoveArgs {
  Maybe<vec3> position;
  std::optional<float> x, y, z;  // single axes; an axis not given keeps its value
  /// moveTo only: a path registered by a TweenPath, by name in any case, whose points the object
  /// follows; a name that no path bears gives no motion.
  std::string path;
  float time = 1;
  float delay = 0;
  Ease ease = Ease::OutExpo;
  Loop loop = Loop::None;
  bool local = false;
  bool ignoreTimeScale = false;
  bool moveToPath = true;     // a path starts from where the object stands
  bool orientToPath = false;  // the object's +z turns along the path
  Callback<> onComplete;
  bool operator==(const MoveArgs&) const = default;
};

/// Scales are local. scaleBy multiplies, scaleAdd adds.
struct ScaleArgs {
  Maybe<vec3> scale;
  std::optional<float> x, y, z;
  float time = 1;
  float delay = 0;
  Ease ease = Ease::OutExpo;
  Loop loop = Loop::None;
  bool ignoreTimeScale = false;
  Callback<> onComplete;
  bool operator==(const ScaleArgs&) const = default;
};

/// Euler angles in degrees (z, then x, then y); rotateTo and rotateFrom take the shorter way round
/// on each axis. rotateBy counts whole turns (1 = 360 degrees), rotateAdd degrees.
struct RotateArgs {
  Maybe<vec3> rotation;
  std::optional<float> x, y, z;
  float time = 1;
  float delay = 0;
  Ease ease = Ease::OutExpo;
  Loop loop = Loop::None;
  bool local = false;
  bool ignoreTimeScale = false;
  Callback<> onComplete;
  bool operator==(const RotateArgs&) const = default;
};

/// A punch kicks by `amount` and rings back to rest; a shake jitters by up to `amount`, dying away.
/// Both end where they began. Rotation amounts are degrees.
struct JoltArgs {
  Maybe<vec3> amount;
  std::optional<float> x, y, z;
  float time = 1;
  float delay = 0;
  Loop loop = Loop::None;
  bool local = false;
  bool ignoreTimeScale = false;
  Callback<> onComplete;
  bool operator==(const JoltArgs&) const = default;
};

/// The alpha of every Tinted component of the object, and of its descendants with `children`.
struct FadeArgs {
  float alpha = 0;
  float time = 1;
  float delay = 0;
  Ease ease = Ease::OutExpo;
  Loop loop = Loop::None;
  bool children = true;
  bool ignoreTimeScale = false;
  Callback<> onComplete;
  bool operator==(const FadeArgs&) const = default;
};

/// Colours are RGBA 0..1; a channel not given keeps its value.
struct ColourArgs {
  Maybe<vec4> colour;
  std::optional<float> r, g, b, a;
  float time = 1;
  float delay = 0;
  Ease ease = Ease::OutExpo;
  Loop loop = Loop::None;
  bool children = true;
  bool ignoreTimeScale = false;
  Callback<> onComplete;
  bool operator==(const ColourArgs&) const = default;
};

/// A number from `from` to `to`, handed to onUpdate every frame (the score counters).
struct ValueArgs {
  float from = 0;
  float to = 0;
  float time = 1;
  float delay = 0;
  Ease ease = Ease::OutExpo;
  Loop loop = Loop::None;
  bool ignoreTimeScale = false;
  Callback<float> onUpdate;
  Callback<> onComplete;
};

/// An audio source's volume, 0..1.
struct VolumeArgs {
  float volume = 1;
  float time = 1;
  float delay = 0;
  Ease ease = Ease::OutExpo;
  Loop loop = Loop::None;
  bool ignoreTimeScale = false;
  Callback<> onComplete;
  bool operator==(const VolumeArgs&) const = default;
};

/// Any number that `get` reads and `set` writes, from its value when the delay ends to `to`. This
/// is the toast panel's tweener: its tweens never replace or drop one another, so a second toast
/// leaves the first one's slide-out in place. `get` and `set` are called only while the object
/// lives.
struct PropertyArgs {
  std::function<float()> get;
  std::function<void(float)> set;
  float to = 0;
  float time = 1;
  float delay = 0;
  Ease ease = Ease::OutExpo;
  bool ignoreTimeScale = false;
  Callback<> onComplete;
};

}  // namespace tween
}  // namespace eng
