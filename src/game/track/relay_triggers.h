// The relay triggers: invisible volumes that do nothing themselves but start another piece when
// the bike reaches them.
#pragma once

#include "engine/scene/behaviour.h"

/// Sends "Startnow" upwards from its piece when the front wheel enters, once until "Reset".
class Checktriggeraction : public eng::Behaviour {
 public:
  bool Isaction = false;
  eng::Ref<eng::Object> Refobj;

  void Reset() { Isaction = false; }
  static inline const eng::Messages<Checktriggeraction> messages{{"Reset", &Checktriggeraction::Reset}};

 protected:
  void onStart() override;
  void onFrame() override;
  void onTriggerEnter2D(const eng::Contact2D& contact) override;

 private:
  void fire();
};

/// Sends "RotateObject" to its piece once, or in roller mode holds a roller and lets it go.
class Color_Obj_Trigger : public eng::Behaviour {
 public:
  eng::Ref<eng::Object> Refobj;
  bool isTriggered = false;
  bool isRoller = false;

 protected:
  void onStart() override;
  void onTriggerEnter2D(const eng::Contact2D& contact) override;
};

/// Opens the pendulum gate for good once the 3D bike's wheel touches it.
class pendulumTrigger : public eng::Behaviour {
 public:
  static inline bool canMovePend = false;

 protected:
  void onContactEnter3D(const eng::Contact3D& contact) override;
};

/// Starts the lift of its parent when the 3D bike touches it.
class enabellift : public eng::Behaviour {
 public:
  bool isactivate = false;

 protected:
  void onContactEnter3D(const eng::Contact3D& contact) override;
};
