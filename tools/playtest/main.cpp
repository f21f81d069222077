// build/playtest: the game without a window, driven by a script (or standard input).
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "engine/render/software_rasteriser.h"
#include "tools/playtest/driver.h"

// Reads the options into a Launch, builds one Driver on it and feeds that Driver the named script
// or standard input. Options are checked before the Driver exists, so a bad command line never
// builds one. The exit status tells the caller the outcome: 0 for a run to the end, 1 for an
// exception while driving, 2 for a bad --size or an unreadable script.
int main(int argc, char** argv) {
  eng::keepHeapForRasteriser();
  eng::leaveTheGameThreadACore();
  eng::keepGraphicsDriverLoaded();
  CLI::App cli{"Plays Scree Rider from a script, one command a line, with no window."};
  app::Launch launch;
  std::string size = "1280x720", script;
  std::optional<std::string> data, settings, clock;
  cli.add_option("--data", data, "data folder (default: a fresh temporary one)");
  cli.add_option("--settings", settings, "settings file");
  cli.add_option("--size", size, "screen to draw on, WxH; the game's own screen stays 1280x720");
  cli.add_option("--seed", launch.seed, "random seed");
  cli.add_option("--clock", clock, "wall clock start, 2026-01-31T12:00:00");
  cli.add_option("SCRIPT", script, "script file (default: standard input)");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help arrives here as an exception too: exit() prints the help and returns 0, or prints the
    // error and returns its code.
    return cli.exit(e);
  }
  glm::ivec2 screen{};
  // "1280" gives one match and "640x0" a zero height; both are refused.
  if (std::sscanf(size.c_str(), "%dx%d", &screen.x, &screen.y) != 2 || screen.x <= 0 || screen.y <= 0) {
    std::cerr << "playtest: --size wants WIDTHxHEIGHT, like 1280x720, not " << size << "\n";
    return 2;
  }
  launch.dataDir = data;
  launch.settingsFile = settings;
  launch.userSettings = false;  // a run depends on its script and options, not on who runs it
  launch.clock = clock;
  // The script's output is standard output; the log goes to standard error.
  spdlog::set_default_logger(spdlog::stderr_color_mt("playtest"));
  spdlog::set_level(spdlog::level::warn);
  try {
    playtest::Driver driver(launch, std::cout, screen);
    if (script.empty()) {
      driver.run(std::cin);
    } else {
      std::ifstream in(script);
      if (!in) {
        std::cerr << "playtest: " << script << " cannot be read\n";
        return 2;
      }
      driver.run(in);
    }
  } catch (const playtest::Failure& f) {
    // Flushed first, so that on a shared terminal the script's output stands before the failure.
    std::cout.flush();
    std::cerr << f.what() << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "playtest: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
