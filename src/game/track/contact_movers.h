// Track pieces that start moving when something touches them: the truck that carries the bike
// over a gap, pieces that slide in to fill a gap, colour lifts and turners, pieces that glide to a
// target, shifting steps, and 3D segments that tilt under the rear wheel and tilt back later.
#pragma once

#include <string>
#include <vector>

#include "engine/maths/pose.h"
#include "engine/scene/behaviour.h"

/// Carries the campaign bike across a gap on its bed, between a back and a front gate.
class truckCarrier : public eng::Behaviour {
 public:
  static constexpr float kLoadWait = 2;     // s of game time before the back gate rises
  static constexpr int kStartFrames = 60;   // frames between the gate and the drive
  static constexpr float kStep = 0.1f;      // units a frame along the bed's own x
  static constexpr float kGateTime = 0.2f;  // s

  eng::Ref<eng::Object> backGate, frontGate, MoveObj;
  bool collidedOnce = false;
  eng::Ref<eng::Object> targetReference;  // the front wheel that loaded the bike
  bool canMove = false;
  int count = 0;
  eng::Ref<eng::Object> targetObj;  // the bed stops once its x passes this object's
  float posToIncrease = 0;          // units the gates move along y
  bool frontGateOpen = false;

 protected:
  void onTriggerEnter2D(const eng::Contact2D& contact) override;
  void onFrame() override;

 private:
  eng::Routine delaytoMove();
};

/// Slides `objectToMove` on one axis to `refObject`'s coordinate on it.
struct AxisFill {
  std::string axisToMove;  // "x", "y" or "z"
  float timeTravel = 1;    // s
  /// The slide of `piece` to `goal`'s coordinate, with `ease` (the tweens' default when none).
  void slide(eng::Object& piece, const eng::Object& goal, float delay, bool spring) const;
};

/// Every 2D entry or contact of anything slides the piece in, with a spring.
class TrackFill : public eng::Behaviour, public AxisFill {
 public:
  eng::Ref<eng::Object> objectToMove, refObject;

 protected:
  void onTriggerEnter2D(const eng::Contact2D& contact) override;
  void onContactEnter2D(const eng::Contact2D& contact) override;
};

/// Every 3D contact of anything slides the piece in.
class TrackFill2 : public eng::Behaviour, public AxisFill {
 public:
  eng::Ref<eng::Object> objectToMove, refObject;

 protected:
  void onContactEnter3D(const eng::Contact3D& contact) override;
};

/// Every 2D entry of anything slides the pieces in one after another, 0.2 s apart.
class TrackFill3 : public eng::Behaviour, public AxisFill {
 public:
  static constexpr float kStagger = 0.2f;  // s between the pieces
  std::vector<eng::Ref<eng::Object>> objectToMove, refObject;

 protected:
  void onTriggerEnter2D(const eng::Contact2D& contact) override;
};

/// A lift of the colour paths: a wheel entering moves it (or the lift it names) to its end.
class Color_Lift : public eng::Behaviour {
 public:
  float EndVal = 0;  // the end on `Posi`, local to the parent
  float time = 0, delay = 0;
  std::string Posi;          // "x", "y" or "z"
  bool isTriggered = false;  // a lift so marked never moves itself
  eng::Ref<eng::Object> ReffObj;

  void MoveObject();
  void MoveReffObject();

 protected:
  void onTriggerEnter2D(const eng::Contact2D& contact) override;
};

/// Turns its object to `Toval` on `Posi` when told "RotateObject".
class ColorPath_Rotate : public eng::Behaviour {
 public:
  float Toval = 0;  // degrees, local
  float time = 0;
  std::string Posi;

  void RotateObject();

  static inline const eng::Messages<ColorPath_Rotate> messages{
      {"RotateObject", &ColorPath_Rotate::RotateObject}};
};

/// After a touch and `delay`, `objectToMove` glides to `targetObj`'s pose, and keeps following it.
class AngleRotateTrigger : public eng::Behaviour {
 public:
  float duration = 1;  // the glide's rate: the share of the way covered is duration x frame time
  float delay = 0;
  eng::Ref<eng::Object> objectToMove, targetObj;
  bool canRotate = false;

 protected:
  void onContactEnter3D(const eng::Contact3D& contact) override;
  void onTriggerEnter2D(const eng::Contact2D& contact) override;
  void onContactEnter2D(const eng::Contact2D& contact) override;
  void onFrame() override;

 private:
  eng::Routine delaytoRotate();
};

/// After a touch and `delay`, its parent glides to the goal for `delay` + 3 s.
class circleComponent1 : public eng::Behaviour {
 public:
  static constexpr float kGlideMore = 3;  // s
  float duration = 1;
  float delay = 0;
  eng::Ref<eng::Object> targetObj;
  float speed = 0.6f;  // the glide rate of rotate()
  bool canRotate = false;

  /// One step of this object itself towards `targetObj`'s pose.
  void rotate();

 protected:
  void onContactEnter3D(const eng::Contact3D& contact) override;
  void onTriggerEnter2D(const eng::Contact2D& contact) override;
  void onFrame() override;

 private:
  eng::Routine delaytoRotate();
};

/// A step that shifts along x the first time it is touched.
class steps : public eng::Behaviour {
 public:
  static constexpr float kSlideTime = 0.3f;  // s
  eng::Ref<eng::Object> objectToMove, obj;
  float xPos = 0;
  bool colOnce = true;

 protected:
  void onStart() override;
  void onContactEnter2D(const eng::Contact2D& contact) override;
};

/// What the tilting 3D segments share: the tilt under the rear wheel and the return 10 s after.
struct RearWheelTilt {
  static constexpr float kBackAfter = 10;  // s of game time
  std::string axisname;                    // "x", "y" or "z"
  float rotationvalue = 0;                 // degrees
  float tweentime = 0;                     // s
  eng::quat startrot{1, 0, 0, 0};
  void tilt(eng::Object& piece) const;
};

class Rotatethistrack : public eng::Behaviour, public RearWheelTilt {
 protected:
  void onStart() override;
  void onContactEnter3D(const eng::Contact3D& contact) override;
  void onContactExit3D(const eng::Contact3D& contact) override;

 private:
  eng::Routine back();
};

class Rotatetrack : public eng::Behaviour, public RearWheelTilt {
 public:
  eng::Ref<eng::Object> parent;  // whose direct children tilt

 protected:
  void onStart() override;
  void onContactEnter3D(const eng::Contact3D& contact) override;
  void onContactExit3D(const eng::Contact3D& contact) override;

 private:
  eng::Routine back();
};
