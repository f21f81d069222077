// The window's events: the mouse as one finger (its wheel a pinch), keys, resizing, focus, hiding
// and closing, handed to the engine's input between frames.
#pragma once

#include <chrono>
#include <optional>

#include "engine/maths/pose.h"

namespace eng {

class World;
class WindowContext;

struct WindowEvents {
  bool quit = false;       // the window was closed
  bool focusLost = false;  // the application's pause
  bool focusGained = false;
  /// Whether the window is on the screen, when that changed: hidden or minimised, it shows nothing,
  /// and the game need not draw.
  std::optional<bool> visible;
  bool toggleFullscreen = false;
};

/// Reads every waiting event of the window into the engine's input.
WindowEvents pumpWindowEvents(World& engine, WindowContext& window);

/// Sleeps until the window has an event waiting, or `most` has passed; takes none of them.
void waitForWindowEvents(std::chrono::milliseconds most);

}  // namespace eng
