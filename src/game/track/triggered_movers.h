// The triggered movers: track pieces that stay still until a relay sends them "Startnow", and the
// piece that returns to its start in a "Reset" volume.
#pragma once

#include <string>
#include <vector>

#include "engine/physics2d/physics2d.h"
#include "engine/scene/behaviour.h"

/// A cart pushed along the push track ("Constant (4)") once started, up to its speed limit.
class Movefwd : public eng::Behaviour {
 public:
  eng::Ref<eng::Rigidbody2D> Rigidobj;
  float Speedmove = 5;  // push per unit of mass, units/s^2
  float Maxspeed = 5;   // units/s; the push acts only below it
  bool Isstart = false;

  void Startnow() { Isstart = true; }
  static inline const eng::Messages<Movefwd> messages{{"Startnow", &Movefwd::Startnow}};

 protected:
  void onStart() override;
  void onContactStay2D(const eng::Contact2D& contact) override;
};

/// A block that hops and travels to a point (re-arming its relay a few times), or follows a path.
class Moveinpath : public eng::Behaviour {
 public:
  static constexpr float kHopTime = 0.15f;  // s

  eng::Ref<eng::Object> Triggerobj;
  float Timetofinish = 3;  // s of the travel
  eng::Ref<eng::Object> Pointmove;
  float Heightvalue = 2;           // units of the hop
  std::vector<eng::vec3> Movepos;  // only its count matters: the relay re-arms count - 1 times
  bool Ismove = false;             // true: hop to Pointmove; false: follow the path
  std::string Pathstring;
  int Count = 0;

  void Startnow();
  void Resettrigger();
  static inline const eng::Messages<Moveinpath> messages{{"Startnow", &Moveinpath::Startnow}};

 protected:
  void onStart() override;
};

/// A one-axis slide to a coordinate local to the parent.
class Simplemove : public eng::Behaviour {
 public:
  std::string Axisname = "x";
  float timetofinish = 1;  // s
  float Valuetomove = 0;   // the target coordinate, local to the parent
  float delayvalue = 0;    // s

  void Startnow();
  static inline const eng::Messages<Simplemove> messages{{"Startnow", &Simplemove::Startnow}};
};

/// A one-axis turn to an angle, optionally with a slide along world x.
class Rotatobjectto : public eng::Behaviour {
 public:
  float Timetofinish = 3;  // s
  float delayvalue = 0;    // s
  float Xamout = 0;        // target world x of the slide
  float Anglevalue = 0;    // degrees
  std::string Axisname = "z";
  bool MoveX = false;

  void Startnow();
  static inline const eng::Messages<Rotatobjectto> messages{{"Startnow", &Rotatobjectto::Startnow}};
};

/// A group of blocks held in the air that drop half a second after "Startnow".
class Enablegravity : public eng::Behaviour {
 public:
  static constexpr float kDropDelay = 0.5f;  // s

  std::vector<eng::vec3> pos;  // world positions of the group's bodies
  std::vector<eng::vec3> rot;  // their world Euler angles, degrees
  std::vector<eng::Ref<eng::Rigidbody2D>> allrigids;
  eng::vec3 Initialpos{0};
  eng::vec3 Initialrot{0};
  eng::Ref<eng::Object> Triggerobj;

  void Startnow();
  void AfterDelay();
  /// Holds the group again where it was recorded and re-arms the relay.
  void Resetagain();
  void Storepos();
  static inline const eng::Messages<Enablegravity> messages{{"Startnow", &Enablegravity::Startnow},
                                                            {"Resetagain", &Enablegravity::Resetagain}};

 protected:
  void onStart() override { Storepos(); }
};

/// A springboard: kicks the bike into the air, then goes back and re-arms its relay.
class Bounceobj : public eng::Behaviour {
 public:
  static constexpr float kResetDelay = 1;  // s

  eng::Ref<eng::Rigidbody2D> Myrigidbody;
  eng::vec3 Initpos{0};
  eng::Ref<eng::Object> Triggerobj;

  void Startnow();
  void Resetpos();
  static inline const eng::Messages<Bounceobj> messages{{"Startnow", &Bounceobj::Startnow}};

 protected:
  void onStart() override;
};

/// Puts its piece back where it started when it meets a volume named "Reset".
class Resetpos : public eng::Behaviour {
 public:
  eng::vec3 Startpos{0};
  eng::quat Startrot{1, 0, 0, 0};

 protected:
  void onStart() override;
  void onTriggerEnter3D(const eng::Contact3D& contact) override;
};
