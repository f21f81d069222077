// The animation controller: integer parameters choose a pose, and the bones blend toward it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/maths/pose.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace eng {

class Object;

/// The local rotations (and, where given, positions) of named bones.
struct PoseClip {
  struct Bone {
    std::string name;
    quat rotation{1, 0, 0, 0};
    std::optional<vec3> position;
  };
  std::vector<Bone> bones;
};

class Animator : public Component {
 public:
  /// A pose shown while `parameter` equals `value`; the first that matches wins.
  struct State {
    std::string parameter;
    int value = 0;
    PoseClip clip;
  };
  std::vector<State> states;
  /// The pose when no state matches: the rest pose as composed.
  float blendTime = 0.25f;  // s of game time to cross from one pose to the next

  void setInteger(std::string_view name, int value);
  int integer(std::string_view name) const;

 protected:
  void onStart() override;
  void onFrame() override;

 private:
  struct Track {
    Ref<Object> bone;
    Pose rest;
  };
  Track* track(const std::string& name);
  std::vector<std::pair<std::string, int>> parameters_;
  std::vector<std::pair<std::string, Track>> tracks_;
};

/// Bends a two-bone limb so that its end reaches a target: hands on grips, feet on pegs.
class TwoBoneIK : public Component {
 public:
  struct Chain {
    Ref<Object> upper, lower, end;
    Ref<Object> target;
    /// Which way the middle joint bends, in the frame of this component's object.
    vec3 pole{0, 0, 1};
  };
  std::vector<Chain> chains;

 protected:
  void onFrame() override;
  void onAfterFrame() override;

 private:
  void solve(const Chain& c);
};

}  // namespace eng
