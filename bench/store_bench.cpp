// The cost of the preference store: committing a frame of a few writes, a frame that wrote
// nothing, and opening a store of a thousand keys.
// Run: build/bench/store_bench [benchmark options].
#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/store/preferences.h"

namespace {

namespace fs = std::filesystem;

/// A fresh folder for the store, removed at the end.
struct Folder {
  fs::path path;
  Folder() {
    std::string pattern = (fs::temp_directory_path() / "scree-store-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    path = pattern;
  }
  ~Folder() { fs::remove_all(path); }
  std::string store() const { return (path / "prefs.db").string(); }
};

/// A purchase: coins, the owned items, the amount spent and a counter.
void CommitAFrameOfFourWrites(benchmark::State& state) {
  Folder folder;
  eng::Preferences prefs;
  prefs.open(folder.store());
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    prefs.setInt("coins", 100000 - frame);
    prefs.setString("owned", "AQAAAAACAAAAAwAAAAQAAAAFAAAABgAAAA==" + std::to_string(frame % 10));
    prefs.setFloat("spent", static_cast<float>(frame) * 0.5f);
    prefs.setInt("frame", frame);
    prefs.commit();
  }
}
BENCHMARK(CommitAFrameOfFourWrites);

void CommitAFrameThatWroteNothing(benchmark::State& state) {
  Folder folder;
  eng::Preferences prefs;
  prefs.open(folder.store());
  for (auto _ : state) prefs.commit();
}
BENCHMARK(CommitAFrameThatWroteNothing);

void OpenAStoreOfAThousandKeys(benchmark::State& state) {
  Folder folder;
  {
    eng::Preferences prefs;
    prefs.open(folder.store());
    for (int i = 0; i < 1000; ++i) prefs.setString("level" + std::to_string(i), std::string(40, 'x'));
    prefs.commit();
  }
  for (auto _ : state) {
    eng::Preferences prefs;
    benchmark::DoNotOptimize(prefs.open(folder.store()));
  }
}
BENCHMARK(OpenAStoreOfAThousandKeys)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
