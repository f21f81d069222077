// scree: the game in a window. Sixty logic frames a second, whatever the display does.
#include <chrono>
#include <iostream>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "app/launch.h"
#include "app/settings.h"
#include "engine/audio/audio.h"
#include "engine/platform/window_events.h"
#include "engine/render/graphics_context.h"
#include "engine/render/renderer.h"
#include "engine/render/software_rasteriser.h"
#include "game/names/scene_names.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kFrame = std::chrono::microseconds(16667);  // one logic frame of real time
constexpr int kMaxCatchUp = 4;                             // frames run in one go after a stall, at most
// How long a paused game waits for the window's events before it looks again: it wakes at once
// for an event, so this only bounds the wait.
constexpr auto kAwayWait = std::chrono::milliseconds(250);

int fail(const std::string& line) {
  std::cerr << "scree: " << line << "\n";
  return 1;
}

eng::Smoothing smoothingOf(const std::string& s) {
  if (s == "true") return eng::Smoothing::On;
  if (s == "false") return eng::Smoothing::Off;
  return eng::Smoothing::Auto;
}

}  // namespace

int main(int argc, char** argv) {
  eng::keepHeapForRasteriser();
  eng::leaveTheGameThreadACore();
  eng::keepGraphicsDriverLoaded();
  spdlog::set_default_logger(spdlog::stderr_color_mt("scree"));
  spdlog::set_level(spdlog::level::warn);

  CLI::App cli{"Scree Rider: a motorbike stunt game."};
  app::Launch launch;
  std::optional<std::string> data, settingsFile;
  bool fullscreen = false, timeStart = false;
  cli.add_option("--data", data, "data folder (default: the user's data folder)");
  cli.add_option(
      "--settings", settingsFile,
      "settings file, one JSON object (default: settings.json in the user's configuration folder)");
  cli.add_flag("--fullscreen", fullscreen, "start full screen (F11 switches)");
  cli.add_flag("--time-start", timeStart,
               "quit as soon as the menu's first frame is on the screen, printing the wall clock then "
               "(seconds since 1970), so that a bench can time the launch");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e);
  }

  app::Settings settings;
  std::optional<app::Game> game;
  try {
    launch.dataDir = data;
    launch.settingsFile = settingsFile;
    game.emplace(app::startGame(launch));
    settings = game->settings;
  } catch (const std::exception& e) {
    return fail(e.what());
  }
  std::unique_ptr<eng::Engine>& engine = game->engine;

  auto window = eng::openWindow({.size = {settings.windowWidth, settings.windowHeight},
                                 .fullscreen = fullscreen || settings.fullscreen});
  if (!window) return fail(window.error);
  std::shared_ptr<eng::WindowContext> context(std::move(window.value));
  engine->setRenderer(std::make_unique<eng::Renderer>(
      context, eng::RendererSettings{.smoothing = smoothingOf(settings.smoothing)}));
  engine->setAudio(eng::Audio::openDevice());

  // Unfocused, hidden or minimised, the game is paused and neither runs frames nor draws.
  bool focused = true, visible = true, away = false;
  auto next = Clock::now();
  while (true) {
    const eng::WindowEvents events = eng::pumpWindowEvents(*engine, *context);
    if (events.quit || engine->quitRequested()) break;
    if (events.toggleFullscreen) context->toggleFullscreen();
    if (events.focusLost) focused = false;
    if (events.focusGained) focused = true;
    if (events.visible) visible = *events.visible;
    if (away != (!focused || !visible)) {
      away = !away;
      engine->setApplicationPaused(away);
      next = Clock::now();
    }
    if (away) {
      eng::waitForWindowEvents(kAwayWait);
      continue;
    }
    // Run the frames that are due; only the last of them draws.
    int due = 0;
    const auto now = Clock::now();
    while (next <= now && due < kMaxCatchUp) {
      next += kFrame;
      ++due;
    }
    if (next <= now) next = now + kFrame;  // too far behind: let the stall go
    try {
      for (int i = 0; i < due; ++i) {
        engine->drawEnabled = i == due - 1;
        engine->frame();
      }
    } catch (const std::exception& e) {
      return fail(e.what());
    }
    if (due > 0) context->present();
    if (timeStart && due > 0 && engine->sceneName() == names::kSceneMainMenu) {
      const auto shownAt = std::chrono::system_clock::now().time_since_epoch();
      std::cout << fmt::format("menu_shown_at={:.6f}\n", std::chrono::duration<double>(shownAt).count());
      break;
    }
    std::this_thread::sleep_until(next);
  }
  engine->quit();
  engine.reset();
  return 0;
}
