// Following the target, and easing the distance and yaw offset toward the current view's.
#include "game/ride/follow_camera.h"

#include "engine/frame/engine.h"
#include "game/level/game_controller.h"
#include "game/level/legacy_hud.h"
#include "game/level/level_triggers_3d.h"
#include "game/menus/menu_tarnwick.h"
#include "game/names/scene_names.h"
#include "game/ride/campaign_bike.h"
#include "game/ride/intro_camera.h"

namespace {
// After each frame the camera is placed from the current distance and yaw offset, and only then
// are those two eased, so a change of view shows from the next frame on. Start-up takes the
// distance set on the camera as the normal one and derives the long one from it. Other code
// switches views by changing flags, which the easing step reads anew each time. The simpler camera
// at the end shares none of this state.
constexpr float kFarShare = 1.5f;  // long-view distance over the scene's distance
// The crash zoom closes in to a quarter of the normal distance, and its long view to a half: the
// old camera's 1 and 2 units from 4, kept in proportion for a camera that stands further back.
constexpr float kCrashShare = 0.25f;
constexpr float kCrashFarShare = 0.5f;
constexpr float kNormalAngle = 20, kLongAngle = 10, kSteepAngle = 40;  // degrees of yaw offset
}  // namespace

void SmoothFollowCs::clearLongViews() {
  if (SmoothFollowCs* cam = mee.get()) cam->Islongview = cam->Islongview2 = cam->Islongview3 = false;
}

void SmoothFollowCs::onStart() {
  GameController::isLevelCompleted = false;
  const std::string& scene = eng::engine().sceneName();
  if (scene != names::kSceneEditor && scene != names::kSceneTutorial) {
    // A zero saved position or a pending reset clears the skip flag. The reset is used up here, so
    // it counts for one start.
    if (triggercheck::savepos == eng::vec3(0) || Leveltarget::isreset) {
      Leveltarget::isreset = false;
      Introcam::isskiped = false;
    } else {
      Introcam::isskiped = true;
    }
  }
  // Both are read before easing starts to change distance: from 4, Fardistance is 6, and the
  // second and third long views head for 9.
  Fardistance = distance * kFarShare;
  Normaldistance = distance;
  _gamecontroller = GameController::Instance;
}

void SmoothFollowCs::onAfterFrame() {
  if (GameController* hub = _gamecontroller.get(); hub && hub->Gamestatus == GameController::kLevelFail)
    return;
  eng::Object* target = player.get();
  // Once the rider is released the camera stays where it is, though easing goes on.
  const bool released = RBike::obj && RBike::obj->holded == RBike::Released;
  if (target && !released) follow(*target);
  ease();
}

void SmoothFollowCs::follow(eng::Object& target) {
  const float dt = eng::time().deltaTime();
  const float wantedYaw = eng::eulerAngles(target.rotation()).y + angle;
  const float wantedHeight = target.position().y + height;
  const float yaw = eng::lerpAngle(eng::eulerAngles(object().rotation()).y, wantedYaw, rotationDamping * dt);
  const float y = eng::lerp(object().position().y, wantedHeight, heightDamping * dt);
  // Backs off along the smoothed yaw, not the target's own; at yaw 0, a target at z 10 and
  // distance 4 give z 6.
  eng::vec3 p = target.position() - eng::euler(0, yaw, 0) * eng::vec3(0, 0, 1) * distance;
  p.y = y;
  object().setPosition(p);
  object().lookAt(target.position());
}

void SmoothFollowCs::ease() {
  const float dt = eng::time().deltaTime();
  // The first flag set wins, so the crash zoom runs only when all three long views are off.
  if (Islongview) {
    distance = eng::lerp(distance, Fardistance, dt);
    angle = eng::lerp(angle, kLongAngle, dt);
  } else if (Islongview2) {
    distance = eng::lerp(distance, Fardistance * 1.5f, dt);
    angle = eng::lerp(angle, kLongAngle, dt);
  } else if (Islongview3) {
    distance = eng::lerp(distance, Fardistance * 1.5f, dt * 0.5f);
    angle = eng::lerp(angle, kSteepAngle, dt * 0.5f);
  } else if (Menu_Tarnwick::goingtoFail) {
    // Worked out from Normaldistance, so repeating it each frame doesn't shrink it further: from 4
    // it stays 2, while distance closes in on 1.
    Fardistance = Normaldistance * kCrashFarShare;
    distance = eng::lerp(distance, Normaldistance * kCrashShare, dt * 15);
    angle = eng::lerp(angle, kSteepAngle, dt * 0.5f);
  } else {
    distance = eng::lerp(distance, Normaldistance, dt);
    angle = eng::lerp(angle, kNormalAngle, dt);
  }
}

void RCamFollow::onStart() {
  if (Target) dir = glm::normalize(object().position() - Target->position());
}

void RCamFollow::onFrame() {
  if (!Target) return;
  const eng::vec3 goal = Target->position() + dir * dist;
  object().setPosition(object().position() + (goal - object().position()) * 0.5f);
}
