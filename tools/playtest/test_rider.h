// The test rider: rides the campaign bike with the four ride buttons only, deciding ten times a
// second, looking at the bike and the track ahead as a player would.
#pragma once

#include <optional>

#include "engine/frame/engine.h"

namespace playtest {

class TestRider {
 public:
  static constexpr int kFramesPerDecision = 6;  // 0.1 s: ten changes a second at most
  static constexpr float kPitchSlack = 10;      // degrees off the landing slope that it tolerates
  static constexpr float kWheelieHigh = 35;     // degrees nose up: lean forward above it
  static constexpr float kWheelieLow = -30;     // degrees nose down: lean back below it

  explicit TestRider(eng::Engine& engine) : engine_(engine) {}
  ~TestRider();
  /// Called every frame before it runs: presses and releases the buttons it wants.
  void update();
  void releaseAll();

 private:
  enum Lean { None, Back, Forward };
  Lean decide();
  void hold(std::string_view button, bool down, int finger);

  eng::Engine& engine_;
  int frame_ = 0;
  bool throttle_ = false;
  Lean lean_ = None;
};

}  // namespace playtest
