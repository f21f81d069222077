// The main-thread queue: work queued from any thread runs on the main thread, in order, once,
// and waits while the clock stands still.
#include "game/services/main_thread.h"

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/frame/engine.h"

namespace {

using eng::Engine;

// Queues work from the test or from other threads, lets frames run it, and compares the order in
// which it ran. Queueing is a static call, while the work is done by a component that needs a
// frame to start. Functions that take a parameter are kept apart from plain ones and go first in a
// pass. That decides whether work queued during a pass still runs in it or waits for the next.
struct MainThreadTest : testing::Test {
  Engine engine{{.faultsAreFatal = true}};
  std::vector<std::string> ran;

  // A new queue drops whatever was waiting, so it has to be running before a test queues anything.
  MainThreadTest() {
    engine.create("PluginManager").add<MainThread>();
    engine.frame();  // the queue starts
  }
  MainThread::Func note(std::string what) {
    return [this, what] { ran.push_back(what); };
  }
};

TEST_F(MainThreadTest, WorkFromOtherThreadsRunsOnTheMainThreadOnceAndInOrder) {
  constexpr int kThreads = 4, kEach = 200;
  const auto mainThread = std::this_thread::get_id();
  // One list for each producer, because order is promised only among the calls of one thread. The
  // lists need no lock as long as every callback runs on the main thread; the atomic counter
  // beside them stays sound even if one doesn't.
  std::vector<std::vector<int>> seen(kThreads);
  std::atomic<int> offMain = 0;
  std::vector<std::thread> producers;
  for (int t = 0; t < kThreads; ++t)
    producers.emplace_back([&, t] {
      // The callbacks hold references to locals of this test, so the queue must be empty before it
      // returns. The thread's number and the loop index are copied, since both change before the
      // callback runs.
      for (int i = 0; i < kEach; ++i)
        MainThread::Call([&, t, i] {
          offMain += std::this_thread::get_id() != mainThread;
          seen[t].push_back(i);
        });
    });
  // Frames run while the producers are still queueing.
  for (int f = 0; f < 3; ++f) engine.frame();
  // After the joins nothing more can be queued, and the two frames below run what is left.
  for (auto& p : producers) p.join();
  engine.frame();
  engine.frame();

  EXPECT_EQ(offMain, 0);
  std::vector<int> inOrder(kEach);
  for (int i = 0; i < kEach; ++i) inOrder[i] = i;
  // Equal lists also show that none of the 200 calls was lost or run twice.
  for (const auto& s : seen) EXPECT_EQ(s, inOrder);
}

TEST_F(MainThreadTest, APassRunsCallsFirstThenFuncsAndWhatTheyQueue) {
  MainThread::Call(note("A"));
  MainThread::Call([this] {
    ran.push_back("B");
    MainThread::Call(note("B's own"));
    MainThread::Call([this](const std::any& p) { ran.push_back(std::any_cast<std::string>(p)); },
                     std::string("call from B"));
  });
  MainThread::Call(note("C"));
  MainThread::Call(
      [this](const std::any& p) { ran.push_back("call " + std::to_string(std::any_cast<int>(p))); }, 7);
  EXPECT_TRUE(ran.empty()) << "Call only queues";
  engine.frame();
  // The call with 7 was queued last but runs first. B's plain function joins the list being worked
  // through and still runs in this pass, after C; its call with a parameter comes too late and
  // waits for the next frame.
  EXPECT_EQ(ran, (std::vector<std::string>{"call 7", "A", "B", "C", "B's own"}));
  engine.frame();
  EXPECT_EQ(ran.back(), "call from B");
  EXPECT_EQ(ran.size(), 6u);
}

TEST_F(MainThreadTest, QueuedWorkWaitsWhileTheClockStandsStill) {
  engine.time().setTimeScale(0);
  MainThread::Call(note("reward"));
  for (int f = 0; f < 30; ++f) engine.frame();
  EXPECT_TRUE(ran.empty());
  engine.time().setTimeScale(1);
  engine.frame();
  EXPECT_EQ(ran, std::vector<std::string>{"reward"});
}

TEST_F(MainThreadTest, AFailingCallIsDroppedAndTheRestStillRun) {
  // The engine is set to make faults fatal, yet the exception never gets that far: the queue lets
  // it end only the one call.
  MainThread::Call([] { throw std::runtime_error("a picture that won't decode"); });
  MainThread::Call(note("after"));
  engine.frame();
  EXPECT_EQ(ran, std::vector<std::string>{"after"});
  engine.frame();
  EXPECT_EQ(ran.size(), 1u);
}

TEST_F(MainThreadTest, ANewQueueDropsWhatAnEarlierRunLeft) {
  // The first engine gets no further frame, so this work is still waiting when the second engine's
  // queue starts.
  MainThread::Call(note("stale"));
  Engine next{{.faultsAreFatal = true}};
  next.create("PluginManager").add<MainThread>();
  next.frame();
  next.frame();
  EXPECT_TRUE(ran.empty());
}

}  // namespace
