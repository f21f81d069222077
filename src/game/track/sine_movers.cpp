// The sine family's poses: every frame a pose from the game clock by one formula.
#include "game/track/sine_movers.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/track/relay_triggers.h"

float swingShare(float speed, float factor) {
  const double phase = eng::time().time() * speed;
  const float t = (static_cast<float>(std::sin(phase)) * factor + 1) * 0.5f;
  return std::clamp(t, 0.0f, 1.0f);
}

namespace {

/// A turn about `axis`; an axis of no length gives no turn rather than a rotation of NaNs.
eng::quat turnAbout(eng::vec3 axis, float degrees) {
  const float length = glm::length(axis);
  if (length == 0) return eng::quat(1, 0, 0, 0);
  return glm::angleAxis(glm::radians(degrees), axis / length);
}

eng::quat nlerp(eng::quat a, eng::quat b, float t) {
  if (glm::dot(a, b) < 0) b = -b;
  return glm::normalize(a * (1 - t) + b * t);
}

}  // namespace

void ClockSwing::comeBack(double /*away*/) {
  wake(eng::Hook::Frame);
  if (isActiveAndEnabled()) onFrame();
}

void Pend::onStart() {
  qStart = turnAbout(Angles, angle);
  qEnd = turnAbout(Angles, -angle);
}

void Pend::onFrame() {
  if (pendTrigger && !pendulumTrigger::canMovePend) return;
  object().setRotation(nlerp(qStart, qEnd, swingShare(speed, factor)));
}

void pingPongMove::onStart() {
  const eng::vec3 origin = object().position();
  qStart = origin + startPos;
  qEnd = origin + endPos;
}

void pingPongMove::onFrame() {
  if (isTriggerControled) return;
  object().setPosition(qStart + (qEnd - qStart) * swingShare(speed, factor));
}

void pingpongrot::onStart() {
  const eng::vec3 origin = eng::eulerAngles(object().rotation());
  qStart = origin + startPos;
  qEnd = origin + endPos;
}

void pingpongrot::onFrame() {
  if (isTriggerControled) return;
  object().setRotation(eng::euler(qStart + (qEnd - qStart) * swingShare(speed, factor)));
}
