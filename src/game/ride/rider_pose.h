// CharController: the rider's pose driver. Each pose sets the animation controller's "CharPoseNo"
// and leans on the hips of the campaign bike in play.
#pragma once

#include "engine/anim/animator.h"
#include "engine/scene/behaviour.h"

class CharController : public eng::Behaviour {
 public:
  enum Pose { Reset = -1, Normal = 0, Forward = 1, Back = 2, Ride = 3 };

  /// The pose driver in play; the last one to start wins.
  static inline eng::Ref<CharController> obj;
  eng::Ref<eng::Animator> anim;
  int currentPose = Reset;

  void ResetAnim();
  void LeanNormal();
  void LeanForward();
  void LeanBackWard();
  void RidePose();

 protected:
  void onStart() override;

 private:
  void set(Pose pose);
};
