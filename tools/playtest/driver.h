// The playtest driver: the real game without a window, driven one command a line.
#pragma once

#include <chrono>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/launch.h"
#include "engine/frame/engine.h"
#include "tools/playtest/test_rider.h"

namespace playtest {

/// A command that failed: the driver prints the line and the reason and exits 1.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Driver {
 public:
  explicit Driver(const app::Launch& launch, std::ostream& out, glm::ivec2 screen = {1280, 720});
  ~Driver();
  /// Runs every line of a script; throws Failure with "line N: reason" at the first that fails.
  void run(std::istream& script);
  /// Runs one command line.
  void command(const std::string& line);

 private:
  void frames(int n);
  void frame();
  void paceWhileRequesting();
  void seconds(float s) { frames(static_cast<int>(std::lround(s * 60))); }
  eng::vec2 target(const std::string& name);
  eng::vec2 worldPoint(const std::string& at);
  /// Rides to the finish, or with `toCrash` to a crash and the fail that follows it.
  void ride(std::optional<float> limit, bool toCrash);
  /// Holds the throttle alone until the finish, a crash or `limit` s, and prints which came.
  void rideThrottleOnly(float limit);
  /// Loads the level again as it resumes after a fall past its save point `number` (1 is the first
  /// along the track).
  void fromSavePoint(int number);
  /// Prints the set pieces: each command, its template and its narrowest gap, or the table of
  /// docs/tracks.md.
  void pieces(bool table);
  /// Holds the main camera still, framing what the named object draws.
  void look(const std::string& name);
  /// Puts the main camera at an object's position and rotation: a camera pose seen as it is.
  void view(const std::string& name);
  void where(const std::string& name);
  /// Prints each piece placed in the level editor, in placing order.
  void placed();
  void userLevels();
  void tree();
  void stats();
  void monkey(int n, bool stay);
  /// Opens `scene` again after the monkey left it.
  void returnTo(const std::string& scene);
  /// The buttons shown that take a tap, with their points on the screen, in the tree's order.
  struct ShownButton {
    eng::Object* object;
    eng::vec2 at;
  };
  std::vector<ShownButton> shownButtons();
  /// Leads back to the bare main menu as a player would, by the back key and the buttons that lead
  /// home or close a page; fails, naming the scene and its buttons, when nothing leads out.
  void findTheWayOut(int step);
  /// The first shown button whose name says that it leads home, back, on or out; none if none.
  std::optional<ShownButton> wayOutButton();
  void waitUntil(const std::vector<std::string>& w);
  void startUp();
  void open(std::string_view scene);

  std::string scratch_;  // the temporary data folder, removed at the end; empty with --data
  std::uint64_t seed_;   // --seed, which also sets the monkey's choices
  std::optional<eng::DataFolder> data_;
  std::unique_ptr<eng::Engine> engine_;
  std::ostream& out_;
  std::unique_ptr<TestRider> rider_;
  RideHints hints_;        // of the track being ridden, for the test rider
  double longestAir_ = 0;  // s, both wheels off the ground at once, in the last ride
  int lastFails_ = 0;      // level fails counted in the last ride to a crash
  std::vector<std::pair<std::string, int>> fingers_;  // target name and finger id held down
  int nextFinger_ = 1;
  bool started_ = false;      // start-up has run its first scene
  double levelOpenedAt_ = 0;  // s of game time at which the last scene opened
  struct Sample {
    double simMs, drawMs, totalMs;
    bool drawn;
  };
  bool drawing_ = false;  // draw on or plain
  int drawEvery_ = 1;     // frames, with `draw MODE every N`: one drawn, the others simulated
  long framesRun_ = 0;
  std::vector<Sample> samples_;
  std::string noDrawing_;  // why there is no renderer, when there is none
  std::chrono::steady_clock::time_point lastFrameAt_;
};

}  // namespace playtest
