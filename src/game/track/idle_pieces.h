// Pieces that carry settings but do not act in play: a ground-sampling aid for the debug view,
// and two props whose behaviour was never filled in.
#pragma once

#include <vector>

#include "engine/maths/pose.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

/// Samples the ground under the line from `start` to `end` every frame, for the debug view.
class PolyGenerator : public eng::Behaviour {
 public:
  static constexpr int kSamples = 150;
  eng::Ref<eng::Object> start;
  eng::Ref<eng::Object> end;
  float precesion = 0.5f;  // units; kept for content, the sampling steps a fixed half unit

  std::vector<eng::vec3> points;  // where the downward rays met the ground, in order

 protected:
  void onFrame() override;
};

/// A car meant to drift along its points; it does nothing.
class Cardrifting : public eng::Behaviour {
 public:
  std::vector<eng::Ref<eng::Object>> Movepoints;
  float Timetodrift = 5;  // s

  void Makecardrift() {}
  static inline const eng::Messages<Cardrifting> messages{{"Makecardrift", &Cardrifting::Makecardrift}};
};

/// A ground marker without behaviour.
class groundhit : public eng::Behaviour {};
