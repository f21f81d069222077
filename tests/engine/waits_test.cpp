// Waiting in game time: delayed calls and routines, and how they end.
#include <vector>

#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "engine/scene/behaviour.h"

namespace {

using eng::Engine;

// The tests that destroy a waiter can't read its own members afterwards, so these totals are what
// they check.
int gRings = 0, gSteps = 0;  // counted outside the waiters, which die in these tests

// Keeps the game time of each ring and the number of steps its routine has taken.
struct Waiter : eng::Behaviour {
  std::vector<double> calls;
  int steps = 0;
  void Ring() {
    calls.push_back(eng::time().time());
    ++gRings;
  }
  void later(float s) { after(s, &Waiter::Ring); }
  void repeat(float first, float period) { every(first, period, &Waiter::Ring); }
  void stop() { cancel(&Waiter::Ring); }
  // Steps first and waits afterwards, so the steps fall at 0, 0.5, 1.0 seconds and so on. The
  // first is taken inside run(), before any frame.
  eng::Routine count(int n) {
    for (int i = 0; i < n; ++i) {
      ++steps;
      ++gSteps;
      co_await eng::wait(0.5f);
    }
  }
};

struct WaitsTest : ::testing::Test {
  Engine engine{{.faultsAreFatal = true}};
  eng::Object& host = engine.create("Host");
  Waiter& w = host.add<Waiter>();
  void seconds(float s) {
    // Counts a frame as a sixtieth of a second; adding 0.5 rounds to the nearest whole frame, so
    // 0.9 s is 54 frames.
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) engine.frame();
  }
};

TEST_F(WaitsTest, ADelayedCallComesOnceAtItsTimeInGameTime) {
  w.later(1.0f);
  seconds(0.9f);
  EXPECT_TRUE(w.calls.empty());
  seconds(0.2f);
  ASSERT_EQ(w.calls.size(), 1u);
  EXPECT_NEAR(w.calls[0], 1.0, 1.0 / 60);
  seconds(2);
  EXPECT_EQ(w.calls.size(), 1u);
}

TEST_F(WaitsTest, TimeScaleZeroHoldsEveryWait) {
  w.later(0.5f);
  w.run(w.count(3));
  engine.time().setTimeScale(0);
  seconds(3);
  EXPECT_TRUE(w.calls.empty());
  // The one step was taken when the routine began; its wait stands still like the delayed call.
  EXPECT_EQ(w.steps, 1);
  engine.time().setTimeScale(1);
  seconds(0.6f);
  EXPECT_EQ(w.calls.size(), 1u);
  EXPECT_EQ(w.steps, 2);
}

TEST_F(WaitsTest, DelayedCallsComeOnAnInactiveObjectButRoutinesStop) {
  w.later(0.5f);
  w.run(w.count(10));
  // Both waits are pending here. The delayed call still comes, but the routine ends at its first
  // step.
  host.setActive(false);
  seconds(2);
  EXPECT_EQ(w.calls.size(), 1u);
  EXPECT_EQ(w.steps, 1);
  host.setActive(true);
  seconds(2);
  EXPECT_EQ(w.steps, 1);  // a routine stopped by deactivation does not come back
}

TEST_F(WaitsTest, RepeatedCallsRunUntilCancelled) {
  w.repeat(0.5f, 0.25f);
  // The extra 0.05 s leaves room for the call at 1.0, with the next not due until 1.25.
  seconds(1.05f);
  EXPECT_EQ(w.calls.size(), 3u);  // at 0.5, 0.75 and 1.0
  w.stop();
  seconds(1);
  EXPECT_EQ(w.calls.size(), 3u);
}

TEST_F(WaitsTest, EverythingDiesWithItsObject) {
  w.later(0.5f);
  w.run(w.count(10));
  // Cleared after the start, since the routine's first step has already been counted.
  gRings = gSteps = 0;
  engine.destroy(host);
  seconds(2);
  EXPECT_EQ(gRings, 0);
  EXPECT_EQ(gSteps, 0);
}

TEST_F(WaitsTest, ARoutineOfAnotherComponentDiesWithTheComponentItBelongsTo) {
  eng::Object& other = engine.create("Other");
  auto& owner = other.add<Waiter>();
  // The routine uses the owner's members, so it must end with the owner, although the component
  // that runs it lives on.
  w.run(owner.count(10));  // run by one, a member of the other
  seconds(0.6f);
  EXPECT_EQ(owner.steps, 2);
  gSteps = 0;
  engine.destroy(other);
  seconds(2);
  EXPECT_EQ(gSteps, 0);
}

}  // namespace
