// Starting the game: the options from the command line, and an engine with the game registered.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/settings.h"
#include "engine/frame/engine.h"
#include "engine/store/data_folder.h"

namespace app {

struct Launch {
  std::optional<std::string> dataDir;  // else the user's data folder
  std::optional<std::string> settingsFile;
  bool userSettings = true;        // read the user's settings file when no settingsFile is given
  int width = 1280, height = 720;  // the logical screen
  std::uint64_t seed = 1;
  std::optional<std::string> clock;  // "2026-01-31T12:00:00": a wall clock that starts there
  bool faultsAreFatal = false;
};

/// A game ready to run its first frame: content registered, the store open on the data folder,
/// the first scene on its way.
struct Game {
  Settings settings;     // the services already have theirs
  eng::DataFolder data;  // locked while the game runs; the engine goes first
  std::unique_ptr<eng::Engine> engine;
};

/// Throws std::runtime_error with one clear line when it cannot start, as when a setting is bad
/// or another copy of the game holds the data folder.
Game startGame(const Launch& launch);

}  // namespace app
