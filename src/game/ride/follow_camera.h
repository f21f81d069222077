// SmoothFollowCs: the in-level camera. It trails its target from behind at a distance and a
// height, with damping, and eases between the normal view, three long views and the crash zoom.
#pragma once

#include "engine/scene/behaviour.h"

class GameController;

class SmoothFollowCs : public eng::Behaviour {
 public:
  eng::Ref<eng::Object> player;      // the target
  eng::Ref<eng::Object> playerhead;  // the crash target: the campaign bike's hips
  float distance = 1;                // behind the target
  float height = 2;                  // above the target
  float heightDamping = 2;
  float rotationDamping = 3;
  static inline eng::Ref<SmoothFollowCs> mee;
  float Fardistance = 0;
  float Normaldistance = 0;
  bool Islongview = false, Islongview2 = false, Islongview3 = false;
  eng::Ref<GameController> _gamecontroller;
  /// Yaw offset in degrees added to the target's yaw; it keeps its value from scene to scene.
  static inline float angle = 20;

  /// Ends all three long views of the camera in play, if there is one.
  static void clearLongViews();

 protected:
  void onCreate() override { mee = this; }
  void onStart() override;
  void onAfterFrame() override;

 private:
  void follow(eng::Object& target);
  void ease();
};

/// RCamFollow: a simpler camera that closes half the distance to its target each frame.
class RCamFollow : public eng::Behaviour {
 public:
  eng::Ref<eng::Object> Target;
  eng::vec3 dir{0};
  float dist = 5;

 protected:
  void onStart() override;
  void onFrame() override;
};
