// Chains of 2D links that tear apart where they are bent or stretched too far, and that sleep
// while they hang still far from the bike.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics2d/physics2d.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

/// One link of a chain: it breaks from the link its hinge holds on to when the two bend apart by
/// more than `breakAngle` or drift apart by more than `breakDistance`. A broken link lets go,
/// vanishes and stops colliding; all links of a scene share one break sound.
class Breakable : public eng::Behaviour {
 public:
  /// Name of the scene object that carries the shared break sound.
  static constexpr std::string_view kSoundPlayerName = "Break Sound Player";
  /// A freshly enabled link holds, however strained, for this long (s of game time): a chain
  /// settling into place must not tear itself apart.
  static constexpr double kGraceSeconds = 1;
  /// How long a break effect stays in the scene (s of game time).
  static constexpr float kEffectSeconds = 1;

  /// The source that plays every link's break sound, on its own object in the scene.
  static inline eng::Ref<eng::AudioSource> audioSrc;

  float breakAngle = 30;       // degrees between the up directions of neighbouring links
  float breakDistance = 1.3f;  // world units between neighbouring links' positions
  /// Whether the whole chain (the links under one parent) stops after `maxBreakCount` breaks.
  bool limitBreakCount = false;
  int maxBreakCount = 3;
  std::shared_ptr<const eng::AudioClip> chainBreakSound;
  std::string breakFX;  // template of the break effect; empty for none

  eng::Ref<eng::HingeJoint2D> joint;           // this link's hinge; its own object's by default
  eng::Ref<eng::HingeJoint2D> connectedJoint;  // the neighbour's hinge, if it has one
  eng::Ref<eng::Object> connectedObject;       // the neighbour this link holds on to
  eng::Ref<eng::Object> tr;                    // the link's object; its own by default
  bool broken = false;
  bool jointGot = false;  // the neighbour has been looked up since the last enabling
  double time = 0;        // game time of the last enabling, s
  int breakCount = 0;     // breaks counted against this link (the chain's, when limited)

 protected:
  void onCreate() override;
  void onEnable() override;
  void onPhysicsStep() override;

 private:
  void GetConnectedObject();
  void Break();
  /// The angle between this link's up direction and its neighbour's, degrees.
  float bendAngle() const;
};

/// On a chain's parent: once every link hangs still and the bike is far from all of them, the
/// links are put to sleep, so that a level's idle bridges cost the physics nothing. Left alone, a
/// hanging chain never sleeps: its hinges tremble just above the physics' own stillness. The bike
/// touching a link wakes the chain. Still means just above that trembling: a chain frozen while it
/// still creeps into its sag hangs too taut, and bends too sharply under the bike.
class RestingChain : public eng::Behaviour {
 public:
  static constexpr float kStillSpeed = 0.02f;  // units/s at most, for each link
  static constexpr float kStillTurn = 1.5f;    // degrees/s at most, for each link
  static constexpr float kClearance = 20;      // units at least from the bike to the nearest link
  static constexpr float kCheckSeconds = 0.5f;

 protected:
  void onPhysicsStep() override;

 private:
  float sinceCheck_ = 0;
};
