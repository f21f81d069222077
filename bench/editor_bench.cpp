// The editor with a thousand pieces placed: saving the level, and opening it from the menu, pieces
// and all. Each must take at most 100 ms.
// Run: build/bench/editor_bench [benchmark options].
#include <string>

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include "content/editor/editor_pieces.h"
#include "content/game_content.h"
#include "engine/frame/engine.h"
#include "engine/scene/object.h"
#include "engine/store/preferences.h"
#include "game/editor/inventory_list.h"
#include "game/editor/level_parser.h"
#include "game/editor/main_view.h"
#include "game/editor/user_level_items.h"

namespace {

constexpr int kPieces = 1000;

/// An editor holding a thousand pieces of every kind, laid end to end.
struct Editor {
  eng::Engine engine{{}};
  LevelParser* parser = nullptr;
  Editor() {
    spdlog::set_level(spdlog::level::warn);  // the saves' own log lines would bury the results
    content::registerGame(engine);
    // A bare editor: what is measured is the level's text and its pieces, not the editor's own
    // scenery, which its load time counts.
    engine.registerScene("LevelEditor", [](eng::Engine& e) { e.create("LevelComplete_End"); });
    engine.registerScene("BenchMenu", [](eng::Engine&) {});
    parser = &engine.create("LevelParser").add<LevelParser>();
    MainView::allobjs.clear();
    prevCreated::lvledit = false;
    engine.loadScene("LevelEditor");
    engine.frame();
    engine.frame();
    float x = 0;
    for (int i = 0; i < kPieces; ++i) {
      const auto& kind = content::kEditorPieces[static_cast<size_t>(i) % content::kEditorPieces.size()];
      eng::Object& piece = engine.instantiate(content::editorTemplate(kind.name));
      piece.setName(std::string(kind.name));
      piece.setPosition({x, 0, 0}, eng::Move::Jump);
      MainView::allobjs.emplace_back(&piece);
      x += kind.end.x;
    }
    engine.frame();
  }
};

void SaveALevelOfAThousandPieces(benchmark::State& state) {
  Editor editor;
  for (auto _ : state) {
    editor.parser->saveToServer(1);
    editor.engine.prefs().commit();
  }
}
BENCHMARK(SaveALevelOfAThousandPieces)->Unit(benchmark::kMillisecond);

void OpenALevelOfAThousandPieces(benchmark::State& state) {
  Editor editor;
  editor.parser->saveToServer(1);
  const std::string id = prevCreated::overwriteLevelName;
  for (auto _ : state) {
    // From a menu with no pieces: the level read and checked whole, the editor opened, every
    // piece made again in it, and its first frame.
    state.PauseTiming();
    editor.engine.loadScene("BenchMenu");
    editor.engine.frame();
    MainView::allobjs.clear();
    state.ResumeTiming();
    editor.parser->getLevelDataAt(id, 1);
    while (editor.engine.sceneName() != "LevelEditor") editor.engine.frame();
    LevelParser::loadMyObjectsAfterSceneLoad();
    editor.engine.frame();
  }
}
BENCHMARK(OpenALevelOfAThousandPieces)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
