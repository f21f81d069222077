// The pads that throw the 3D bike: a spring pad that rises once and pushes a set bike on every
// touch, and a jump pad that pushes whatever touched it straight up for three seconds.
#pragma once

#include "engine/scene/behaviour.h"

class springPush : public eng::Behaviour {
 public:
  static constexpr float kRise = 10;           // units the pad rises on its first touch
  static constexpr float kContactRadius = 20;  // units of a contact's push
  static constexpr float kTriggerForce = 5;
  static constexpr float kTriggerRadius = 5;

  bool colOnce = true;
  eng::Ref<eng::Object> bikeBody;  // whose body the pushes throw
  float force = 0;                 // strength of a contact's push
  float Delay = 0;                 // s before the rise
  float totalTime = 0;             // s the rise takes

 protected:
  void onContactEnter3D(const eng::Contact3D& contact) override;
  void onTriggerEnter3D(const eng::Contact3D& contact) override;

 private:
  void push(float strength, const eng::Object& from, float radius) const;
};

class Bikejump : public eng::Behaviour {
 public:
  static constexpr float kPushSeconds = 3;   // s of game time
  static constexpr float kPushForce = 2000;  // added once a frame, so it follows the frame rate
  static constexpr float kKeyForce = 10000;  // the pad's own body, on the right Control key

  eng::Ref<eng::Object> obj;  // the latest toucher: the one pushed
  bool isjump = false;

 protected:
  void onContactEnter3D(const eng::Contact3D& contact) override;
  void onFrame() override;

 private:
  eng::Routine waitforforce();
};
