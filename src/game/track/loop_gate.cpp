// Switching a loop's halves as the front wheel passes.
#include "game/track/loop_gate.h"

#include "engine/scene/object.h"
#include "game/names/object_names.h"

void LoopGate::onTriggerEnter2D(const eng::Contact2D& contact) {
  if (!contact.other || contact.other->name() != names::kFrontWheel) return;
  if (entryHalf) entryHalf->setEnabled(!atTop);
  if (exitHalf) exitHalf->setEnabled(atTop);
}
