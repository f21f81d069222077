// The pieces that swing or slide on the game clock: pendulums, and platforms that slide or tilt
// between two ends.
#pragma once

#include "engine/maths/pose.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "game/track/far_from_view.h"
#include "game/track/rider_contacts.h"

/// The shared sine of the family: 0..1 from the game clock, so that pieces with the same speed
/// are in step whenever they appeared.
float swingShare(float speed, float factor);

/// What the family shares: a pose from the clock alone, so that one rested out of view takes its
/// pose back at once.
class ClockSwing : public eng::Behaviour, public RunsAlone {
 public:
  void restAway() override { rest(eng::Hook::Frame); }
  void comeBack(double away) override;
};

/// A pendulum: swings between `angle` and -`angle` about the world axis `Angles`; held still by
/// the pendulum gate when `pendTrigger` is set.
class Pend : public ClockSwing {
 public:
  float angle = -40;   // degrees, half the swing
  float speed = 1.5f;  // radians of the sine per second of game time
  float factor = 1;    // amplitude of the sine before it is limited to the two ends
  eng::vec3 Angles{0};
  eng::Ref<eng::Object> pendTrigger;

  eng::quat qStart{1, 0, 0, 0};
  eng::quat qEnd{1, 0, 0, 0};

 protected:
  void onStart() override;
  void onFrame() override;
};

/// A platform that slides between two offsets from where it stood on its first frame.
class pingPongMove : public ClockSwing, public RiderCarrier {
 public:
  float speed = 1.5f;  // radians of the sine per second of game time
  float factor = 1;
  eng::vec3 startPos{0};  // units, from the first-frame position
  eng::vec3 endPos{0};
  bool isTriggerControled = false;  // holds the platform where it stands
  bool MakeParent = false;          // a rider touching this ladder is carried by it
  bool carriesRider() const override { return MakeParent; }
  float travel() const override { return glm::length(endPos) + glm::length(startPos); }

  eng::vec3 qStart{0};  // world positions of the two ends
  eng::vec3 qEnd{0};

 protected:
  void onStart() override;
  void onFrame() override;
};

/// A piece that tilts between two offsets from its first-frame Euler angles.
class pingpongrot : public ClockSwing {
 public:
  float speed = 1.5f;
  float factor = 1;
  eng::vec3 startPos{0};  // degrees, from the first-frame world Euler angles
  eng::vec3 endPos{0};
  bool isTriggerControled = false;

  eng::vec3 qStart{0};  // world Euler angles of the two ends, degrees
  eng::vec3 qEnd{0};

 protected:
  void onStart() override;
  void onFrame() override;
};
