// The cost of text: laying out and queuing a page of 40 texts on the CPU, and drawing it on the
// software rasteriser. With --sheet=FOLDER it also draws a sample sheet of every script and style
// at 1280 x 720 and at 1920 x 1080 (text-sheet-1280x720.png, text-sheet-1920x1080.png) to look at.
// The panels alone are drawn too, so that what the texts add shows. --dense draws at 1920 x 1080.
// Run: build/bench/text_bench [--sheet=FOLDER] [--dense] [benchmark options]
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/frame/engine.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/software_rasteriser.h"
#include "engine/text/text.h"

namespace {

using namespace eng;

constexpr glm::ivec2 kScreen{1280, 720};
constexpr glm::ivec2 kDenseScreen{1920, 1080};
constexpr int kPageTexts = 40;

// Splits 0xRRGGBB into channels from 0 to 1: 0xE8792E is 232, 121 and 46, so about (0.910, 0.475,
// 0.180). The alpha is given apart and is opaque by default.
vec4 hex(unsigned rgb, float alpha = 1) {
  return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
}

const vec4 kPanel = hex(0x1B2340, 0.85f);
const vec4 kButton = hex(0xE8792E);
const vec4 kCream = hex(0xFFF4DC);
const vec4 kGold = hex(0xFFC83A);
const vec4 kInk = hex(0x101426);

/// A settings page as the game would show it: a title, a list of rows with a name and a value,
/// and buttons: 40 texts in four languages, most of which never change.
void settingsPage(ImmediateLayer& screen, int frame, bool texts = true) {
  // Positions are fixed numbers on a 1280 x 720 layout, whatever size the target has. The frame
  // number changes one value and nothing else, so two calls with the same frame queue the same
  // page.
  const TextStyle title{
      .size = 56, .colour = kGold, .slant = 10, .outline = 3, .outlineColour = kInk, .shadow = {3, 4}};
  const TextStyle row{.size = 24, .colour = kCream, .align = Align::Left};
  const TextStyle value{.size = 24, .colour = kGold, .align = Align::Right};
  const TextStyle button{.size = 30, .colour = vec4(1), .outline = 2, .outlineColour = hex(0x7A3208)};
  static const char* const kNames[] = {"Music",         "Музыка",          "Müzik",
                                       "الموسيقى",      "Sound effects",   "Звуковые эффекты",
                                       "Ses efektleri", "المؤثرات الصوتية"};
  screen.rect({{140, 40}, {1000, 640}}, nullptr, kPanel);
  // Without texts the page keeps its panel and the eight button rectangles. Their formula must
  // match the one in the button loop below, or the two drawing benchmarks would differ by more
  // than their texts.
  if (!texts) {
    for (int i = 0; i < 8; ++i)
      screen.rect({{160.0f + 122 * static_cast<float>(i), 52}, {112, 46}}, nullptr, kButton);
    return;
  }
  drawText(screen, "SETTINGS", {{140, 590}, {1000, 80}}, title);
  // The eight names each appear twice over the 16 rows. Row 0 runs from 0% to 100% and starts
  // again, as frame % 101; the others depend on i alone, so row 12 always shows 10 * (12 % 11) =
  // 10%.
  for (int i = 0; i < 16; ++i) {
    const float y = 540 - 30.0f * static_cast<float>(i);
    drawText(screen, kNames[i % 8], {{180, y}, {520, 30}}, row);
    // One value counts up, as a timer or a score would.
    const std::string shown = i == 0 ? fmt::format("{}%", frame % 101) : fmt::format("{}%", 10 * (i % 11));
    drawText(screen, shown, {{720, y}, {380, 30}}, value);
  }
  // Each rectangle is queued before its label so that the label lies over it. The last button
  // starts at 160 + 122 * 7 = 1014 and ends at 1126, inside the panel's right edge at 1140.
  for (int i = 0; i < 8; ++i) {
    const ScreenRect r{{160.0f + 122 * static_cast<float>(i), 52}, {112, 46}};
    screen.rect(r, nullptr, kButton);
    static const char* const kButtons[] = {"BACK", "НАЗАД", "GERİ", "رجوع", "PLAY", "ИГРАТЬ", "OYNA", "العب"};
    drawText(screen, kButtons[i], r, button);
  }
}

/// Queues the page as widgets would, in the frame's drawing phase.
class PageDrawer : public Component {
 public:
  explicit PageDrawer(bool texts) : texts_(texts) {}

 protected:
  // The count is passed before it is raised, so the first frame shows 0%.
  void onDrawImmediate() override { settingsPage(engine().renderer()->immediate(), frame_++, texts_); }

 private:
  bool texts_;
  int frame_ = 0;
};

// Shared by the drawing benchmarks, which copy the pointer into their renderer; the two layout
// benchmarks never touch it. writeSheets() replaces it, so nothing may rely on the first context
// after that.
std::shared_ptr<GraphicsContext> gContext;
std::string gSheet;
glm::ivec2 gTarget = kScreen;  // where the page is drawn: --dense draws it at 1920 x 1080

// Measures the CPU side alone: the layer is a local one and no renderer is set. The page is queued
// once before the loop so that first-time work is not timed.
void layOutAndQueueAPage(benchmark::State& state) {
  Engine engine{{.faultsAreFatal = true}};
  ImmediateLayer screen;
  int frame = 0;
  settingsPage(screen, frame);
  for (auto _ : state) {
    // Without the clear each iteration would add another page, and both the time and the counters
    // would grow with the iteration count.
    screen.clear();
    settingsPage(screen, ++frame);
    benchmark::DoNotOptimize(screen.batches().data());
  }
  state.counters["quads"] = screen.quadCount();
  state.counters["batches"] = static_cast<double>(screen.batches().size());
}
BENCHMARK(layOutAndQueueAPage)->Unit(benchmark::kMicrosecond);

// The counterpart to the page above, whose texts mostly repeat. n never goes back, so no string
// comes twice: the first iteration ends with "Score 39 Счёт 39" and the next begins with "Score 40
// Счёт 0". Earlier layouts therefore cannot be reused. Formatting the strings is part of the time.
void layOutAPageOfNewTexts(benchmark::State& state) {
  Engine engine{{.faultsAreFatal = true}};
  ImmediateLayer screen;
  const TextStyle row{.size = 24, .align = Align::Left};
  int n = 0;
  for (auto _ : state) {
    screen.clear();
    for (int i = 0; i < kPageTexts; ++i)
      drawText(screen, fmt::format("Score {} Счёт {}", n++, i), {{100, 100}, {500, 30}}, row);
  }
}
BENCHMARK(layOutAPageOfNewTexts)->Unit(benchmark::kMicrosecond);

// The scene is a camera that clears to a flat colour and the page, so no sky or mesh adds to the
// cost. Taking the panels' result from the whole page's gives the cost of the texts.
void drawAPage(benchmark::State& state, bool texts) {
  Engine engine{{.faultsAreFatal = true}};
  engine.setRenderer(std::make_unique<Renderer>(gContext, RendererSettings{.smoothing = Smoothing::Off}));
  Camera& camera = engine.create("Camera").add<Camera>();
  camera.clear = Camera::Clear::Colour;
  camera.clearColour = hex(0x2E4A6B);
  engine.create("Page").add<PageDrawer>(texts);
  // Ten untimed frames take the first-use costs, such as uploads, out of the loop.
  for (int i = 0; i < 10; ++i) engine.frame();
  double drawMs = 0;
  for (auto _ : state) {
    engine.frame();
    drawMs += engine.renderer()->stats().drawMs;
  }
  const DrawStats stats = engine.renderer()->stats();
  // The timed loop covers the whole engine frame; draw_ms is the mean of the part the renderer
  // reports as drawing.
  state.counters["draw_ms"] = drawMs / static_cast<double>(state.iterations());
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["triangles"] = stats.triangles;
}
void drawTheWholePage(benchmark::State& state) { drawAPage(state, true); }
void drawThePanelsAlone(benchmark::State& state) { drawAPage(state, false); }
// Wall time, since CPU time would leave out rasterising done on other threads.
BENCHMARK(drawTheWholePage)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);
BENCHMARK(drawThePanelsAlone)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);

/// Every script and style on one sheet, over panels of the game's colours.
void sheet(ImmediateLayer& screen) {
  // Like the page, the sheet uses fixed coordinates, so both sizes show the same layout and differ
  // in pixel density.
  const auto panel = [&](ScreenRect r, vec4 colour) { screen.rect(r, nullptr, colour); };
  panel({{30, 400}, {600, 290}}, kPanel);
  panel({{650, 400}, {600, 290}}, kPanel);
  panel({{30, 30}, {1220, 350}}, hex(0x0E1222, 0.6f));

  const TextStyle headline{
      .size = 84, .colour = kGold, .slant = 12, .outline = 4, .outlineColour = kInk, .shadow = {4, 6}};
  drawText(screen, "NEW RECORD!", {{30, 250}, {1220, 130}}, headline);
  const TextStyle banner{.size = 44,
                         .colour = vec4(1),
                         .slant = 12,
                         .outline = 3,
                         .outlineColour = hex(0xB23A12),
                         .shadow = {3, 4}};
  drawText(screen, "LEVEL COMPLETE  УРОВЕНЬ ПРОЙДЕН", {{30, 180}, {1220, 70}}, banner);

  // Each paragraph is too long for one line of its box and also holds a line break, so wrapping
  // and explicit breaks are both on show. The boxes are inset by 20 from the panels' sides.
  const TextStyle body{.size = 26, .colour = kCream, .align = Align::Left, .valign = VAlign::Top};
  drawText(screen,
           "Ride to the finish without a crash. Lean back on the ramps, forward before you land, "
           "and watch the fuel.\nBest time 1:23.45 (92%)",
           {{50, 410}, {560, 260}}, body);
  drawText(screen,
           "Доедьте до финиша без аварий. Наклоняйтесь назад на трамплинах и вперёд перед "
           "приземлением.\nЛучшее время 1:23.45 (92%)",
           {{670, 410}, {560, 260}}, body);

  // Covers the Turkish letters outside basic Latin, in both cases, including the dotted capital
  // and the dotless small i.
  const TextStyle turkish{.size = 26, .colour = kCream, .align = Align::Left, .valign = VAlign::Top};
  drawText(screen, "Bölüm tamamlandı! İyi sürüşler: ĞÜŞİÖÇ ğüşıöç", {{50, 130}, {600, 40}}, turkish);
  // Right-to-left text with digits, a colon and brackets inside it, which makes errors in mixed
  // direction easy to see.
  const TextStyle arabic{.size = 30, .colour = kCream, .align = Align::Right, .valign = VAlign::Top};
  drawText(screen, "اكتمل المستوى 12 بنجاح! أفضل وقت: 1:23 (92%)", {{640, 130}, {590, 44}}, arabic);

  // Latin, Cyrillic and Arabic share one line here, so a single call has to change script and
  // direction.
  const TextStyle small{.size = 15, .colour = kCream, .align = Align::Left, .valign = VAlign::Top};
  drawText(screen, "Small print at 15 px: coins 1,250 + 40 / Мелкий текст / Küçük yazı / نص صغير",
           {{50, 80}, {1180, 30}}, small);
  const TextStyle tiny{.size = 11, .colour = kCream, .align = Align::Left, .valign = VAlign::Top};
  drawText(screen, "Tiny print at 11 px: version 1.4.2, Scree Rider, all rights reserved",
           {{50, 52}, {1180, 24}}, tiny);

  for (int i = 0; i < 4; ++i) {
    const ScreenRect r{{720.0f + 130 * static_cast<float>(i), 52}, {120, 50}};
    screen.rect(r, nullptr, kButton);
    static const char* const kLabels[] = {"PLAY", "ИГРАТЬ", "OYNA", "العب"};
    drawText(screen, kLabels[i], r,
             {.size = 30, .colour = vec4(1), .outline = 2, .outlineColour = hex(0x7A3208)});
  }
}

void writeSheets() {
  for (glm::ivec2 size : {kScreen, kDenseScreen}) {
    // The old context is let go before the next is opened. This is its last owner, as the engines
    // that shared it were locals of the benchmarks or of the previous turn of this loop.
    gContext.reset();
    auto opened = openHeadless(size);
    if (!opened) {
      // A failure ends the sheets but not the program: main still returns 0, and its final reset
      // on an empty pointer does nothing.
      std::fprintf(stderr, "%s\n", opened.error.c_str());
      return;
    }
    gContext = std::move(opened.value);
    Engine engine{{.faultsAreFatal = true}};
    engine.setRenderer(std::make_unique<Renderer>(gContext, RendererSettings{.smoothing = Smoothing::Off}));
    Camera& camera = engine.create("Camera").add<Camera>();
    camera.clear = Camera::Clear::Colour;
    camera.clearColour = hex(0x2E4A6B);
    // The sheet goes straight into the renderer's layer, with no component. It must be queued
    // before the frame that draws it, and the screenshot taken after.
    sheet(engine.renderer()->immediate());
    engine.frame();
    engine.renderer()->screenshot(fmt::format("{}/text-sheet-{}x{}.png", gSheet, size.x, size.y));
  }
}

}  // namespace

int main(int argc, char** argv) {
  keepHeapForRasteriser();
  leaveTheGameThreadACore();
  keepGraphicsDriverLoaded();
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--sheet=", 8) == 0) gSheet = argv[i] + 8;
    // The target must be settled before the context is opened below. It has no effect on the
    // sheets, which come in both sizes.
    if (std::strcmp(argv[i], "--dense") == 0) gTarget = kDenseScreen;
  }
  auto opened = openHeadless(gTarget);
  if (!opened) {
    std::fprintf(stderr, "%s\n", opened.error.c_str());
    return 1;
  }
  gContext = std::move(opened.value);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Left until the benchmarks are done, because it replaces the context they draw with. It runs
  // even when a filter selects no benchmark.
  if (!gSheet.empty()) writeSheets();
  gContext.reset();
  return 0;
}
