// The campaign rider's own 3D contacts: obstacles that knock him off, ladders that carry him.
#include "game/track/rider_contacts.h"

#include "game/level/game_controller.h"
#include "game/names/object_names.h"
#include "game/ride/campaign_bike.h"

namespace {

bool levelStillPlayed() {
  if (GameController::isLevelCompleted) return false;
  const GameController* hub = GameController::Instance.get();
  return !hub || hub->Gamestatus != GameController::kLevelFail;
}

}  // namespace

void CheckCollider::onStart() {
  if (eng::Object* rider = object().parent()) _bikearent = rider->parent();
}

void CheckCollider::onTriggerEnter3D(const eng::Contact3D& contact) {
  eng::Object* other = contact.other.get();
  if (!other) return;
  eng::Object* rider = object().parent();
  // A knock-off with no campaign bike in play (an editor scene) has nothing to crash. The rider
  // is let go first, while the bike still has its speed: the body half alone would leave him
  // seated on a bike frozen where it stood.
  if (other->tag == names::kTagWipeout)
    if (RBike* bike = RBike::obj.get()) {
      if (bike->holded == RBike::Riding) bike->ConvertAnimToPhyChar();
      bike->ConvertBodyTo3D(kWipeoutFailDelay);
    }
  if (other->tag == names::kTagLadder) {
    const auto* ladder = other->get<RiderCarrier>();
    if (ladder && ladder->carriesRider()) {
      if (rider) rider->setParent(other);
      return;
    }
  }
  if (rider && levelStillPlayed() && _bikearent && rider->parent() != _bikearent.get())
    rider->setParent(_bikearent.get());
}
