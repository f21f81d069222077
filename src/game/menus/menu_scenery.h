// The motion of the menu's 3D world: the world carousel's row, the bike showcase turned by a
// finger, an endless track, two repeating road segments and a slider moved by swipes. Positions
// are in scene units, angles in degrees.
#pragma once

#include <vector>

#include "engine/maths/pose.h"
#include "engine/physics3d/physics3d.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class SwipeControl;

/// Lays the world objects out along x from the swipe control's value, the one in front larger.
class Example3DObjectCharacter : public eng::Behaviour {
 public:
  /// The step that the row glides to when it starts with the scene.
  static constexpr int kStartValue = 4;
  static inline eng::Ref<Example3DObjectCharacter> mee;
  eng::Ref<SwipeControl> swipeCtrl;  // made on this object when the scene sets none
  std::vector<eng::Ref<eng::Object>> obj;
  float minXPos = 0, maxXPos = 115;
  float xDist = 0;
  float swipeSmoothFactor = 1;
  float increaseSize = 1.5f;
  float xx = 0, yy = 0, zz = 0, zz1 = 0;

 protected:
  void onStart() override;
  void onFrame() override;
};

/// Turns `CamPoint` about its y axis under a finger that went down on the object "BIKE OBJECT".
class ObjectOrbitRotator : public eng::Behaviour {
 public:
  static constexpr float kReach = 100;        // units of the ray through the pointer
  static constexpr float kTurnPerPx = 0.04f;  // degrees a frame per px
  static constexpr float kCoasting = 0.97f;   // share of the turn kept each frame without a finger
  eng::Ref<eng::Object> CamPoint;
  eng::Ref<eng::Object> Cam;  // carries an eng::Camera
  eng::RayHit3D hit;
  bool isDown = false;
  float offsetx = 0, offsety = 0;
  float xdiff = 0, ydiff = 0, initx = 0, inity = 0;
  bool canRotate = false;

 protected:
  void onFrame() override;
};

/// A row of at least eight track pieces that slides along -x and wraps round.
class LoopTrack : public eng::Behaviour {
 public:
  static constexpr int kWrapped = 8;           // pieces that wrap round
  static constexpr float kLeaves = -400.292f;  // x where a piece leaves
  static constexpr float kEnters = 882.4983f;  // x where it comes back
  static constexpr float kStep = 0.5f;         // units a frame along its own x
  std::vector<eng::Ref<eng::Object>> Objects;

 protected:
  void onFrame() override;
};

/// Two road segments that creep along z and start again.
class menuCartRide : public eng::Behaviour {
 public:
  static constexpr double kFirstStarts = -3174.573;  // z below which the first one creeps
  static constexpr double kEnds = 447.2114;          // z at which a segment starts again
  static constexpr float kCreep = 1;                 // units a frame along z
  eng::Ref<eng::Object> mainRoad1, mainRoad2;

 protected:
  void onFrame() override;
};

/// Slides its object between x -20 and 0, one step for each sideways swipe.
class swipeDetection : public eng::Behaviour {
 public:
  static constexpr float kLeftmost = -20, kRightmost = 0;  // x
  /// A swipe whose direction has a y of this or more either way is not sideways.
  static constexpr float kSideways = 0.5f;
  eng::vec2 firstPressPos{0}, secondPressPos{0}, currentSwipe{0};
  float speed = 0.05f;  // share of the way a second
  float change = 50;    // units of a step
  float val = 0;        // the x it heads for

 protected:
  void onFrame() override;
};
