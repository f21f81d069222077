// Ease curves: how a tween spends its time between its start and its end value.
#pragma once

#include <optional>
#include <string_view>

namespace eng {

/// The curves of the tweening library. Each maps progress 0..1 to the share of the way covered:
/// exactly 0 at the start and 1 at the end; Back, Elastic, Spring and Punch overshoot between.
enum class Ease {
  Linear,
  Spring,
  Punch,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
  /// The game's own elastic ease-out: it decays by 1.3 where OutElastic decays by 2, so it
  /// overshoots more and settles more slowly (the level-complete buttons, the menus' blinking).
  OutElasticFeroth,
};

/// The share of the way covered at progress `t` (limited to 0..1).
float ease(Ease curve, float t);
/// The way from `start` to `end` covered at `share`, exactly `end` at 1 whatever the rounding.
template <class T>
T between(T start, T end, float share) {
  return share == 1 ? end : start + (end - start) * share;
}
/// start + (end - start) * ease(curve, t).
inline float ease(Ease curve, float start, float end, float t) { return between(start, end, ease(curve, t)); }

/// A curve by the name that scenes and settings write ("linear", "easeOutBack",
/// "easeOutElasticFeroth"), in any case; empty for a name that is no curve.
std::optional<Ease> easeNamed(std::string_view name);
/// The name of a curve as easeNamed reads it.
std::string_view nameOf(Ease curve);

}  // namespace eng
