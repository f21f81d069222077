// RagdollRider: the physics rider. While his hands and feet are held to the bike his bodies follow
// the animated rider, and the pose forces only sway his hips; at a crash he goes limp and tumbles.
#pragma once

#include <vector>

#include "engine/physics3d/physics3d.h"
#include "engine/scene/behaviour.h"

class RagdollRider : public eng::Behaviour {
 public:
  /// Each ragdoll body and the animated bone it follows while held.
  struct Limb {
    eng::Ref<eng::Object> body;
    eng::Ref<eng::Object> bone;
  };
  std::vector<Limb> limbs;
  /// The animated rider's hips, which the sway moves.
  eng::Ref<eng::Object> animatedHips;

  static constexpr float kSwayHz = 2.5f;
  static constexpr float kSwayDamping = 0.35f;  // share of critical damping
  static constexpr float kSwayMass = 16;        // kg the hip forces act on
  static constexpr float kSwayMax = 0.15f;      // units the hips may sway
  static constexpr float kReleaseSpin = 3;      // rad/s at most, about each axis

  bool held() const { return !released_; }
  /// A pose force: it sways the held rider. Once he is released the poses no longer push him:
  /// on a limp body of this mass they would lift him off the ground.
  void pushHips(eng::vec3 force);
  /// Lets go: every body turns dynamic with `velocity` and a little spin.
  void release(eng::vec3 velocity);

 protected:
  void onStart() override;
  void onPhysicsStep() override;
  void onFrame() override;
  void onAfterFrame() override;

 private:
  void follow();
  eng::vec3 push_{0};
  eng::vec2 sway_{0}, swayVelocity_{0};
  eng::Pose hipsRest_;
  bool released_ = false;
};
