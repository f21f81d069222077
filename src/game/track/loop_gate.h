// LoopGate: a loop's riding surface crosses itself, so its entry half must give way to the exit.
// A gate volume switches that half's collider as the front wheel passes it.
#pragma once

#include "engine/physics2d/physics2d.h"
#include "engine/scene/behaviour.h"

class LoopGate : public eng::Behaviour {
 public:
  eng::Ref<eng::Collider2D> entryHalf;
  /// What the front wheel passing this volume does to the entry half: the top closes it behind the
  /// bike, the approach opens it again.
  bool opens = false;

 protected:
  void onTriggerEnter2D(const eng::Contact2D& contact) override;
};
