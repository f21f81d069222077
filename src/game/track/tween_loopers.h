// The pieces that hand endless or self-repeating tweens to the tweening service: bobbing and
// turning props, lifting blocks, swinging jars and the punching ram behind its doors.
#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

/// Bobs its object back and forth to `Value` on one local axis.
class Ping : public eng::Behaviour {
 public:
  std::string Axisname = "y";  // "x", "y" or "z"; any other name moves nothing
  float Value = 1;             // units, local
  float Timetofinish = 1;      // s per leg

 protected:
  void onStart() override;
};

/// Spins its object for ever about one local axis, or swings it between +`Value` and -`Value`.
class Rotateobj : public eng::Behaviour {
 public:
  bool Isrotate = false;   // true spins by `Value` whole turns per `Timetofinish`
  float Timetofinish = 0;  // s
  float Value = 0;         // turns when spinning, degrees when swinging
  std::string Axisname = "Z";

  void Rotate1();
  void Rotate2();
  static inline const eng::Messages<Rotateobj> messages{{"Rotate1", &Rotateobj::Rotate1},
                                                        {"Rotate2", &Rotateobj::Rotate2}};

 protected:
  void onStart() override;

 private:
  void swingTo(float degrees);
};

/// Lifts its object to one local height, holds, lowers it to the other, holds, and so on.
class movingObjects : public eng::Behaviour {
 public:
  float yValue1 = 0;  // units, local
  float yValue2 = 0;
  float startDelay = 0;  // s before each leg moves
  float stopDelay = 0;   // s after each leg before the next is asked for
  float speed = 0;       // s per leg

  void moveMeFront();
  void moveMeBack();
  static inline const eng::Messages<movingObjects> messages{{"moveMeFront", &movingObjects::moveMeFront},
                                                            {"moveMeBack", &movingObjects::moveMeBack}};

 protected:
  void onStart() override;

 private:
  void leg(float height);
};

/// Turns to, or moves by, `Value` on one world axis and back, for ever.
class AnimObject : public eng::Behaviour {
 public:
  enum AnimType { rotation = 0, movement = 1 };
  enum Direction { x = 0, y = 1, z = 2 };
  enum easeType { linear = 0, easeInOutSine = 1 };

  AnimType _animationType = rotation;
  Direction direction = x;
  easeType _easeType = linear;
  float Value = 0;   // degrees or units
  float _time = 0;   // s per leg
  float _delay = 0;  // s before the first leg
  /// In the parent's space: an editor piece moved or turned takes its part's loop with it.
  bool islocal = false;
  std::string DirStr;

 protected:
  void onStart() override;

 private:
  void LoopRotation();
  void LoopMove();
};

/// A jar on a rope that swings between -80 and 80 degrees, or a weight that travels between two
/// world positions on one axis; each leg asks for the next as it ends.
class RopeJarAnimScript : public eng::Behaviour {
 public:
  float time = 1;  // s per swing
  std::string axis;
  bool ismoveto = false;
  std::string moveaxis;
  float movefrom = 0;  // world position on `moveaxis`
  float moveto = 0;
  float movetime = 0;  // s per leg

  void onComp1();
  void onComp2();
  void onComp3();
  void onComp4();
  static inline const eng::Messages<RopeJarAnimScript> messages{{"onComp1", &RopeJarAnimScript::onComp1},
                                                                {"onComp2", &RopeJarAnimScript::onComp2},
                                                                {"onComp3", &RopeJarAnimScript::onComp3},
                                                                {"onComp4", &RopeJarAnimScript::onComp4}};

 protected:
  void onStart() override;

 private:
  void swing(float degrees, void (RopeJarAnimScript::*next)());
  void travel(float to, void (RopeJarAnimScript::*next)());
};

/// Two doors that swing open while a ram punches out between them, then shut as it withdraws.
class punchobj : public eng::Behaviour {
 public:
  eng::Ref<eng::Object> Door1;
  eng::Ref<eng::Object> Door2;
  eng::Ref<eng::Object> punchobjnew;
  float Timetofinish = 1;  // s between opening and shutting

  void Open();
  void Close();
  static inline const eng::Messages<punchobj> messages{{"Open", &punchobj::Open},
                                                       {"Close", &punchobj::Close}};

 protected:
  void onStart() override;

 private:
  void pose(float doorDegrees, float ramZ);
};
