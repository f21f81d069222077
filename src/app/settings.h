// Settings: packaged defaults, overridden one value at a time by a flat JSON object in a file.
#pragma once

#include <optional>
#include <string>

#include "game/services/service_settings.h"

namespace app {

struct Settings {
  int windowWidth = 1280, windowHeight = 720;  // window units
  bool fullscreen = false;
  std::string smoothing = "auto";  // "true", "false" or "auto"
  ServiceSettings services;        // each of its fields is a setting of the same name

  /// The defaults, overridden by `chosen` (--settings FILE) when given, else by the user's
  /// settings file when there is one and `orUserFile`. Throws std::runtime_error with a sentence that names
  /// the file and the setting at fault: a value of the wrong type, an address that is neither web nor
  /// packaged, or a key that is no setting (a misspelt one would otherwise do nothing).
  static Settings read(const std::optional<std::string>& chosen, bool orUserFile = true);

  /// $XDG_CONFIG_HOME/scree-rider/settings.json, else ~/.config/scree-rider/settings.json.
  static std::string userFile();
};

}  // namespace app
