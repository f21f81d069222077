// RBike: the campaign bike. A 2D body on two sprung wheels, driven by four touch buttons, with an
// animated rider, a physics rider that takes over at a crash, and a 3D copy of the bike that falls.
#pragma once

#include "engine/input/input.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"
#include "game/ride/rider_outfit.h"

/// The outfit meshes and their setters come from RiderOutfit, shared with the preview bikes.
class RBike : public eng::Behaviour, public RiderOutfit {
 public:
  /// The ride state: riding, crashed (the ride step stops), camera released (it runs again).
  enum Holded { Riding = 0, Crashed = 1, Released = 2 };

  /// The bike in play; empty once it is destroyed with its scene.
  static inline eng::Ref<RBike> obj;

  eng::Ref<eng::Rigidbody2D> body;
  eng::Ref<eng::Rigidbody2D> frontwheel, backwheel;
  eng::Ref<eng::WheelJoint2D> backwheeljoint, frontwheeljoint;
  eng::Ref<eng::Object> FSuspension;  // front fork, placed on the front wheel every step
  eng::Ref<eng::Object> BWheelRod;    // swing arm, turned toward the back wheel every step
  eng::Ref<eng::Object> COM;          // marks the centre of mass
  eng::Ref<eng::Camera> UICamera;     // the controls' camera: the buttons' rays go through it
  float _horizontal = 0;              // lean, -1..1: positive leans forward
  float _vertical = 0;                // throttle, -1..1: negative brakes and reverses
  eng::vec2 BikeDirection{1, 0};      // from the back wheel to the front wheel
  eng::RayHit3D hit;                  // the last button ray test
  float angvel = 0;                   // the lean's angular velocity this step, degrees/s
  eng::Ref<eng::Object> AnChar;       // the animated rider
  eng::Ref<eng::Object> PhChar;       // the physics rider, hips under "Hips001"
  eng::Ref<eng::Object> bike3d_col;   // the 3D crash copy, kinematic while riding
  eng::Ref<eng::Object> fullset;      // the bike set's root, remembered at the crash
  float wheelradius = 0;
  int movingforce = kMotorForce;  // N of motor force
  int holded = Riding;
  eng::RayHit2D rayHit_front, rayHit_back;  // what lies just below each wheel
  eng::Ref<eng::Object> Hipp;               // the rider's hips; the follow camera's crash target
  eng::Ref<eng::Object> rightLeg, leftleg, righthand, lefthand;  // the limb joints
  eng::Ref<eng::Object> BikeParent;                              // where a truck hangs the bike set back
  eng::vec3 SafePointPos_MultiPlayer{0};
  eng::Ref<eng::Object> UiControls;
  bool isRegenerating = false;
  int aa = 0;
  bool RaceAtStart = true;
  bool Isbooster = false;
  float BoostSpeed = 50000;  // booster force, and the number of booster cycles

  static constexpr int kMotorForce = 1500;
  static constexpr int kStrongMotorForce = 2500;  // from the sixth level of a world on
  static constexpr float kSpeedCap = 17;          // units/s forward

  // Track volumes and the pages.
  void SetBoosterForce();
  eng::Routine Addangularforce();
  void HideControls();
  void ClearBikeSet();
  void ApplyTorqueBike(float force);

  // The crash.
  void ConvertAnimToPhyChar();
  void RemoveJoints();
  void ConvertBodyTo3D(float val);
  void NotifyLevelFail();
  void Exploid();
  void Regenerate();

  bool frontTouches() const { return static_cast<bool>(rayHit_front); }
  bool backTouches() const { return static_cast<bool>(rayHit_back); }
  /// Forces of the rider's poses: they sway the held rider's hips, or push the released one.
  void pushHips(eng::vec3 force);

 protected:
  void onStart() override;
  void onPhysicsStep() override;

 private:
  void readButtons();
  void poseRider();
  void ridePose();
  void probeGround();
  void drive();
  void lean();
  void coast();
  void airSpin();
  void placeSuspension();
  void capSpeed();
  void afterdelay();
  eng::Routine AddBForce();
  float bodyAngle() const;  // degrees, 0..360

  bool failReported_ = false;
};
