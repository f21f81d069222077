// Starting the game: the options from the command line, and an engine with the game registered.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/frame/engine.h"

namespace app {

struct Launch {
  std::optional<std::string> dataDir;
  std::optional<std::string> settingsFile;
  int width = 1280, height = 720;  // the logical screen
  std::uint64_t seed = 1;
  std::optional<std::string> clock;  // "2026-01-31T12:00:00": a wall clock that starts there
  bool faultsAreFatal = false;
};

/// A game ready to run its first frame: content registered, the first scene on its way.
/// Throws std::runtime_error with one clear line when it cannot start.
std::unique_ptr<eng::Engine> startGame(const Launch& launch);

}  // namespace app
