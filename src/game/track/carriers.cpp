// Moving along waypoints, turning, and the lift's return.
#include "game/track/carriers.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/frame/engine.h"
#include "engine/physics3d/physics3d.h"
#include "game/names/object_names.h"

namespace {

bool isPlayer(const eng::Contact3D& contact) {
  return contact.other && contact.other->tag == names::kTagPlayer;
}

/// A rider that leaves a carrier stands on his own again.
void letGo(const eng::Contact3D& contact) {
  if (isPlayer(contact)) contact.other->setParent(nullptr);
}

}  // namespace

void Loopmove::onFrame() {
  if (waypoints.empty()) return;
  const auto waypointAt = [this](int i) {
    const eng::Object* w = waypoints[static_cast<size_t>(i)].get();
    return w ? w->position() : object().position();
  };
  // The reach test comes first; the step of the same frame already heads for the next one.
  if (glm::distance(object().position(), waypointAt(targetwaypoint)) <= waypointRadius) {
    if (++targetwaypoint >= static_cast<int>(waypoints.size())) {
      targetwaypoint = 0;
      if (!loop) setEnabled(false);
    }
  }
  const eng::vec3 from = object().position();
  const eng::vec3 to = waypointAt(targetwaypoint);
  const float step = speed * eng::engine().time().deltaTime();
  const float left = glm::distance(from, to);
  object().setPosition(left <= step ? to : from + (to - from) * (step / left));
}

void Loopmove::onContactStay3D(const eng::Contact3D& contact) {
  if (isPlayer(contact)) contact.other->setParent(object().parent());
}

void Loopmove::onContactExit3D(const eng::Contact3D& contact) { letGo(contact); }

void gearrotate::onFrame() {
  // A turn a frame, but only while the game clock runs: a paused game holds its gears.
  if (eng::engine().time().timeScale() == 0) return;
  const float turn = glm::radians(speed);
  eng::quat r = object().local().rotation;
  if (dirZ) r = r * glm::angleAxis(turn, eng::vec3(0, 0, 1));
  if (dirY) r = r * glm::angleAxis(turn, eng::vec3(0, 1, 0));
  if (dirX) r = r * glm::angleAxis(turn, eng::vec3(1, 0, 0));
  object().setLocalRotation(r);
}

void gearrotate::onContactExit3D(const eng::Contact3D& contact) { letGo(contact); }

void Disablelift::onStart() {
  if (const eng::Object* lift = object().parent()) startpos = lift->position();
}

void Disablelift::onContactExit3D(const eng::Contact3D& contact) {
  // Each leaving has its own return; none cancels another.
  if (contact.other && contact.other->layer() == layers::kMotorcycle) run(returnLater());
}

eng::Routine Disablelift::returnLater() {
  co_await eng::wait(kReturnDelay);
  if (eng::Object* lift = object().parent()) lift->setPosition(startpos, eng::Move::Jump);
}
