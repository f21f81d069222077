// Help: the hints over the ride controls at the first level of a run: throttle, brake, lean back
// and lean forward fade in and out one after another, and the hints go after 8 s.
#pragma once

#include "engine/maths/pose.h"
#include "engine/scene/behaviour.h"

class Help : public eng::Behaviour {
 public:
  static inline eng::Ref<Help> obj;
  /// The hints have been started in this run of the program.
  static inline bool helpshown = false;

  eng::Ref<eng::Object> leftlean, rightlean, forwardbtn, backwardbtn;
  eng::vec4 clr{0};

  /// Makes the four hints transparent.
  void DeActivate();
  void ShowIngameHelp();
  void FullDeactivate();
  void Activate();

 protected:
  void onStart() override;
};
