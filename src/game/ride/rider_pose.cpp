// The pose table: each pose's number and the force it puts on the hips.
#include "game/ride/rider_pose.h"

#include "engine/scene/object.h"
#include "game/ride/campaign_bike.h"

namespace {
constexpr eng::vec3 kNormalLift{0, 90, 0};  // N on the hips
constexpr eng::vec3 kForwardLift{0, 400, 0};
constexpr eng::vec3 kBackLift{-300, 300, 0};
}  // namespace

void CharController::onStart() {
  anim = object().get<eng::Animator>();
  obj = this;
}

void CharController::set(Pose pose) {
  currentPose = pose;
  if (anim) anim->setInteger("CharPoseNo", pose);
}

void CharController::ResetAnim() { set(Reset); }

void CharController::LeanNormal() {
  set(Normal);
  if (RBike::obj) RBike::obj->pushHips(kNormalLift);
}

void CharController::LeanForward() {
  set(Forward);
  if (RBike::obj) RBike::obj->pushHips(kForwardLift);
}

void CharController::LeanBackWard() {
  set(Back);
  if (RBike::obj) RBike::obj->pushHips(kBackLift);
}

void CharController::RidePose() { set(Ride); }
