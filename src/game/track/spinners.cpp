// The spinners' and sliders' steps.
//
// The per-frame pieces count logic frames of game time, not frames shown: at time scale 1 they
// move their whole amount each frame, while the game is paused they stand, and in the slowed clock
// after a crash they slow with everything else.
#include "game/track/spinners.h"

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

void objectRotation::onFrame() {
  const float frames = framesOfGameTime();
  if (frames == 0) return;
  turnOwn(object(), eng::euler(eng::vec3(X_axsis, Y_axsis, Z_axsis) * frames));
}

void Rotate::onFrame() {
  static constexpr eng::vec3 kDirections[] = {{1, 0, 0},  {0, 1, 0},  {0, 0, 1},
                                              {0, 0, -1}, {0, -1, 0}, {-1, 0, 0}};
  const float degrees = speed * eng::time().deltaTime();
  if (degrees == 0 || _myAxis < x || _myAxis > l) return;
  turnOwn(object(), glm::angleAxis(glm::radians(degrees), kDirections[_myAxis]));
}

void RotateTyre::onFrame() {
  const float frames = framesOfGameTime();
  const float turn = forward ? kTyreTurn : backward ? -kTyreTurn : 0;
  if (turn == 0 || frames == 0) return;
  turnOwn(object(), glm::angleAxis(glm::radians(turn * frames), eng::vec3(0, 0, 1)));
}

void MovingTrain::onFrame() {
  const float frames = framesOfGameTime();
  if (frames == 0) return;
  // Along the object's own axes, whatever its scale.
  object().setPosition(object().position() + object().rotation() * (val * frames));
}
