// The test rider: rides the campaign bike with the four ride buttons only, deciding ten times a
// second, looking at the bike and the track ahead as a player would.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/frame/engine.h"

namespace playtest {

/// What a track tells the test rider beyond what it sees, read from NAME.hints beside
/// NAME.track: one hint a line, '#' starts a comment.
///   wait X SECONDS   brake to a stop with the front wheel before x = X, stand SECONDS, ride on
///   wait X SECONDS every PERIOD
///                    the same, riding on when the game clock next stands SECONDS into a period:
///                    the pieces that swing by the game clock (rockers, pendulums, pingpongs) are
///                    then where they were on every ride
///   wait X SECONDS cycle PERIOD
///                    the same by the clock of the level, from when it opened: for the pieces
///                    that start their round as the level opens (gate arms, jars, rams)
///   ... after LEAST  a timed wait that stands LEAST seconds first (on a truck that must arrive)
///   speed X0 X1 V    ride no faster than V units/s while the front wheel is between X0 and X1
struct RideHints {
  struct Wait {
    float x, seconds;
    float period = 0;          // s; 0 for a plain wait
    bool sinceOpened = false;  // its period runs from the level's opening, not the game's start
    float least = 0;           // s that a timed wait stands at the least
  };
  struct Speed {
    float x0, x1, v;
  };
  std::vector<Wait> waits;  // in the order they come along the track
  std::vector<Speed> speeds;
  /// The hints beside a track file; none when there is no such file. Throws std::runtime_error
  /// naming the file and line of a malformed hint.
  static RideHints besideTrack(const std::string& trackPath);
  /// The hints of a campaign level's track ("tracks/canyon_04.track"), which live with the tests
  /// in tests/levels/ as canyon_04.hints.
  static RideHints forLevel(const std::string& trackFile);
  /// Reads a hints file; none when there is no such file.
  static RideHints read(const std::string& path);
};

class TestRider {
 public:
  static constexpr int kFramesPerDecision = 6;  // 0.1 s: ten changes a second at most
  static constexpr float kPitchSlack = 10;      // degrees off the landing slope that it tolerates
  static constexpr float kWheelieHigh = 35;     // degrees nose up: lean forward above it
  static constexpr float kWheelieLow = -30;     // degrees nose down: lean back below it
  static constexpr float kApproach = 8;         // units before a wait where it slows to a creep
  static constexpr float kCreep = 3;            // units/s on the way to a wait
  static constexpr float kBrakeOver = 2;        // units/s over a limit at which it brakes, not coasts
  static constexpr float kStallSeconds = 1.5f;  // held this long with the throttle open...
  static constexpr float kStallReach = 0.4f;    // ...within this many units of one place: it rocks
  static constexpr float kRockSeconds = 0.6f;   // each lean of the rocking

  /// How it rides: as well as it can, or holding the throttle and pressing nothing else.
  enum class Style { Skilled, ThrottleOnly };

  /// `levelOpenedAt` is the game time at which the level being ridden opened.
  explicit TestRider(eng::Engine& engine, RideHints hints = {}, Style style = Style::Skilled,
                     double levelOpenedAt = 0)
      : engine_(engine), hints_(std::move(hints)), style_(style), levelOpenedAt_(levelOpenedAt) {}
  ~TestRider();
  /// Called every frame before it runs: presses and releases the buttons it wants.
  void update();
  void releaseAll();

 private:
  enum Lean { None, Back, Forward };
  enum Pedal { Throttle, Coast, Brake };
  Lean decide();
  /// Throttle, coast or brake, as the hints ask at the front wheel's place.
  Pedal pedal();
  /// Standing at a timed wait whose moment has come this frame.
  bool timedWaitDue() const;
  void hold(std::string_view button, bool down, int finger);

  eng::Engine& engine_;
  int frame_ = 0;
  Pedal pedal_ = Coast;
  bool pressed_ = false;  // the pedal has been set at least once
  bool settled_ = false;  // the bike has stood on both wheels since the ride began
  Lean lean_ = None;
  RideHints hints_;
  Style style_;
  double levelOpenedAt_;
  size_t wait_ = 0;            // the next wait of the hints
  bool arrived_ = false;       // the bike has been brought to that wait
  double standingSince_ = -1;  // s of game time the bike has stood at that wait, or -1
  eng::vec2 stalledAt_{0};     // where the bike has stood with the throttle open...
  double stalledSince_ = 0;    // ...since this game time
};

}  // namespace playtest
