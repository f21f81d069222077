// BikeTrigger: the trigger volume of a save point, a star or a bomb beside the campaign bike's line.
#pragma once

#include "engine/maths/pose.h"
#include "engine/scene/behaviour.h"

namespace eng {
class MeshRenderer;
class SpriteRenderer;
}  // namespace eng

/// A child of the pick-up's visible object, which it destroys when the pick-up is used up. A bomb
/// is told by its own object's name, "BombShape", whatever its Type.
class BikeTrigger : public eng::Behaviour {
 public:
  enum triggerType { isSavePoint = 0, isStar = 1 };

  /// The save point's lamp body, whose material turns white on the first pass.
  eng::Ref<eng::MeshRenderer> savePointLight;
  /// The save point's lamp, which turns green when the bike passes; green is its only memory.
  eng::Ref<eng::SpriteRenderer> savePointLight2;
  triggerType Type = isSavePoint;

  static constexpr eng::vec4 kLampLit{0, 1, 0, 1};
  static constexpr eng::vec4 kBodyLit{1, 1, 1, 1};
  static constexpr int kSavePointClip = 6;  // of the sound manager's in-level effects
  static constexpr int kBombClip = 7;

 protected:
  void onTriggerEnter2D(const eng::Contact2D& contact) override;

 private:
  void explode();
  void savePoint();
  void savePointRace(bool opponent);
  void lightLamp(bool withSound);
  eng::Object& pickUp() const;

  /// A star or bomb is used up once, even when two colliders enter in the same step.
  bool usedUp_ = false;
};
