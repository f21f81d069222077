// How the test rider decides: full throttle, and in the air it leans to land square with the slope.
#include "tools/playtest/test_rider.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "content/assets_folder.h"
#include "engine/input/input.h"
#include "engine/physics2d/physics2d.h"
#include "game/names/object_names.h"
#include "game/ride/campaign_bike.h"

namespace playtest {
namespace {

constexpr int kThrottleFinger = 901, kLeanFinger = 902;
constexpr float kStill = 0.1f;        // units/s: the bike has stopped
constexpr float kBrakeMargin = 0.3f;  // units short of a wait's x that it starts braking
constexpr float kRollBack = 1.5f;     // units back from a wait's x that it may roll before creeping up
constexpr float kFramesPerSecond = 60;
constexpr float kLookStep = 0.02f;     // s between points of the predicted flight
constexpr float kLookAhead = 3.0f;     // s of flight it predicts at most
constexpr float kBodyAngularDrag = 2;  // per second, as the bike's body has
constexpr float kWallSlope = 60;       // degrees: ground steeper than this is a loop's wall

float signedAngle(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  if (a > 180) a -= 360;
  if (a < -180) a += 360;
  return a;
}

}  // namespace

RideHints RideHints::besideTrack(const std::string& trackPath) {
  return read(trackPath.substr(0, trackPath.rfind('.')) + ".hints");
}

RideHints RideHints::forLevel(const std::string& trackFile) {
  // The assets folder stands in the source tree, beside the tests.
  const std::filesystem::path source =
      std::filesystem::path(content::assetPath(".")).parent_path().parent_path();
  const std::string stem = std::filesystem::path(trackFile).stem().string();
  return read((source / "tests" / "levels" / (stem + ".hints")).string());
}

RideHints RideHints::read(const std::string& path) {
  RideHints hints;
  std::ifstream in(path);
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::string word;
    if (!(words >> word)) continue;
    float a = 0, b = 0, c = 0;
    std::string clock;
    if (word == "wait" && words >> a >> b) {
      float period = 0, least = 0;
      std::string after;
      if (words >> clock &&
          ((clock != "every" && clock != "cycle") || !(words >> period) || period <= 0 || b < 0 ||
           b >= period || (words >> after && (after != "after" || !(words >> least)))))
        throw std::runtime_error(path + ":" + std::to_string(n) +
                                 ": a timed wait is 'wait X SECONDS every|cycle PERIOD [after LEAST]', "
                                 "SECONDS under PERIOD");
      hints.waits.push_back({a, b, period, clock == "cycle", least});
    } else if (word == "speed" && words >> a >> b >> c) {
      hints.speeds.push_back({a, b, c});
    } else {
      throw std::runtime_error(path + ":" + std::to_string(n) +
                               ": a hint is 'wait X SECONDS [every|cycle PERIOD [after LEAST]]' or 'speed X0 "
                               "X1 V'");
    }
    if (words >> word) throw std::runtime_error(path + ":" + std::to_string(n) + ": too many numbers");
  }
  return hints;
}

TestRider::~TestRider() { releaseAll(); }

void TestRider::hold(std::string_view button, bool down, int finger) {
  auto& input = engine_.input();
  if (!down) {
    input.fingerUp(finger);
    return;
  }
  eng::Object* control = engine_.find(button);
  eng::vec2 at;
  if (!control || !input.locate || !input.locate(*control, at)) return;
  input.fingerDown(finger, {at.x, engine_.logicalSize().y - at.y});
}

void TestRider::releaseAll() {
  engine_.input().fingerUp(kThrottleFinger);
  engine_.input().fingerUp(kLeanFinger);
  pressed_ = false;
  lean_ = None;
}

void TestRider::update() {
  RBike* bike = RBike::obj.get();
  const bool first = frame_ == 0;
  // Standing at a timed wait it watches every frame, as a player watching a moving thing does: it
  // sets off in the frame the moment comes, and counts its tenths of a second on from there. So
  // the whole ride on from the wait is the same however the frames fell before it.
  if (bike && timedWaitDue()) frame_ = 0;
  if (frame_++ % kFramesPerDecision != 0) return;
  if (!bike) return;
  if (style_ == Style::ThrottleOnly) {
    if (!pressed_) hold(names::kForwardInput, true, kThrottleFinger);
    pressed_ = true;
    return;
  }
  if (first) {
    // Ridden on from a save point, the waits behind the bike are over.
    const float x = bike->frontwheel->position().x;
    while (wait_ < hints_.waits.size() && hints_.waits[wait_].x < x) ++wait_;
  }
  // As a player does, it sets off once the bike has come down on both wheels at the start line.
  if (!settled_ && !(bike->frontTouches() && bike->backTouches())) return;
  settled_ = true;
  if (const Pedal want = pedal(); want != pedal_ || !pressed_) {
    hold({}, false, kThrottleFinger);
    if (want == Throttle) hold(names::kForwardInput, true, kThrottleFinger);
    if (want == Brake) hold(names::kBackwardInput, true, kThrottleFinger);
    pedal_ = want;
    pressed_ = true;
  }
  const Lean want = decide();
  if (want == lean_) return;
  hold({}, false, kLeanFinger);
  if (want == Back) hold(names::kLeftLean, true, kLeanFinger);
  if (want == Forward) hold(names::kRightLean, true, kLeanFinger);
  lean_ = want;
}

TestRider::Pedal TestRider::pedal() {
  RBike& bike = *RBike::obj.get();
  const float x = bike.frontwheel->position().x;
  const float v = bike.body->velocity().x;
  float limit = RBike::kSpeedCap + kBrakeOver;
  for (const RideHints::Speed& s : hints_.speeds)
    if (x >= s.x0 && x <= s.x1) limit = std::min(limit, s.v);
  if (wait_ < hints_.waits.size()) {
    const RideHints::Wait& w = hints_.waits[wait_];
    const double now = engine_.time().time();
    // Rolled back well short of the mark, down a sagging bridge's end or a bank, the bike is no
    // longer standing at the wait: it creeps up and stands again.
    if (standingSince_ >= 0 && x < w.x - kRollBack) {
      standingSince_ = -1;
      arrived_ = false;
    }
    if (standingSince_ >= 0) {
      // Standing: no button at all, so that whatever carries the bike is not fought.
      const bool due = w.period > 0 ? timedWaitDue() : now - standingSince_ >= w.seconds;
      if (!due) return Coast;
      standingSince_ = -1;
      arrived_ = false;
      ++wait_;
      return Throttle;
    }
    if (x >= w.x - kApproach) limit = std::min(limit, kCreep);
    // Where the front wheel will be by the next decision.
    const float reach = x + std::max(v, 0.0f) * kFramesPerDecision / kFramesPerSecond + kBrakeMargin;
    if (reach >= w.x || x >= w.x) arrived_ = true;
    // Arrived, it lets the bike settle where it stopped, rolling back a little if it will: the
    // throttle's kick from a stand would only lurch it past the mark again.
    if (arrived_ && x < w.x - kRollBack) arrived_ = false;
    if (arrived_) {
      if (std::abs(v) < kStill) {
        standingSince_ = now;
        return Coast;
      }
      return v > 0 ? Brake : Coast;
    }
  }
  if (v > limit + kBrakeOver) return Brake;
  if (v > limit) return Coast;
  return Throttle;
}

bool TestRider::timedWaitDue() const {
  if (standingSince_ < 0 || wait_ >= hints_.waits.size()) return false;
  const RideHints::Wait& w = hints_.waits[wait_];
  if (w.period <= 0) return false;
  // A timed wait lasts until the clock's next pass through its moment of the period: due in the
  // first frame after it. How far the clock is past the moment is a true modulo, so that before
  // the moment's first pass the wait is not yet due.
  const double now = engine_.time().time();
  const double clock = w.sinceOpened ? now - levelOpenedAt_ : now;
  const double past = clock - w.seconds;
  // A shade over a frame wide, so that rounding in the clock never lets the moment slip between two.
  constexpr double kWindow = 1.01 / kFramesPerSecond;
  return now - standingSince_ >= w.least && past >= 0 && std::fmod(past, double(w.period)) < kWindow;
}

TestRider::Lean TestRider::decide() {
  RBike& bike = *RBike::obj.get();
  // Held still with the throttle open, hung on a lip or a gap's corner: rock the bike free as a
  // player would, forward first.
  const double now = engine_.time().time();
  const eng::vec2 at = bike.body->position();
  if (pedal_ != Throttle || glm::length(at - stalledAt_) > kStallReach) {
    stalledAt_ = at;
    stalledSince_ = now;
  }
  if (now - stalledSince_ > kStallSeconds)
    return std::fmod(now - stalledSince_ - kStallSeconds, 2.0 * kRockSeconds) < kRockSeconds ? Forward : Back;

  const float pitch = signedAngle(bike.body->rotation());
  const bool front = bike.frontTouches(), back = bike.backTouches();
  if (front || back) {
    // Up a loop's wall the bike stands as steep as the wall, which is no wheelie to lean out of.
    auto wall = [](const eng::RayHit2D& under) {
      return std::abs(std::atan2(-under.normal.x, under.normal.y) * eng::kRadToDeg) > kWallSlope;
    };
    if (!front && pitch > kWheelieHigh && !wall(bike.rayHit_back)) return Forward;
    if (!back && pitch < kWheelieLow && !wall(bike.rayHit_front)) return Back;
    return None;
  }
  // In the air: follow the flight until it meets the ground, and compare the pitch it will have
  // there with the slope it lands on.
  const eng::vec2 v0 = bike.body->velocity();
  const eng::vec2 p0 = bike.body->worldCentreOfMass();
  const eng::vec2 g = engine_.physics2d().gravity();
  const float w0 = bike.body->angularVelocity();
  const std::uint32_t ground = ~(1u << layers::kBike2D);
  eng::vec2 previous = p0;
  for (float t = kLookStep; t <= kLookAhead; t += kLookStep) {
    const eng::vec2 p = p0 + v0 * t + 0.5f * g * t * t - eng::vec2(0, 0.4f);
    const eng::vec2 step = p - previous;
    const eng::RayHit2D hit = engine_.physics2d().raycast(previous, step, glm::length(step), ground);
    previous = p;
    if (!hit) continue;
    const float slope = std::atan2(-hit.normal.x, hit.normal.y) * eng::kRadToDeg;
    const float turned = w0 * (1 - std::exp(-kBodyAngularDrag * t)) / kBodyAngularDrag;
    const float miss = signedAngle(pitch + turned - slope);
    if (miss > kPitchSlack) return Forward;
    if (miss < -kPitchSlack) return Back;
    return None;
  }
  return None;
}

}  // namespace playtest
