// HTTP against a server on loopback: answers on the main thread, every way a request fails,
// downloads that keep the earlier file, cancelling, and quitting in mid-request.
#include "engine/net/http.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "tests/net/loopback_server.h"
#include "tests/store/scratch_folder.h"

namespace {

using Clock = std::chrono::steady_clock;
using eng::Engine;
using eng::HttpOptions;
using eng::HttpReply;
using namespace std::chrono_literals;

constexpr float kShortLimit = 0.3f;    // s: the time limit of the requests that are meant to give up
// Added to a request's limit this gives the longest a failure may take: with kShortLimit that is
// 0.3 + 0.6 = 0.9 s.
constexpr float kGiveUpMargin = 0.6f;  // s beyond a limit that a failed reply may take to arrive
constexpr float kPatience = 5;         // s before a test stops waiting for any answer
// s that "at once" may take: Http waits 0.2 s at most for its worker, and a loaded machine may be
// slow to run it; either way far below the hanging request's own limit of 10 s.
constexpr double kAtOnce = 0.3;

// The steady clock keeps a change of the system time from stretching or shortening a measured
// span.
double secondsSince(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

/// Runs frames until a reply has come or `limit` passes; between frames it waits for the worker.
void frameUntil(Engine& engine, const std::optional<HttpReply>& reply, float limit = kPatience) {
  const auto began = Clock::now();
  // `reply` refers to the caller's optional, which the callback from keep() fills inside
  // engine.frame(), so the loop sees it change. Running out of time is not reported here: the
  // caller has to assert that a reply is there.
  while (!reply && secondsSince(began) < limit) {
    engine.frame();
    // The second look skips the wait once the frame has delivered. Otherwise the wait of up to
    // 0.05 s gives the worker time and keeps the loop from spinning.
    if (!reply) engine.http().awaitAnswer(0.05f);
  }
}

struct HttpTest : testing::Test {
  Engine engine{{.faultsAreFatal = true}};
  nettest::LoopbackServer server;
  storetest::ScratchFolder folder;

  std::optional<HttpReply> reply;
  std::thread::id answeredOn;
  // The callback holds `this`, so a request must not deliver after the fixture is gone; the tests
  // keep their handles as locals, which are dropped first. Each delivery overwrites the last one,
  // which is why the loops over failures reset `reply` before every request.
  std::function<void(const HttpReply&)> keep() {
    return [this](const HttpReply& r) {
      reply = r;
      answeredOn = std::this_thread::get_id();
    };
  }
};

TEST_F(HttpTest, AGoodAnswerComesOnTheMainThreadAtTheStartOfAFrame) {
  server.serve("/doc", "hello, rider", "text/plain");
  auto request = engine.http().get(server.url("/doc"), keep());
  EXPECT_EQ(engine.http().inFlight(), 1);
  // Waiting tells that an answer is there but does not deliver it, so the two checks below still
  // see an open request.
  ASSERT_TRUE(engine.http().awaitAnswer(kPatience));
  EXPECT_FALSE(reply) << "an answer is only handed over by a frame";
  EXPECT_FALSE(request->done());

  engine.frame();
  ASSERT_TRUE(reply);
  EXPECT_TRUE(reply->ok) << reply->error;
  EXPECT_EQ(reply->status, 200);
  EXPECT_EQ(reply->text(), "hello, rider");
  EXPECT_EQ(answeredOn, std::this_thread::get_id());
  EXPECT_TRUE(request->done());
  EXPECT_EQ(engine.http().inFlight(), 0);
}

// One row of a table of failures. `address` first sets up the route on the server it is given and
// then returns the URL to ask for, so it has to run before the request is made.
struct Failure {
  const char* name;
  std::function<std::string(nettest::LoopbackServer&)> address;
  HttpOptions options;
  long status;  // the status that came, 0 when none did
};

TEST_F(HttpTest, EveryFailureEndsAsAFailedReplyWithinItsLimit) {
  const HttpOptions limited{.timeout = kShortLimit};
  // The status in a row is whatever arrived before things went wrong. A body that is cut short,
  // endless or too large still has its 200, because the status line came first; a hanging server,
  // noise or a failed handshake leaves 0.
  const Failure failures[] = {
      {"not found",
       [](auto& s) {
         s.fail("/x", 404);
         return s.url("/x");
       },
       {},
       404},
      {"server error",
       [](auto& s) {
         s.fail("/x", 500);
         return s.url("/x");
       },
       {},
       500},
      {"hanging server",
       [](auto& s) {
         s.hang("/x");
         return s.url("/x");
       },
       limited, 0},
      {"reply cut short",
       [](auto& s) {
         s.cutShort("/x", std::string(1000, 'c'));
         return s.url("/x");
       },
       {},
       200},
      {"reply that never ends",
       [](auto& s) {
         s.endless("/x");
         return s.url("/x");
       },
       limited, 200},
      {"noise", [](auto& s) { return s.noiseUrl(); }, {}, 0},
      {"too large",
       [](auto& s) {
         // 5000 bytes against a cap of 4096.
         s.serve("/x", std::string(5000, 'b'));
         return s.url("/x");
       },
       {.maxBytes = 4096},
       200},
      {"too large, length unsaid",
       [](auto& s) {
         // With 5 s allowed, the cap of 4096 bytes is meant to end this one rather than the clock.
         s.endless("/x");
         return s.url("/x");
       },
       {.timeout = kPatience, .maxBytes = 4096},
       200},
      {"https to a plain server",
       [](auto& s) {
         s.serve("/x", "plain");
         // Dropping the first four characters takes "http" off and leaves "://" and the rest, so
         // the same address is asked for as https.
         return "https" + s.url("/x").substr(4);
       },
       {},
       0},
      {"another scheme", [](auto&) { return std::string("file:///etc/hostname"); }, {}, 0},
  };
  for (const Failure& f : failures) {
    SCOPED_TRACE(f.name);
    // A server for each row, so that "/x" has this row's behaviour alone. It is declared before
    // the request and therefore outlives the handle.
    nettest::LoopbackServer own;
    // A reply left from the row before would end frameUntil at once and be judged in place of this
    // one.
    reply.reset();
    const auto began = Clock::now();
    auto request = engine.http().get(f.address(own), keep(), f.options);
    frameUntil(engine, reply);
    ASSERT_TRUE(reply) << "no answer at all";
    // frameUntil gives up after kPatience, so a longer timeout is cut to that: a row with a limit
    // of 5 s or more gets 5.6 s, a row with 0.3 s gets 0.9 s.
    const float limit = std::min(f.options.timeout, kPatience) + kGiveUpMargin;
    EXPECT_LT(secondsSince(began), limit);
    EXPECT_FALSE(reply->ok);
    EXPECT_EQ(reply->status, f.status);
    EXPECT_FALSE(reply->error.empty());
    // Bytes that did arrive, as in the reply cut short, are not handed on with a failure.
    EXPECT_TRUE(reply->body.empty());
  }
}

TEST_F(HttpTest, ADownloadLandsInItsFileAndLeavesNothingBeside) {
  const std::string picture = "\x89PNG\r\n\x1a\n picture bytes \x00\xff";
  server.serve("/ad.png", picture, "image/png");
  const std::string path = folder.file("ad.png");
  auto request = engine.http().download(server.url("/ad.png"), path, keep());
  frameUntil(engine, reply);
  ASSERT_TRUE(reply);
  EXPECT_TRUE(reply->ok) << reply->error;
  const auto saved = storetest::readBytes(path);
  EXPECT_EQ(std::string(saved.begin(), saved.end()), picture);
  // Counts the folder's entries: one means the picture itself, with no partial file next to it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST_F(HttpTest, AFailedDownloadLeavesTheEarlierFileByteForByte) {
  // The zero byte in the middle would show up a comparison or a copy that treats the file as text.
  const std::vector<char> earlier = {'o', 'l', 'd', '\0', '\x7f', 'p', 'i', 'c'};
  const std::string path = folder.file("ad.jpg");
  const HttpOptions limited{.timeout = kShortLimit};
  const Failure failures[] = {
      {"not found",
       [](auto& s) {
         s.fail("/x", 404);
         return s.url("/x");
       },
       {},
       404},
      {"reply cut short",
       [](auto& s) {
         s.cutShort("/x", std::string(1000, 'c'));
         return s.url("/x");
       },
       {},
       200},
      {"hanging server",
       [](auto& s) {
         s.hang("/x");
         return s.url("/x");
       },
       limited, 0},
      {"too large",
       [](auto& s) {
         s.serve("/x", std::string(5000, 'b'));
         return s.url("/x");
       },
       {.maxBytes = 4096},
       200},
  };
  for (const Failure& f : failures) {
    SCOPED_TRACE(f.name);
    nettest::LoopbackServer own;
    // Written afresh for each row, so that damage done by one failure cannot be blamed on the
    // next.
    storetest::writeBytes(path, earlier);
    reply.reset();
    auto request = engine.http().download(f.address(own), path, keep(), f.options);
    frameUntil(engine, reply);
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->ok);
    EXPECT_EQ(storetest::readBytes(path), earlier);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "a part is left";
  }
}

TEST_F(HttpTest, ADownloadIntoAFolderThatIsNotThereFails) {
  // The route answers properly, so what fails is the writing: the folder "gone" was not made.
  server.serve("/x", "bytes");
  auto request = engine.http().download(server.url("/x"), folder.file("gone/ad.jpg"), keep());
  frameUntil(engine, reply);
  ASSERT_TRUE(reply);
  EXPECT_FALSE(reply->ok);
  EXPECT_NE(reply->error.find("gone/ad.jpg"), std::string::npos) << reply->error;
}

TEST_F(HttpTest, CancellingOrDroppingTheHandleDropsTheAnswer) {
  server.serve("/fast", "quick");
  server.slow("/slow", "late", 100ms);
  // An answer that has already come but is not yet delivered.
  auto ready = engine.http().get(server.url("/fast"), keep());
  // No frame has run since the request, so the answer is at hand but undelivered when cancel()
  // comes.
  ASSERT_TRUE(engine.http().awaitAnswer(kPatience));
  ready->cancel();
  // One still on its way, cancelled, and one whose handle is dropped.
  auto cancelled = engine.http().get(server.url("/slow"), keep());
  cancelled->cancel();
  // The returned handle is a temporary and is let go at once, with no call to cancel().
  engine.http().get(server.url("/slow"), keep()).reset();
  EXPECT_EQ(engine.http().inFlight(), 0);
  EXPECT_TRUE(ready->done());
  EXPECT_TRUE(cancelled->done());

  // Long enough for the slow route to have answered twice over.
  const auto began = Clock::now();
  while (secondsSince(began) < 0.4) {
    // Frames have to run here. Answers are handed over by a frame, so without them `reply` would
    // stay empty even if cancelling did nothing.
    engine.frame();
    engine.http().awaitAnswer(0.05f);
  }
  EXPECT_FALSE(reply);
}

TEST_F(HttpTest, DestroyingHttpWithAHangingRequestReturnsAtOnce) {
  server.hang("/x");
  const std::vector<char> earlier = {'k', 'e', 'e', 'p'};
  const std::string path = folder.file("ad.jpg");
  storetest::writeBytes(path, earlier);
  // An Http apart from the engine's, held in an optional so that the test can destroy it at a
  // chosen moment and time that.
  std::optional<eng::Http> http(std::in_place);
  auto got = http->get(server.url("/x"), keep());
  auto saved = http->download(server.url("/x"), path, keep());
  // Both requests must have reached the server, or the destructor might meet work that had not
  // begun.
  ASSERT_TRUE(server.awaitHits("/x", 2));
  const auto began = Clock::now();
  http.reset();
  EXPECT_LT(secondsSince(began), kAtOnce);
  // The handle outlives the Http it came from and must still give an answer.
  EXPECT_TRUE(got->done());
  EXPECT_FALSE(reply);
  EXPECT_EQ(storetest::readBytes(path), earlier);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "a part is left";
}

/// The sockets that this process holds open, from /proc.
int openSockets() {
  int n = 0;
  for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
    // A descriptor, such as the one the listing itself uses, may be closed by the time its link is
    // read. With an error code that gives an empty path, which counts as 0, instead of an
    // exception.
    std::error_code ec;
    n += std::filesystem::read_symlink(fd.path(), ec).string().starts_with("socket:");
  }
  return n;
}

TEST_F(HttpTest, NoSocketIsOpenedBeforeTheFirstRequest) {
  // Taken once the fixture's engine and server exist, so their sockets are in both counts and
  // cancel out.
  const int before = openSockets();
  eng::Http http;
  http.deliver();
  EXPECT_FALSE(http.awaitAnswer(0));
  EXPECT_EQ(openSockets(), before);

  server.serve("/x", "y");
  auto request = http.get(server.url("/x"), keep());
  ASSERT_TRUE(http.awaitAnswer(kPatience));
  EXPECT_GT(openSockets(), before) << "the worker keeps a socket to be woken by; the count must see it";
}

}  // namespace
