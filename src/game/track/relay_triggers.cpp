// The relay triggers' rules.
#include "game/track/relay_triggers.h"

#include <spdlog/spdlog.h>

#include "engine/frame/engine.h"
#include "engine/input/input.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/mesh_renderer.h"
#include "game/names/object_names.h"
#include "game/track/carriers.h"

namespace {
void hideRenderer(eng::Object& o) {
  if (auto* r = o.get<eng::MeshRenderer>()) r->setEnabled(false);
}
}  // namespace

void Checktriggeraction::onStart() { hideRenderer(object()); }

void Checktriggeraction::fire() {
  // The wheel and the key share this latch. It is set before the message goes out, so a "Reset"
  // sent in answer to "Startnow" still leaves the relay armed.
  if (Isaction) return;
  Isaction = true;
  if (Refobj) Refobj->sendMessageUpwards("Startnow");
}

void Checktriggeraction::onTriggerEnter2D(const eng::Contact2D& contact) {
  if (contact.other && contact.other->name() == names::kFrontWheel) fire();
}

void Checktriggeraction::onFrame() {
  if (eng::engine().input().keyPressed(eng::Key::RightControl)) fire();
}

void Color_Obj_Trigger::onStart() {
  hideRenderer(object());
  // Kinematic holds the roller in place until something enters this trigger.
  if (isRoller && Refobj)
    if (auto* rb = Refobj->get<eng::Rigidbody2D>()) rb->setKinematic(true);
}

void Color_Obj_Trigger::onTriggerEnter2D(const eng::Contact2D& contact) {
  const bool frontWheel = contact.other && contact.other->name() == names::kFrontWheel;
  if (frontWheel && !isTriggered && !isRoller) {
    // Leaving before isTriggered is set keeps the trigger unspent while it has no piece. A piece
    // without a receiver does spend it.
    if (!Refobj) return;
    if (!Refobj->sendMessage("RotateObject"))
      spdlog::error("RotateObject has no receiver on {}", Refobj->name());
    isTriggered = true;
    return;
  }
  // Roller mode checks no name: whatever enters lets the roller go.
  if (!isRoller || !Refobj) return;
  if (auto* rb = Refobj->get<eng::Rigidbody2D>()) {
    rb->setKinematic(false);
    // The box goes off only once a body has been released, so a piece without one leaves the
    // trigger working.
    if (auto* box = object().get<eng::BoxCollider2D>()) box->setEnabled(false);
  }
}

void pendulumTrigger::onContactEnter3D(const eng::Contact3D& contact) {
  if (!contact.other) return;
  const std::string& name = contact.other->name();
  // The flag is static, so one touched gate frees each Pend whose pendTrigger is set.
  if (name == names::kFrontWheel3D || name == names::kRearWheel3D) canMovePend = true;
}

void enabellift::onContactEnter3D(const eng::Contact3D& contact) {
  if (isactivate || !contact.other || contact.other->layer() != layers::kMotorcycle) return;
  // Set before the lift is looked up, so the first touch counts even when the parent has no
  // Loopmove.
  isactivate = true;
  if (eng::Object* parent = object().parent())
    if (auto* lift = parent->get<Loopmove>()) lift->setEnabled(true);
}
