// The campaign bike's set-up and its physics step: buttons, rider pose, drive, lean and speed cap.
#include "game/ride/campaign_bike.h"

#include <algorithm>
#include <cmath>

#include "engine/frame/engine.h"
#include "engine/time/random.h"
#include "game/level/bike_upgrade.h"
#include "game/level/game_controller.h"
#include "game/level/levels_manager.h"
#include "game/menus/menu_tarnwick.h"
#include "game/names/object_names.h"
#include "game/ride/follow_camera.h"
#include "game/ride/ragdoll_rider.h"
#include "game/ride/rider_pose.h"
#include "game/sound/sound_manager.h"

namespace {

// From rest, a held button takes about ten physics steps to reach full throttle or lean.
constexpr float kRamp = 0.1f;                // throttle and lean change per step of a held button
constexpr float kLeanRate = -80;             // degrees/s of turn at full lean
constexpr float kBackSuspensionAngle = 100;  // degrees in the body's frame
constexpr float kFrontSuspensionAngle = 125;
constexpr float kDriveShare = 0.8f;  // of the motor force that drives
constexpr float kReverseShare = 0.1f;
constexpr float kStartKick = 20;              // motor forces of the push from a standstill
constexpr float kWheelieStart = 350;          // degrees/s of nose-up at a standing start
constexpr float kBrakeTurn = -150;            // degrees/s of nose-down while braking at speed
constexpr float kFrontSpinTorque = -500;      // N m on the front wheel, throttle while leaning forward
constexpr float kAirSpinTorque = -100;        // N m on the back wheel in the air
constexpr float kCoast = 0.98f;               // velocity kept per step when rolling free
constexpr float kLongViewSpeed = 2;           // units/s at or below which the long views end
constexpr eng::vec3 kRideHipLift{0, 400, 0};  // N on the hips in the riding pose, x random
constexpr eng::vec3 kIdleHipPush{10, 50, 0};  // N on the hips when rolling free

bool inRange(float a, float lo, float hi) { return a > lo && a < hi; }

}  // namespace

// A slightly dropped nose reads just under 360 rather than below zero, so the checks for a nearly
// level bike need two ranges, such as 0 to 10 and 330 to 360.
float RBike::bodyAngle() const { return eng::wrapDegrees(body->rotation()); }

void RBike::onStart() {
  Menu_Tarnwick::goingtoFail = false;
  if (Menu_Tarnwick::IsMultiPlayer) SafePointPos_MultiPlayer = object().position();

  eng::Engine& e = eng::engine();
  eng::Object& controls = e.instantiate("UICamera(Controls)");
  UiControls = &controls;
  UICamera = controls.getInChildren<eng::Camera>();

  obj = this;
  body = object().get<eng::Rigidbody2D>();
  if (COM) body->setCentreOfMass(eng::vec2(COM->local().position));

  if (SmoothFollowCs* cam = SmoothFollowCs::mee.get()) {
    cam->player = &object();
    cam->playerhead = Hipp;
  }
  PhChar->setActive(false);
  PhChar->setActive(true);

  // probeGround() measures its rays from this radius, so it must be set before the first physics
  // step.
  wheelradius = frontwheel->object().get<eng::CircleCollider2D>()->radius;
  holded = Riding;

  // The parent is moved rather than the bike, so the wheels, rider and the rest of the set under
  // it come along. With no save point reached, the set stays where the level placed it.
  if (GameController::savepoint != GameController::kNoSavepoint && object().parent())
    object().parent()->setPosition(GameController::savepoint, eng::Move::Jump);

  if (SoundManager* sound = SoundManager::obj.get()) sound->stopBikeSound();

  // The suspension is read as a copy, changed and handed back, which keeps its other settings as
  // they were.
  auto back = backwheeljoint->suspension();
  back.angle = kBackSuspensionAngle;
  backwheeljoint->setSuspension(back);
  auto front = frontwheeljoint->suspension();
  front.angle = kFrontSuspensionAngle;
  frontwheeljoint->setSuspension(front);

  // levelToLoad counts from 0: a value of 4 gives 5 and keeps 1500 N, while 5 gives 6 and takes
  // 2500 N.
  if (LevelsManager::levelToLoad + 1 > 5) movingforce = kStrongMotorForce;
}

// The order matters. The buttons come first because the poses and the drive read them; the ground
// rays, BikeDirection and angvel must be fresh before drive(), lean() and coast() use them. The
// cap comes last, after the steps that set the velocity. A crashed bike skips all of it, but a
// Released one runs it again.
void RBike::onPhysicsStep() {
  if (BikeUpgrade::IsGamePaused || holded == Crashed) return;
  readButtons();
  poseRider();
  ridePose();
  if (body->velocity().x <= kLongViewSpeed) SmoothFollowCs::clearLongViews();
  probeGround();
  BikeDirection = glm::normalize(frontwheel->position() - backwheel->position());
  // The sign flips here: a full forward lean of 1 becomes -80 degrees/s, nose down. So in drive()
  // and lean(), angvel below zero means leaning forward.
  angvel = _horizontal * kLeanRate;
  drive();
  lean();
  coast();
  airSpin();
  placeSuspension();
  capSpeed();
}

// Casts a ray through each touch from the controls' camera and goes by the name of the object it
// hits. Values build up step by step but drop to zero at once when the last finger lifts.
void RBike::readButtons() {
  const auto& touches = eng::engine().input().touches();
  if (touches.empty()) {
    _horizontal = _vertical = 0;
    return;
  }
  bool onThrottle = false, onLean = false;
  for (const eng::Pointer& touch : touches) {
    if (!UICamera) break;
    // A touch that a page widget has taken must not also work the throttle or lean.
    if (eng::engine().input().takenByWidgets.contains(touch.id)) continue;
    const eng::Ray ray = UICamera->screenPointToRay(touch.position);
    hit = eng::engine().physics3d().raycast(ray.origin, ray.direction, 1e9f, UICamera->cullingMask, true);
    if (!hit) continue;
    const std::string& name = hit.object->name();
    if (name == names::kForwardInput) {
      _vertical = std::min(1.0f, _vertical + kRamp);
      onThrottle = true;
    } else if (name == names::kBackwardInput) {
      _vertical = std::max(-1.0f, _vertical - kRamp);
      onThrottle = true;
    } else if (name == names::kLeftLean) {
      _horizontal = std::max(-1.0f, _horizontal - kRamp);
      onLean = true;
    } else if (name == names::kRightLean) {
      _horizontal = std::min(1.0f, _horizontal + kRamp);
      onLean = true;
    }
  }
  // A button let go of no longer holds while another finger stays on a button; a finger resting
  // away from every button keeps both.
  if (onThrottle || onLean) {
    if (!onThrottle) _vertical = 0;
    if (!onLean) _horizontal = 0;
  }
}

// A held lean decides the pose. Otherwise the bike's tilt does: at 60 degrees, nose up, the rider
// leans forward, at 300, nose down, he leans back, and outside those two bands he sits normally.
void RBike::poseRider() {
  CharController* pose = CharController::obj.get();
  if (!pose) return;
  const bool touched = eng::engine().input().touchCount() > 0;
  if (touched && _horizontal > 0) {
    pose->LeanForward();
  } else if (touched && _horizontal < 0) {
    pose->LeanBackWard();
  } else {
    const float angle = eng::eulerAngles(object().local().rotation).z;
    if (inRange(angle, 45, 90)) {
      pose->LeanForward();
    } else if (inRange(angle, 270, 315)) {
      pose->LeanBackWard();
    } else {
      pose->LeanNormal();
    }
  }
}

// Runs after poseRider(), so the riding pose is asked for on top of the lean chosen there. A slow
// bike with both throttle and lean held matches no branch and gets neither a push nor a view
// change.
void RBike::ridePose() {
  const eng::vec2 v = body->velocity();
  if (v.x >= 0.5f || (_vertical > 0 && _horizontal == 0)) {
    if (CharController* pose = CharController::obj.get()) pose->RidePose();
    aa = eng::engine().random().range(100, 400);
    // Each step draws a new backward push of 100 to 400 N, which makes the hips sway instead of
    // settling.
    pushHips(kRideHipLift + eng::vec3(-static_cast<float>(aa), 0, 0));
  } else if (_vertical == 0) {
    pushHips(kIdleHipPush);
    SmoothFollowCs::clearLongViews();
  } else if (_vertical < 0) {
    SmoothFollowCs::clearLongViews();
  }
}

void RBike::probeGround() {
  const eng::vec2 up = eng::vec2(object().up());
  // Each ray starts just outside the tyre and runs the same distance again. With a radius of 0.5
  // it covers 0.51 to 1.02 below the axle, along the bike's own down direction, so a wheel
  // slightly off the ground still counts as touching.
  const float reach = wheelradius + 0.01f;
  // Every layer but the bike's own, so its colliders are not taken for ground.
  const std::uint32_t ground = ~(1u << layers::kBike2D);
  auto& physics = eng::engine().physics2d();
  rayHit_front = physics.raycast(frontwheel->position() - up * reach, -up, reach, ground);
  rayHit_back = physics.raycast(backwheel->position() - up * reach, -up, reach, ground);
}

void RBike::drive() {
  // No drive in the air, under a boost, or while leaning forward; in that last case lean() spins
  // the front wheel instead.
  if (!backTouches() || Isbooster || angvel < 0) return;
  const eng::vec2 v = body->velocity();
  const float force = static_cast<float>(movingforce);
  if (_vertical > 0) {
    const float angle = bodyAngle();
    // Nearly at rest and nearly level, the bike gets a kick at any throttle: 20 * 1500 * 0.8 =
    // 24000 N, against 1200 N from full throttle below. It repeats each step until the speed
    // passes 0.15.
    if (v.x <= 0.15f && (inRange(angle, 0, 10) || inRange(angle, 330, 360))) {
      body->setAngularVelocity(kWheelieStart);
      body->addForce(BikeDirection * kStartKick * force * kDriveShare);
    }
    body->addForce(BikeDirection * _vertical * force * kDriveShare);
  } else if (_vertical < 0) {
    if (v.x > 0.5f) {
      // Halving each step stops the bike quickly: from 16 the speed goes 8, 4, 2, 1, 0.5. From
      // there only the weak reverse force acts, 150 N at full brake with the normal motor.
      body->setVelocity({v.x * 0.5f, v.y});
      body->setAngularVelocity(kBrakeTurn);
    }
    body->addForce(BikeDirection * _vertical * force * kReverseShare);
  }
}

void RBike::lean() {
  const float vx = body->velocity().x;
  // Leaning back turns the bike at once, even on the ground.
  if (angvel > 0) {
    body->setAngularVelocity(angvel);
  } else if (angvel < 0) {
    // Leaning forward turns the body only with the front wheel off the ground or the bike almost
    // at rest, so at speed the front wheel is not forced into the track. With no lean, the body's
    // spin is left to the physics.
    if (!frontTouches()) body->setAngularVelocity(angvel);
    if (backTouches()) {
      if (vx <= 0.2f) body->setAngularVelocity(angvel);
      if (_vertical > 0) frontwheel->addTorque(_vertical * kFrontSpinTorque);
    } else if (vx <= 0.2f) {
      body->setAngularVelocity(angvel);
    }
  }
}

// With the throttle released on the ground, 2% of the speed goes each step, so about half is left
// after 35 steps. A nose dropped by more than 30 degrees is outside both ranges, so steep descents
// are not slowed.
void RBike::coast() {
  if (!backTouches() || _vertical != 0) return;
  const float angle = bodyAngle();
  if (inRange(angle, 330, 360) || inRange(angle, 0, 90)) body->setVelocity(body->velocity() * kCoast);
}

void RBike::airSpin() {
  if (!backTouches() && _vertical > 0) backwheel->addTorque(_vertical * kAirSpinTorque);
}

void RBike::placeSuspension() {
  if (FSuspension) FSuspension->setPosition(eng::vec3(frontwheel->position(), FSuspension->position().z));
  if (BWheelRod) {
    const eng::vec3 wheel(backwheel->position(), BWheelRod->position().z);
    const eng::vec3 d = wheel - BWheelRod->position();
    eng::vec3 e = eng::eulerAngles(BWheelRod->rotation());
    e.z = std::atan2(d.y, d.x) * eng::kRadToDeg;
    BWheelRod->setRotation(eng::euler(e));
    BWheelRod->lookAt(wheel);
  }
}

void RBike::capSpeed() {
  // Only forward speed is limited; the vertical part is kept, so jumps and falls are unchanged.
  const eng::vec2 v = body->velocity();
  if (v.x >= kSpeedCap) body->setVelocity({kSpeedCap, v.y});
}

void RBike::pushHips(eng::vec3 force) {
  if (!obj || !obj->PhChar) return;
  if (auto* rider = obj->PhChar->get<RagdollRider>()) rider->pushHips(force);
}

// ----- Booster, angular kick and the alternative throttle

void RBike::SetBoosterForce() {
  if (!Isbooster) run(AddBForce());
}

// Isbooster goes up at the first cycle that finds the back wheel on the ground. From then until
// the loop ends, drive() adds nothing and further calls to SetBoosterForce() are ignored.
eng::Routine RBike::AddBForce() {
  for (int k = 0; k < BoostSpeed; ++k) {
    if (backTouches()) {
      body->addForce(BikeDirection * BoostSpeed);
      Isbooster = true;
    }
    co_await eng::wait(0.02f);
  }
  Isbooster = false;
}

// Asks for 100 waits of 0.01 s, about a second in all. Cycles with the back wheel in the air add
// no force but still count.
eng::Routine RBike::Addangularforce() {
  constexpr int kCycles = 100;
  constexpr float kLift = 12000, kPush = 2000;  // N
  for (int k = 0; k < kCycles; ++k) {
    if (backTouches()) {
      body->addForce(eng::vec2(object().up()) * kLift);
      body->addForce(BikeDirection * kPush);
    }
    co_await eng::wait(0.01f);
  }
}

void RBike::ApplyTorqueBike(float force) {
  const float vx = body->velocity().x;
  if (vx > 18 || vx < -15) return;
  // Braking holds the front wheel until afterdelay() frees it 0.1 s later, and arms RaceAtStart
  // for the next launch.
  if (_vertical < 0) {
    frontwheel->freezePosition(true);
    RaceAtStart = true;
    body->addForce({0, 0});
    after(0.1f, &RBike::afterdelay);
    return;
  }
  body->addForce(BikeDirection * _vertical * force);
  if (!RaceAtStart) return;
  // While armed, a throttle of 0.5 holds the forward speed at 5 and stays armed; 0.9 throws the
  // nose up once and disarms.
  if (_vertical > 0.8f) {
    RaceAtStart = false;
    body->setAngularVelocity(800);
  } else if (_vertical > 0.3f) {
    body->setVelocity({5, body->velocity().y});
  }
}

void RBike::afterdelay() { frontwheel->clearConstraints(); }

void RBike::HideControls() {
  if (UiControls) UiControls->setActive(false);
}

void RBike::ClearBikeSet() {
  eng::Engine& e = eng::engine();
  // References that are not set are skipped, so this can run before a crash has filled fullset.
  for (eng::Object* o : {fullset.get(), bike3d_col.get(), PhChar.get(), AnChar.get()})
    if (o) e.destroy(*o);
  // onStart() made the controls apart from the bike set, so destroying the set does not remove
  // their camera.
  if (UICamera) e.destroy(UICamera->object());
}
