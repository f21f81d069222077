// InfoText: the level's information text (that coins were collected), faded in and out again.
#pragma once

#include "engine/maths/pose.h"
#include "engine/scene/behaviour.h"

/// Fades its object, whose Tinted components carry the text, and parks it out of view between shows.
class InfoText : public eng::Behaviour {
 public:
  /// The information text of the running scene, set on its first frame.
  static inline eng::Ref<InfoText> obj;

  static constexpr float kShownY = 4.27f;   // local height while shown
  static constexpr float kParkedY = 6.0f;   // local height once faded out
  static constexpr float kHoldTime = 1.5f;  // s from the start of a show to its fade-out
  static constexpr float kFadeTime = 1.0f;  // s

  /// x and z are the object's own; y is set by the shows.
  eng::vec3 pos{0};

  void ShowText();
  void Showw();
  void Hidee();
  void ResetVal();

 protected:
  void onStart() override;
};
