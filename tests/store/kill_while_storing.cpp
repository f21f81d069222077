// Kills a shopping game with SIGKILL at random moments, over and over, and checks each time that
// its store opens again as it stood after some whole frame, with no committed frame lost.
//
// The child runs the real engine frame loop. Its one behaviour buys an item every frame: it takes
// the price from the coins, adds the item to the owned list, adds the price to the amount spent
// and moves the frame counter, all as separate keys; now and then it sells everything or wipes
// the store and starts again. A frame written in part would break the sums between those keys.
// After each commit the child tells the parent its frame counter through a pipe, so the parent
// knows which frames were committed before the kill.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/frame/engine.h"
#include "engine/scene/behaviour.h"
#include "engine/store/preferences.h"
#include "tests/store/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using eng::Preferences;

constexpr int kRounds = 200;
constexpr int kStartCoins = 100000;
constexpr int kMaxOwned = 12;    // items held before the shop sells them all back
constexpr int kResetEvery = 97;  // frames between wipes of the whole store
constexpr int kSkipBonusEvery = 7;
constexpr auto kLongestLife = std::chrono::microseconds(25000);  // before the kill
constexpr int kOpenFailed = -2;  // told through the pipe when the child finds its store unreadable

int priceOf(int item) { return 1 + item % 13; }

std::vector<int> parseList(const std::string& text) {
  std::vector<int> items;
  std::istringstream in(text);
  std::string part;
  while (std::getline(in, part, ',')) items.push_back(std::stoi(part));
  return items;
}

std::string listOf(const std::vector<int>& items) {
  std::string text;
  for (int item : items) text += (text.empty() ? "" : ",") + std::to_string(item);
  return text;
}

int priceSum(const std::vector<int>& items) {
  return std::accumulate(items.begin(), items.end(), 0,
                         [](int sum, int item) { return sum + priceOf(item); });
}

/// Each frame: buy, sell all, or start again, through the store alone.
struct Shopper : eng::Behaviour {
  void onFrame() override {
    auto& prefs = eng::World::current().prefs();
    const int frame = prefs.getInt("frame") + 1;
    std::vector<int> owned = parseList(prefs.getString("owned"));
    std::string last;
    if (frame % kResetEvery == 0) {
      prefs.deleteAll();
      owned.clear();
      last = fmt::format("reset-{}", frame);
    } else if (owned.size() == kMaxOwned) {
      owned.clear();
      last = fmt::format("sold-{}", frame);
    } else {
      owned.push_back(frame);
      last = fmt::format("item-{}", frame);
    }
    prefs.setInt("coins", kStartCoins - priceSum(owned));
    prefs.setString("owned", listOf(owned));
    prefs.setFloat("spent", static_cast<float>(priceSum(owned)));
    prefs.setString("last", last);
    prefs.setInt("frame", frame);
    if (frame % kSkipBonusEvery == 0)
      prefs.deleteKey("bonus");
    else
      prefs.setInt("bonus", frame);
  }
};

[[noreturn]] void runShop(const std::string& path, int report) {
  eng::Engine engine{{.faultsAreFatal = true}};
  auto prefs = std::make_unique<Preferences>();
  const auto opened = prefs->open(path);
  if (opened.kind == Preferences::Opened::Kind::SetAside ||
      opened.kind == Preferences::Opened::Kind::Unwritable) {
    (void)!write(report, &kOpenFailed, sizeof kOpenFailed);
    std::_Exit(3);
  }
  engine.setPrefs(std::move(prefs));
  engine.create("Shop").add<Shopper>();
  while (true) {
    engine.frame();
    const int frame = engine.prefs().getInt("frame");
    (void)!write(report, &frame, sizeof frame);
  }
}

/// The last whole number the child wrote before it died; none when it wrote none.
std::optional<int> lastReported(int pipe) {
  std::vector<char> bytes;
  char buffer[4096];
  ssize_t n;
  while ((n = read(pipe, buffer, sizeof buffer)) > 0) bytes.insert(bytes.end(), buffer, buffer + n);
  if (bytes.size() < sizeof(int)) return std::nullopt;
  int value;
  std::copy_n(bytes.data() + (bytes.size() / sizeof(int) - 1) * sizeof(int), sizeof(int),
              reinterpret_cast<char*>(&value));
  return value;
}

/// Why the stored state isn't that of one whole frame; empty when it is.
std::string brokenRule(const Preferences& p) {
  if (!p.hasKey("frame")) return p.get("coins") || p.get("owned") ? "values without a frame counter" : "";
  const int frame = p.getInt("frame");
  const std::vector<int> owned = parseList(p.getString("owned"));
  const std::string last = p.getString("last");
  if (p.getInt("coins", -1) != kStartCoins - priceSum(owned)) return "coins and owned items disagree";
  if (p.getFloat("spent", -1) != static_cast<float>(priceSum(owned))) return "spent and owned items disagree";
  if (!last.ends_with(fmt::format("-{}", frame))) return "the last deal is of another frame";
  if (last.starts_with("item-") && (owned.empty() || owned.back() != frame))
    return "the bought item is missing";
  for (size_t i = 1; i < owned.size(); ++i)
    if (owned[i] != owned[i - 1] + 1) return "the owned items have a gap";
  if (p.hasKey("bonus") != (frame % kSkipBonusEvery != 0)) return "the bonus is of another frame";
  if (p.hasKey("bonus") && p.getInt("bonus") != frame) return "the bonus is of another frame";
  return "";
}

void copyStore(const fs::path& from, const fs::path& to) {
  for (const char* suffix : {"", "-wal", "-shm"}) {
    fs::remove(to.string() + suffix);
    if (fs::exists(from.string() + suffix)) fs::copy_file(from.string() + suffix, to.string() + suffix);
  }
}

}  // namespace

int main() {
  storetest::ScratchFolder folder;
  const fs::path path = folder.path() / "prefs.db", copy = folder.path() / "copy.db";
  std::mt19937 rng(20261229);
  std::uniform_int_distribution<long> life(0, kLongestLife.count());
  int stored = 0, framesCommitted = 0, killedBeforeFirstFrame = 0;
  for (int round = 1; round <= kRounds; ++round) {
    int fds[2];
    if (pipe(fds) != 0) return std::perror("pipe"), 2;
    const pid_t child = fork();
    // A failed fork gives -1, and a kill of -1 would reach every process that may be signalled.
    if (child < 0) return std::perror("fork"), 2;
    if (child == 0) {
      close(fds[0]);
      runShop(path.string(), fds[1]);
    }
    close(fds[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(life(rng)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    const std::optional<int> reported = lastReported(fds[0]);
    close(fds[0]);
    if (reported == kOpenFailed) {
      std::fprintf(stderr, "round %d: the store could not be opened after the last kill\n", round);
      return 1;
    }

    // The check reads a copy, so that the next child opens the files just as the kill left them.
    copyStore(path, copy);
    Preferences p;
    const auto opened = p.open(copy.string());
    if (opened.kind != Preferences::Opened::Kind::Loaded && opened.kind != Preferences::Opened::Kind::Fresh) {
      std::fprintf(stderr, "round %d: the store didn't open whole: %s\n", round, opened.message.c_str());
      return 1;
    }
    if (const std::string why = brokenRule(p); !why.empty()) {
      std::fprintf(stderr, "round %d, frame %d: %s\n", round, p.getInt("frame"), why.c_str());
      return 1;
    }
    const int frame = p.getInt("frame");
    // The child may have committed one more frame than it managed to report.
    const int least = reported.value_or(stored);
    if (frame < least || frame > least + 1) {
      std::fprintf(stderr, "round %d: the store holds frame %d, but frame %d was committed\n", round, frame,
                   least);
      return 1;
    }
    if (!reported) ++killedBeforeFirstFrame;
    framesCommitted += frame - stored;
    stored = frame;
  }
  std::printf(
      "%d kills: each left a whole frame and lost no committed one; %d frames committed, %d kills "
      "came before the first frame\n",
      kRounds, framesCommitted, killedBeforeFirstFrame);
  return 0;
}
