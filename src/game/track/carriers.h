// The carriers and lifts that move the 3D bike: a mover along waypoints that takes a rider along,
// a turning gear, the lift's return to where it started, and the lift's marker.
#pragma once

#include <vector>

#include "engine/maths/pose.h"
#include "engine/scene/behaviour.h"

/// Drives its object along its waypoints' world positions; a "Player"-tagged body resting on it
/// rides under the mover's parent until it leaves. Switched off, it waits where it stands.
class Loopmove : public eng::Behaviour {
 public:
  std::vector<eng::Ref<eng::Object>> waypoints;
  float waypointRadius = 1;  // units within which a waypoint counts as reached
  bool loop = false;         // after the last, head for the first again (else switch off)
  float speed = 2;           // units a second
  int targetwaypoint = 0;

 protected:
  void onStart() override { targetwaypoint = 0; }
  void onFrame() override;
  void onContactStay3D(const eng::Contact3D& contact) override;
  void onContactExit3D(const eng::Contact3D& contact) override;
};

/// Spins its object without end about its own axes; a "Player"-tagged body that leaves it is let go.
class gearrotate : public eng::Behaviour {
 public:
  bool dirX = false, dirY = false, dirZ = false;
  float speed = 0;  // degrees a frame, so the spin follows the frame rate

 protected:
  void onFrame() override;
  void onContactExit3D(const eng::Contact3D& contact) override;
};

/// Puts its parent, the lift, back where it started 10 s of game time after the bike has left it.
class Disablelift : public eng::Behaviour {
 public:
  static constexpr float kReturnDelay = 10;  // s of game time
  eng::vec3 startpos{0};

 protected:
  void onStart() override;
  void onContactExit3D(const eng::Contact3D& contact) override;

 private:
  eng::Routine returnLater();
};

/// Marks a lift for the level editor; it does nothing.
class LiftClass : public eng::Behaviour {
 public:
  bool ismoveto = false;
};
