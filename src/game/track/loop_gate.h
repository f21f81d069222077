// LoopGate: a loop's riding surface crosses itself, so only the half that the bike is on may be
// solid. A gate volume switches the two halves as the front wheel passes it.
#pragma once

#include "engine/physics2d/physics2d.h"
#include "engine/scene/behaviour.h"

class LoopGate : public eng::Behaviour {
 public:
  eng::Ref<eng::Collider2D> entryHalf;  // from the bottom up the far side to the top
  eng::Ref<eng::Collider2D> exitHalf;   // from the top down the near side to the bottom
  /// The gate at the top hands the bike from the entry half to the exit half; the gate before
  /// the loop hands it back, for the next pass.
  bool atTop = false;

 protected:
  void onTriggerEnter2D(const eng::Contact2D& contact) override;
};
