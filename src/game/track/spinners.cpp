// The spinners' and sliders' steps.
//
// The per-frame pieces count logic frames of game time, not frames shown: at time scale 1 they
// move their whole amount each frame, while the game is paused they stand, and in the slowed clock
// after a crash they slow with everything else.
#include "game/track/spinners.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"

namespace {

constexpr float kTyreTurn = 1;  // degrees per frame

/// The share of one logic frame that this frame's game time makes.
float framesOfGameTime() { return eng::time().deltaTime() / eng::Time::kFrame; }

// Normalised, or a turn added every frame for a whole level drifts off unit length and the
// object's rotation starts to scale it.
void turnOwn(eng::Object& o, eng::quat turn) {
  o.setLocalRotation(glm::normalize(o.local().rotation * turn));
}

}  // namespace

void Spinner::comeBack(double away) {
  if (isActiveAndEnabled()) turnOwn(object(), missed(away));
  wake(eng::Hook::Frame);
}

void objectRotation::onFrame() {
  const float frames = framesOfGameTime();
  if (frames == 0) return;
  turnOwn(object(), eng::euler(eng::vec3(X_axsis, Y_axsis, Z_axsis) * frames));
}

eng::quat objectRotation::missed(double away) const {
  // A frame's turn made as many times over: about the same axis, by so many times the angle.
  const eng::quat step = eng::euler(eng::vec3(X_axsis, Y_axsis, Z_axsis));
  const float angle = glm::angle(step);
  if (angle == 0) return {1, 0, 0, 0};
  const double frames = away / eng::Time::kFrame;
  return glm::angleAxis(static_cast<float>(std::fmod(angle * frames, eng::kTwoPi)), glm::axis(step));
}

namespace {
constexpr eng::vec3 kDirections[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, -1}, {0, -1, 0}, {-1, 0, 0}};
}  // namespace

void Rotate::onFrame() {
  const float degrees = speed * eng::time().deltaTime();
  if (degrees == 0 || _myAxis < x || _myAxis > l) return;
  turnOwn(object(), glm::angleAxis(glm::radians(degrees), kDirections[_myAxis]));
}

eng::quat Rotate::missed(double away) const {
  if (_myAxis < x || _myAxis > l) return {1, 0, 0, 0};
  const auto degrees = static_cast<float>(std::fmod(speed * away, 360.0));
  return glm::angleAxis(glm::radians(degrees), kDirections[_myAxis]);
}

namespace {
float tyreTurn(const RotateTyre& t) { return t.forward ? kTyreTurn : t.backward ? -kTyreTurn : 0; }
}  // namespace

void RotateTyre::onFrame() {
  const float frames = framesOfGameTime();
  const float turn = tyreTurn(*this);
  if (turn == 0 || frames == 0) return;
  turnOwn(object(), glm::angleAxis(glm::radians(turn * frames), eng::vec3(0, 0, 1)));
}

eng::quat RotateTyre::missed(double away) const {
  const auto degrees = static_cast<float>(std::fmod(tyreTurn(*this) * away / eng::Time::kFrame, 360.0));
  return glm::angleAxis(glm::radians(degrees), eng::vec3(0, 0, 1));
}

void MovingTrain::onFrame() {
  const float frames = framesOfGameTime();
  if (frames == 0) return;
  // Along the object's own axes, whatever its scale.
  object().setPosition(object().position() + object().rotation() * (val * frames));
}
