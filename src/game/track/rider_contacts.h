// The campaign rider's own 3D contacts: obstacles that knock him off, ladders that carry him.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

/// A moving piece that may carry the rider who touches it (a ladder); its settings say whether.
class RiderCarrier {
 public:
  virtual ~RiderCarrier() = default;
  virtual bool carriesRider() const = 0;
};

/// On the rider's 3D trigger, one level below the rider object, which sits right under the bike
/// object. An obstacle tagged "Wipeout_Obs" crashes the bike; a carrying ladder tagged "Lader"
/// takes the rider along; any other trigger contact returns him to the bike while the level
/// is still played.
class CheckCollider : public eng::Behaviour {
 public:
  /// Time from a knock-off to the level's fail, s of game time.
  static constexpr float kWipeoutFailDelay = 0.2f;

  eng::Ref<eng::Object> _bikearent;  // the bike object the rider returns to

 protected:
  void onStart() override;
  void onTriggerEnter3D(const eng::Contact3D& contact) override;
};
