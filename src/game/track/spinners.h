// The pieces that spin or slide a little every frame: wheels, blades, tyres and trains.
#pragma once

#include "engine/maths/pose.h"
#include "engine/scene/behaviour.h"
#include "game/track/far_from_view.h"

/// What the spinners share: rested out of view, each is turned on at once by the turns it missed.
class Spinner : public eng::Behaviour, public RunsAlone {
 public:
  void restAway() override { rest(eng::Hook::Frame); }
  void comeBack(double away) override;

 protected:
  /// The turn that `away` seconds of game time make.
  virtual eng::quat missed(double away) const = 0;
};

/// Turns its object about its own axes by a fixed amount each logic frame.
class objectRotation : public Spinner {
 public:
  float X_axsis = 0;  // degrees per frame
  float Y_axsis = 0;
  float Z_axsis = 0;

 protected:
  void onFrame() override;
  eng::quat missed(double away) const override;
};

/// Turns its object about one of its own axis directions at a steady rate.
class Rotate : public Spinner {
 public:
  /// +x, +y, +z, and the reverse ones: b(ack) -z, d(own) -y, l(eft) -x.
  enum myEnum { x = 0, y = 1, z = 2, b = 3, d = 4, l = 5 };
  myEnum _myAxis = x;
  float speed = 100;  // degrees per second of game time

 protected:
  void onFrame() override;
  eng::quat missed(double away) const override;
};

/// Rolls a tyre one degree a frame about its own z axis, forwards or backwards.
class RotateTyre : public Spinner {
 public:
  bool forward = false;
  bool backward = false;

 protected:
  void onFrame() override;
  eng::quat missed(double away) const override;
};

/// Moves its object along its own axes by a fixed distance each logic frame.
class MovingTrain : public eng::Behaviour {
 public:
  eng::vec3 val{0};  // units per frame, in the object's own axes

 protected:
  void onFrame() override;
};
