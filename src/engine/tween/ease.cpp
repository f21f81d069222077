// The ease curves, written for progress 0..1 so that every tween shares them.
#include "engine/tween/ease.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/maths/pose.h"
#include "engine/tween/names.h"

namespace eng {
namespace {

constexpr float kBackOvershoot = 1.70158f;  // the classic 10 % overshoot of Back
// Each half of InOutBack is drawn at half height, so it needs a stronger pull: this factor dips
// about 0.2 below the start, which halves to the same 10 %.
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
constexpr float kElasticPeriod = 0.3f;  // of the whole tween
// Measured in u, which runs from -1 to 1, so one swing takes 0.225 of the tween.
constexpr float kElasticInOutPeriod = kElasticPeriod * 1.5f;
constexpr float kElasticDecay = 2.0f;  // amplitude factor per tenth of the tween
// Halfway through, 1.3^-5 leaves about 27 % of the swing, where a decay of 2 leaves about 3 %.
constexpr float kFerothDecay = 1.3f;

using Curve = float (*)(float);

float outBounce(float t) {
  constexpr float k = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return k * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return k * t * t + 0.984375f;
}

// An elastic ease-out whose swing shrinks by `decay` every tenth of the tween; the phase puts a
// trough at t = 0 so that it starts from rest.
float outElastic(float t, float decay) {
  const float phase = kElasticPeriod / 4;
  // With decay 2, t = 0.1 gives 0.5 * sin(30°) + 1 = 1.25. Just before t = 1 the swing still
  // stands about 0.0005 above the end, or 0.036 with decay 1.3; ease() supplies the exact 1.
  return std::pow(decay, -10 * t) * std::sin((t - phase) * 2 * kPi / kElasticPeriod) + 1;
}

// The mirror image of outElastic at decay 2, equal to 1 - outElastic(1 - t, 2): the swing grows
// towards the end instead of dying away.
float inElastic(float t) {
  const float phase = kElasticPeriod / 4;
  const float u = t - 1;
  return -std::pow(kElasticDecay, 10 * u) * std::sin((u - phase) * 2 * kPi / kElasticPeriod);
}

float inOutElastic(float t) {
  const float phase = kElasticInOutPeriod / 4;
  const float u = 2 * t - 1;
  const float wave = std::sin((u - phase) * 2 * kPi / kElasticInOutPeriod);
  // At u = 0 the wave is -1, so both branches give 0.5 and the halves join without a jump.
  if (u < 0) return -0.5f * std::pow(kElasticDecay, 10 * u) * wave;
  return 0.5f * std::pow(kElasticDecay, -10 * u) * wave + 1;
}

// A spring: rushes past the end, swings back and settles as the swing dies away.
float spring(float t) {
  // Already about 1.05 at t = 0.5. The power needs 1 - t not to be negative, which ease() ensures
  // by answering t >= 1 itself.
  return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
}

// A punch: a kick well past the end that rings down onto it.
float punch(float t) { return 1 - std::pow(kElasticDecay, -10 * t) * std::cos(t * 2 * kPi / kElasticPeriod); }

float inBounce(float t) { return 1 - outBounce(1 - t); }

// Each half plays a whole bounce at half height: t = 0.75 gives outBounce(0.5) / 2 + 0.5, about
// 0.883.
float inOutBounce(float t) { return t < 0.5f ? inBounce(2 * t) / 2 : outBounce(2 * t - 1) / 2 + 0.5f; }

// The curve is a plain function pointer, so a lambda in the table may capture nothing. The enum
// value is kept beside it for the order check below.
struct Row {
  Ease ease;
  std::string_view name;
  Curve curve;
};

// In the order of the enum, so that a curve is found by its index.
constexpr std::array kCurves = {
    Row{Ease::Linear, "linear", [](float t) { return t; }},
    Row{Ease::Spring, "spring", spring},
    Row{Ease::Punch, "punch", punch},
    Row{Ease::InQuad, "easeInQuad", [](float t) { return t * t; }},
    Row{Ease::OutQuad, "easeOutQuad", [](float t) { return t * (2 - t); }},
    Row{Ease::InOutQuad, "easeInOutQuad",
        [](float t) { return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }},
    Row{Ease::InCubic, "easeInCubic", [](float t) { return t * t * t; }},
    Row{Ease::OutCubic, "easeOutCubic", [](float t) { return 1 - std::pow(1 - t, 3.0f); }},
    Row{Ease::InOutCubic, "easeInOutCubic",
        [](float t) { return t < 0.5f ? 4 * t * t * t : 1 - 4 * std::pow(1 - t, 3.0f); }},
    Row{Ease::InQuart, "easeInQuart", [](float t) { return std::pow(t, 4.0f); }},
    Row{Ease::OutQuart, "easeOutQuart", [](float t) { return 1 - std::pow(1 - t, 4.0f); }},
    Row{Ease::InOutQuart, "easeInOutQuart",
        [](float t) { return t < 0.5f ? 8 * std::pow(t, 4.0f) : 1 - 8 * std::pow(1 - t, 4.0f); }},
    Row{Ease::InQuint, "easeInQuint", [](float t) { return std::pow(t, 5.0f); }},
    Row{Ease::OutQuint, "easeOutQuint", [](float t) { return 1 - std::pow(1 - t, 5.0f); }},
    Row{Ease::InOutQuint, "easeInOutQuint",
        [](float t) { return t < 0.5f ? 16 * std::pow(t, 5.0f) : 1 - 16 * std::pow(1 - t, 5.0f); }},
    Row{Ease::InSine, "easeInSine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    Row{Ease::OutSine, "easeOutSine", [](float t) { return std::sin(t * kPi / 2); }},
    Row{Ease::InOutSine, "easeInOutSine", [](float t) { return (1 - std::cos(kPi * t)) / 2; }},
    Row{Ease::InExpo, "easeInExpo", [](float t) { return std::pow(2.0f, 10 * (t - 1)); }},
    Row{Ease::OutExpo, "easeOutExpo", [](float t) { return 1 - std::pow(2.0f, -10 * t); }},
    Row{Ease::InOutExpo, "easeInOutExpo",
        [](float t) {
          return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : 1 - std::pow(2.0f, 10 - 20 * t) / 2;
        }},
    Row{Ease::InCirc, "easeInCirc", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    Row{Ease::OutCirc, "easeOutCirc", [](float t) { return std::sqrt(1 - (t - 1) * (t - 1)); }},
    Row{Ease::InOutCirc, "easeInOutCirc",
        [](float t) {
          // Both roots reach 0 at t = 0.5, where the halves meet at 0.5; beyond 0..1 they would be
          // taken of negative numbers.
          return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                          : (1 + std::sqrt(1 - (2 * t - 2) * (2 * t - 2))) / 2;
        }},
    Row{Ease::InBack, "easeInBack",
        [](float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }},
    Row{Ease::OutBack, "easeOutBack",
        [](float t) {
          // u runs from -1 to 0; the peak, about 1.1, comes near t = 0.58.
          const float u = t - 1;
          return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
        }},
    Row{Ease::InOutBack, "easeInOutBack",
        [](float t) {
          constexpr float s = kBackInOutOvershoot;
          const float u = 2 * t;
          if (u < 1) return u * u * ((s + 1) * u - s) / 2;
          // v runs from -1 to 0, and at v = -1 this half gives 0.5, just where the first one ends.
          const float v = u - 2;
          return (v * v * ((s + 1) * v + s) + 2) / 2;
        }},
    Row{Ease::InElastic, "easeInElastic", inElastic},
    Row{Ease::OutElastic, "easeOutElastic", [](float t) { return outElastic(t, kElasticDecay); }},
    Row{Ease::InOutElastic, "easeInOutElastic", inOutElastic},
    Row{Ease::InBounce, "easeInBounce", inBounce},
    Row{Ease::OutBounce, "easeOutBounce", outBounce},
    Row{Ease::InOutBounce, "easeInOutBounce", inOutBounce},
    Row{Ease::OutElasticFeroth, "easeOutElasticFeroth", [](float t) { return outElastic(t, kFerothDecay); }},
};

// Fails the build when a row stands out of place, since ease() and nameOf() index the table
// without looking at the row's enum value. An enum value past the last row is not noticed here, so
// a new curve needs its row added with it.
static_assert([] {
  for (std::size_t i = 0; i < kCurves.size(); ++i)
    if (static_cast<std::size_t>(kCurves[i].ease) != i) return false;
  return true;
}());

}  // namespace

// Progress is held to 0..1 but the result is not: the Back, elastic, spring and punch curves leave
// that range on the way.
float ease(Ease curve, float t) {
  // The ends are exact, whatever the curve's rounding (the elastic ones are not quite 1 at t = 1).
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return kCurves[static_cast<std::size_t>(curve)].curve(t);
}

// Goes through the table in order and takes the first row whose name sameName accepts; an unknown
// name gives nullopt, leaving the choice of a fallback to the caller.
std::optional<Ease> easeNamed(std::string_view name) {
  for (const Row& row : kCurves)
    if (sameName(row.name, name)) return row.ease;
  return std::nullopt;
}

// The view points at a string literal, so it stays valid for the whole run.
std::string_view nameOf(Ease curve) { return kCurves[static_cast<std::size_t>(curve)].name; }

}  // namespace eng
