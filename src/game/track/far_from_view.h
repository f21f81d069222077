// Set pieces that run by themselves, rested while they are far from the camera's view.
#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

/// A part of a set piece that moves by itself every frame, whether anyone sees it or not: a
/// spinning wheel, a swinging weight.
class RunsAlone {
 public:
  /// Stops its frames while it is far from the view.
  virtual void restAway() = 0;
  /// Starts them again, `away` seconds of game time after it stopped, where it would be by then.
  virtual void comeBack(double away) = 0;
  /// How far its own motion carries its object from where it stands, beyond the size of its parts.
  virtual float travel() const { return 0; }

 protected:
  RunsAlone() = default;
  RunsAlone(const RunsAlone&) = default;
  RunsAlone& operator=(const RunsAlone&) = default;
  ~RunsAlone() = default;
};

/// On a track's root: rests the parts under it that run alone while they are far from what the
/// main camera sees, and brings each back as the view comes near. A long track has hundreds of
/// them, and only the few in view need their frames.
class FarFromView : public eng::Behaviour {
 public:
  /// Units beyond the view, either side, where parts still run: more than the 2D physics' reach
  /// round the rider, so that a part comes back before anything could touch it.
  static constexpr float kMargin = 40;
  /// Depths in front of the track and behind it that the view is measured at: a part is seen
  /// farther along behind the track than on it.
  static constexpr float kNearest = -10;
  static constexpr float kFarthest = 40;

 protected:
  void onStart() override;
  void onFrame() override;

 private:
  struct Part {
    eng::Ref<eng::Component> component;
    RunsAlone* runs = nullptr;
    float x = 0;  // where its object stands
    double restedAt = 0;
  };
  /// Along x, the stretch that the main camera sees, or none without one.
  bool viewed(float& from, float& to);
  void rest(Part& part, double now);
  void bringBack(Part& part, double now);

  eng::Ref<eng::Camera> camera_;
  std::vector<Part> parts_;  // by x
  float reach_ = 0;          // the most that any part reaches from where it stands
  // The parts that run: [awakeFrom_, awakeTo_) of the list.
  std::size_t awakeFrom_ = 0, awakeTo_ = 0;
};
