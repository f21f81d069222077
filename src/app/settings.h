// Settings: packaged defaults, overridden one value at a time by a flat JSON object in a file.
#pragma once

#include <optional>
#include <string>

namespace app {

struct Settings {
  int windowWidth = 1280, windowHeight = 720;  // window units
  bool fullscreen = false;
  std::string smoothing = "auto";  // "true", "false" or "auto"

  /// Reads `path` over the defaults; throws std::runtime_error naming the file and the bad value.
  static Settings read(const std::optional<std::string>& path);
};

}  // namespace app
