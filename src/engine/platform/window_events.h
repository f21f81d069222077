// The window's events: the mouse as one finger (its wheel a pinch), keys, resizing, focus and
// closing, handed to the engine's input between frames.
#pragma once

#include "engine/maths/pose.h"

namespace eng {

class World;
class WindowContext;

struct WindowEvents {
  bool quit = false;       // the window was closed
  bool focusLost = false;  // the application's pause
  bool focusGained = false;
  bool toggleFullscreen = false;
};

/// Reads every waiting event of the window into the engine's input.
WindowEvents pumpWindowEvents(World& engine, WindowContext& window);

}  // namespace eng
