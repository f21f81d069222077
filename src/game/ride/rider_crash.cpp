// A crash in two halves: the rider half frees the physics rider, the body half freezes the 2D bike,
// lets its 3D copy fall and reports the fail; and the detectors that call them.
#include "game/ride/rider_crash.h"

#include "engine/frame/engine.h"
#include "game/level/game_controller.h"
#include "game/menus/menu_tarnwick.h"
#include "game/names/object_names.h"
#include "game/names/scene_names.h"
#include "game/ride/campaign_bike.h"
#include "game/ride/follow_camera.h"
#include "game/ride/ragdoll_rider.h"
#include "game/sound/sound_manager.h"

namespace {

constexpr float kEditorFailDelay = 0.5f;  // s, whatever the caller asked
constexpr int kCrashClip = 1;
constexpr eng::vec3 kBombLiftBike{500, 2000, 0};    // N on the 3D copy
constexpr eng::vec3 kBombLiftRider{-500, 6000, 0};  // N on the hips

bool inEditorScenes() {
  const std::string& scene = eng::engine().sceneName();
  return scene == names::kSceneEditor || scene == names::kSceneUserLevels;
}

eng::Rigidbody3D* body3d(const eng::Ref<eng::Object>& o) { return o ? o->get<eng::Rigidbody3D>() : nullptr; }

/// An editor piece that the rider's body touched, two levels up from the collider, takes up the
/// colliders that his 3D body lands on; anything else there ignores the message.
void landOnPiece(eng::Object* touched) {
  if (touched && touched->parent() && touched->parent()->parent())
    touched->parent()->parent()->sendMessage("ConvertCollisionTo3D");
}

}  // namespace

// ----- RBike's crash

void RBike::ConvertAnimToPhyChar() {
  if (Menu_Tarnwick::IsMultiPlayer) {
    if (isRegenerating) return;
    isRegenerating = true;
    after(1.0f, &RBike::Regenerate);
    return;
  }
  RemoveJoints();
  fullset = object().parent();
  if (bike3d_col) {
    bike3d_col->setParent(nullptr);
    object().setParent(bike3d_col.get());
  }
  if (PhChar) PhChar->setParent(nullptr);
  if (holded == Riding) holded = Crashed;
  const eng::vec2 v = body->velocity();
  if (auto* copy = body3d(bike3d_col)) copy->setVelocity({2 * v.x, v.y, 0});
}

void RBike::RemoveJoints() {
  const eng::vec2 v = body->velocity();
  if (PhChar) {
    if (auto* rider = PhChar->get<RagdollRider>()) rider->release(eng::vec3(v, 0));
    if (eng::Object* hips = PhChar->findInSubtree(names::kHips))
      if (auto* h = hips->get<eng::Rigidbody3D>()) h->setVelocity({3 * v.x, v.y, 0});
  }
  for (auto* limb : {rightLeg.get(), leftleg.get(), righthand.get(), lefthand.get()})
    if (limb) limb->setActive(false);
}

void RBike::ConvertBodyTo3D(float val) {
  if (Menu_Tarnwick::IsMultiPlayer) return;
  Menu_Tarnwick::goingtoFail = true;
  if (SmoothFollowCs* cam = SmoothFollowCs::mee.get()) cam->Islongview2 = false;
  body->setVelocity({0, 0});
  body->setKinematic(true);
  if (auto* copy = body3d(bike3d_col)) copy->setKinematic(false);
  frontwheel->setKinematic(true);
  backwheel->setKinematic(true);
  // One crash is one fail: a bomb, the water and the ground in turn must not cost three stars.
  if (!failReported_) {
    failReported_ = true;
    after(inEditorScenes() ? kEditorFailDelay : val, &RBike::NotifyLevelFail);
  }
  if (SoundManager* sound = SoundManager::obj.get(); sound && !GameController::isLevelCompleted)
    sound->PlaySource2Clip(kCrashClip, 0);
}

void RBike::NotifyLevelFail() {
  if (!inEditorScenes()) GameController::NotifyLevelFail();
}

void RBike::Exploid() {
  if (object().tag == names::kTagOpponent) return;
  ConvertBodyTo3D(0.5f);
  ConvertAnimToPhyChar();
  if (Menu_Tarnwick::IsMultiPlayer) return;
  if (auto* copy = body3d(bike3d_col)) copy->addForce(kBombLiftBike);
  if (PhChar)
    if (eng::Object* hips = PhChar->findInSubtree(names::kHips))
      if (auto* h = hips->get<eng::Rigidbody3D>()) h->addForce(kBombLiftRider);
}

void RBike::Regenerate() {
  if (eng::Object* set = object().parent()) {
    set->setPosition(SafePointPos_MultiPlayer + eng::vec3(0, 2, 0), eng::Move::Jump);
    set->setRotation(eng::quat(1, 0, 0, 0), eng::Move::Jump);
  }
  isRegenerating = false;
}

// ----- The rider's colliders

void RCollisionTester::onContactEnter2D(const eng::Contact2D& contact) {
  eng::Object* other = contact.other.get();
  if (collided || !other || other->tag == names::kTagOpponent || object().tag == names::kTagOpponent) return;
  RBike* bike = RBike::obj.get();
  if (!bike) return;
  bike->ConvertAnimToPhyChar();
  bike->ConvertBodyTo3D(0.5f);
  if (Menu_Tarnwick::IsMultiPlayer) return;
  collided = true;
  landOnPiece(other);
  if (SmoothFollowCs* cam = SmoothFollowCs::mee.get()) cam->player = cam->playerhead;
  eng::time().setTimeScale(kSlowMotion);
  after(kSlowMotionLength, &RCollisionTester::makefast);
}

void RCollisionTester::makefast() {
  eng::time().setTimeScale(1);
  after(kCameraHold, &RCollisionTester::camoff);
}

void RCollisionTester::camoff() {
  if (RBike* bike = RBike::obj.get()) bike->holded = RBike::Released;
}

void RCollisionTester::onTriggerEnter2D(const eng::Contact2D& contact) {
  eng::Object* other = contact.other.get();
  if (!other || other->tag == names::kTagOpponent || object().tag == names::kTagOpponent ||
      other->name() == names::kOpponentBike || other->layer() == layers::kOpponent ||
      other->name() != names::kWaterTrigger)
    return;
  if (RBike* bike = RBike::obj.get()) {
    bike->ConvertAnimToPhyChar();
    bike->ConvertBodyTo3D(0.5f);
  }
}

void RCollisionTester::onTriggerStay2D(const eng::Contact2D& contact) {
  RBike* bike = RBike::obj.get();
  if (!bike || bike->holded != RBike::Crashed) return;
  landOnPiece(contact.other.get());
}

void CollisionTester2D::mark() {
  if (object().name() == names::kFrontWheel) front_collided = true;
  if (object().name() == names::kRearWheel) rear_collided = true;
}
