// The campaign rider's crash detectors: the rider's colliders, which crash him on touching the
// track or the water, and the wheels' contact markers.
#pragma once

#include "engine/physics2d/physics2d.h"
#include "engine/scene/behaviour.h"

/// On the rider's 2D colliders of the campaign bike.
class RCollisionTester : public eng::Behaviour {
 public:
  /// A crash by contact has run for this bike; further contacts are ignored.
  bool collided = false;

  static constexpr float kSlowMotion = 0.3f;        // time scale just after a crash
  static constexpr float kSlowMotionLength = 0.2f;  // s of game time
  static constexpr float kCameraHold = 2.0f;        // s of game time after slow motion ends

 protected:
  void onStart() override { collided = false; }
  void onContactEnter2D(const eng::Contact2D& contact) override;
  void onTriggerEnter2D(const eng::Contact2D& contact) override;
  void onTriggerStay2D(const eng::Contact2D& contact) override;

 private:
  void makefast();
  void camoff();
};

/// On each 2D wheel collider object of the campaign bike: marks front and rear contact.
class CollisionTester2D : public eng::Behaviour {
 public:
  static inline bool front_collided = false;
  static inline bool rear_collided = false;

 protected:
  void onContactEnter2D(const eng::Contact2D&) override { mark(); }
  void onContactStay2D(const eng::Contact2D&) override { mark(); }
  void onFrame() override { front_collided = false; }

 private:
  void mark();
};
