// Track pieces that give way under the bike: a bridge section that drops with a blast and comes
// back, pieces that a passing body drops, blocks that fall with a shove, a group blown apart,
// effects at a group's parts, and an object kept returning to its start.
#pragma once

#include <string>

#include "engine/maths/pose.h"
#include "engine/scene/behaviour.h"

/// A bridge section on a kinematic body: it drops when the rear wheel leaves it, and stands again
/// where it was 6.4 s later.
class Bridge : public eng::Behaviour {
 public:
  static constexpr float kFallAfter = 0.1f;  // s of game time
  static constexpr float kBackAfter = 6.3f;  // s after the fall began
  static constexpr float kBlastLife = 1.25f;

  eng::vec3 startpos{0}, effectpos{0};
  eng::quat startrot{1, 0, 0, 0};
  eng::Ref<eng::Object> effect;  // marks where the blast shows; hidden
  std::string Blast;             // the blast's template

 protected:
  void onStart() override;
  void onContactExit3D(const eng::Contact3D& contact) override;

 private:
  eng::Routine waitforblast();
};

/// On a moving body: a "Bridge"-tagged piece it leaves falls.
class Collisioncheck : public eng::Behaviour {
 protected:
  void onContactExit3D(const eng::Contact3D& contact) override;
};

/// Where a falling piece's shove comes from: a whole number of newtons straight down, drawn anew
/// each fall, and the sideways parts of the setting.
struct FallingShove {
  static constexpr int kLeast = -600, kMost = -200;  // N
  static constexpr eng::vec3 kTurn{0, 10, 0};        // N m, about the piece's own axes
};

/// On a child of a block: a wheel of the campaign bike touching it drops the block shortly after.
class fallingCube : public eng::Behaviour {
 public:
  float randomForce = 0;
  eng::vec3 forceVals{0};  // x and z: the shove's sideways parts
  float secsToWait = 0.4f;

 protected:
  void onContactEnter2D(const eng::Contact2D& contact) override;

 private:
  eng::Routine delaytoFall();
};

/// Takes a dropped piece out of play once it has fallen `depth` below where it stood. Nothing
/// catches it under the track, and a body that falls for ever stays awake: a level's fallen
/// slabs would cost the physics more with every row the bike crosses.
class FallenAway : public eng::Behaviour {
 public:
  float depth = 40;  // units: out of the widest view, and under any water below the track

 protected:
  void onStart() override;
  void onPhysicsStep() override;

 private:
  float startY_ = 0;
};

/// A 3D wheel touching it drops every direct child of `objtoFall`, each with its own shove.
class fallingObjectTrigger : public eng::Behaviour {
 public:
  static constexpr float kWait = 0.4f;  // s of game time
  float randomForce = 0;
  eng::Ref<eng::Object> objtoFall;
  eng::vec3 forceVals{0};

  void fun();

 protected:
  void onContactEnter3D(const eng::Contact3D& contact) override;

 private:
  eng::Routine delaytoFall();
};

/// Blows the direct children of `blastobj` apart, with an effect at each, a second after the
/// front wheel enters its volume (or the space key goes down).
class enablerigids : public eng::Behaviour {
 public:
  static constexpr float kWait = 1;         // s of game time
  static constexpr float kPartMass = 0.1f;  // kg
  static constexpr float kStrength = 50;
  static constexpr eng::vec3 kCentre{0, 0, -1};  // world point the blast pushes from
  static constexpr float kRadius = 1000;
  static constexpr float kUpwards = 10000;
  static constexpr float kEffectLife = 1;  // s

  eng::Ref<eng::Object> blastobj;
  std::string blasteffect;  // the effect's template

 protected:
  void onFrame() override;
  void onTriggerEnter3D(const eng::Contact3D& contact) override;

 private:
  eng::Routine waitforblast();
};

/// After any contact, an effect at each of its own children.
class Particlecreator : public eng::Behaviour {
 public:
  std::string effect;     // the effect's template
  float Timet = 0;        // s before the effects
  float Destroytime = 1;  // s each effect lives

 protected:
  void onContactEnter3D(const eng::Contact3D& contact) override;

 private:
  eng::Routine waitforblast();
};

/// Puts its body back at its start, at rest, a second after its first frame and every 5 s after.
class createcubes : public eng::Behaviour {
 public:
  static constexpr float kFirst = 1, kEvery = 5;  // s of game time
  eng::vec3 startpos{0};

  void create();

 protected:
  void onStart() override;
};
