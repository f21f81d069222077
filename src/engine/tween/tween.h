// Tweens: moves, turns, scales, punches, shakes, fades, colours, volumes and values over game time.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/tween/tween_args.h"

namespace eng {

class Object;
class TweenPath;

namespace tween {

class Tween;

void moveTo(Object& object, const MoveArgs& args);
void moveFrom(Object& object, const MoveArgs& args);
void moveBy(Object& object, const MoveArgs& args);
void moveAdd(Object& object, const MoveArgs& args);
void scaleTo(Object& object, const ScaleArgs& args);
void scaleFrom(Object& object, const ScaleArgs& args);
void scaleBy(Object& object, const ScaleArgs& args);
void scaleAdd(Object& object, const ScaleArgs& args);
void rotateTo(Object& object, const RotateArgs& args);
void rotateFrom(Object& object, const RotateArgs& args);
void rotateBy(Object& object, const RotateArgs& args);
void rotateAdd(Object& object, const RotateArgs& args);
void punchPosition(Object& object, const JoltArgs& args);
void punchRotation(Object& object, const JoltArgs& args);
void punchScale(Object& object, const JoltArgs& args);
void shakePosition(Object& object, const JoltArgs& args);
void shakeRotation(Object& object, const JoltArgs& args);
void shakeScale(Object& object, const JoltArgs& args);
void fadeTo(Object& object, const FadeArgs& args);
void fadeFrom(Object& object, const FadeArgs& args);
void colourTo(Object& object, const ColourArgs& args);
void colourFrom(Object& object, const ColourArgs& args);
void value(Object& object, const ValueArgs& args);
void property(Object& object, const PropertyArgs& args);

/// Tweens the `volume` (0..1) of an audio source, or of any component with a float `volume`.
template <class Source>
void volumeTo(Source& source, const VolumeArgs& args);
/// Sets the volume to args.volume at once and tweens it back to what the source had.
template <class Source>
void volumeFrom(Source& source, const VolumeArgs& args);

/// Stops the object's tweens, or those of one kind; a from-tween first puts its object at its end
/// value.
void stop(Object& object);
void stop(Object& object, Kind kind);
/// The object's tweens that wait or run, of one kind or of all.
int count(const Object& object);
int count(const Object& object, Kind kind);

/// The request with the axis that a setting names ("x", "Y", "z", in any case) set to `value`; any
/// other name sets no axis, and the tween has nothing to move.
template <class Args>
Args onAxis(Args args, std::string_view axis, float value);

}  // namespace tween

/// The engine's tweens: it advances them once a frame, after delayed calls and routines, and stops
/// those of an object that is deactivated or destroyed. Tweens on an inactive object wait.
class Tweens {
 public:
  Tweens();
  ~Tweens();
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  /// Advances every tween; `dt` is the frame's game time, `realDt` its unscaled time.
  void update(float dt, float realDt);
  /// Stops the tweens on an object that is deactivated or destroyed.
  void stopOn(Object& object);

  // Used by the requests in tween::.
  void request(std::unique_ptr<tween::Tween> tween);
  void stop(Object& object, std::optional<tween::Kind> kind);
  int count(const Object& object, std::optional<tween::Kind> kind) const;

  // Paths, registered by their TweenPath while it is enabled.
  void addPath(TweenPath& path);
  void removePath(TweenPath& path);
  const TweenPath* findPath(std::string_view name) const;

 private:
  bool dropped(const tween::Tween& tween) const;
  void begin(tween::Tween& tween);
  void replaceRunning(const tween::Tween& by);
  void advance(tween::Tween& tween, double dt);
  void finish(tween::Tween& tween);
  void end(tween::Tween& tween);

  std::vector<std::unique_ptr<tween::Tween>> tweens_;
  std::vector<Ref<TweenPath>> paths_;
};

namespace tween {

/// A volume tween on the number behind `get` and `set`; volumeTo and volumeFrom bind a source.
void volume(Object& object, std::function<float()> get, std::function<void(float)> set,
            const VolumeArgs& args, bool from);

template <class Source>
void volumeOf(Source& source, const VolumeArgs& args, bool from) {
  Ref<Source> ref(source);
  const auto get = [ref] { return ref ? ref->volume : 0.0f; };
  const auto set = [ref](float v) {
    if (ref) ref->volume = v;
  };
  volume(source.object(), get, set, args, from);
}

template <class Source>
void volumeTo(Source& source, const VolumeArgs& args) {
  volumeOf(source, args, false);
}

template <class Source>
void volumeFrom(Source& source, const VolumeArgs& args) {
  volumeOf(source, args, true);
}

/// 0, 1 or 2 for an axis named "x", "y" or "z" in any case.
std::optional<int> axisNamed(std::string_view axis);

template <class Args>
Args onAxis(Args args, std::string_view axis, float value) {
  switch (axisNamed(axis).value_or(-1)) {
    case 0:
      args.x = value;
      break;
    case 1:
      args.y = value;
      break;
    case 2:
      args.z = value;
      break;
    default:
      break;
  }
  return args;
}

}  // namespace tween
}  // namespace eng
