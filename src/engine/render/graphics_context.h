// Graphics contexts: where frames are drawn, either off screen (tests, playtests, benchmarks) or
// in a window (the game), and how the logical screen fits onto them.
#pragma once

#include <memory>
#include <string>

#include "engine/maths/pose.h"

namespace eng {

/// Where the logical screen lands on a target of pixels: scaled to fit, centred, with bars on the
/// two sides that are left over, so that the logical aspect is kept.
struct Letterbox {
  glm::ivec2 origin{0};  // pixels from the target's bottom left
  glm::ivec2 size{0};    // pixels
  float scale = 1;       // target pixels per logical pixel

  static Letterbox fit(glm::ivec2 target, vec2 logical);
  /// A target pixel (y from the top, as windows report it) to a logical pixel (y from the top).
  vec2 toLogical(vec2 targetTopLeft, int targetHeight) const;
};

/// An OpenGL ES 3 context and the framebuffer that frames go to. Only one exists at a time, and
/// it is current for as long as it lives.
class GraphicsContext {
 public:
  virtual ~GraphicsContext() = default;
  /// The target's size in pixels (a window's drawable size, which is larger on a dense display).
  virtual glm::ivec2 drawableSize() const = 0;
  /// The GL name of the framebuffer that the finished frame goes to.
  virtual unsigned framebuffer() const = 0;
  /// Shows the finished frame; nothing to do off screen.
  virtual void present() {}

  /// What renderers keep for as long as the context lives (compiled programs, fixed buffers), so
  /// that a new renderer on the same context starts warm. Contexts release it while still current.
  std::shared_ptr<void> rendererState;
};

/// A context, or a one-line reason why there is none (no driver, no display, no GL ES 3).
template <class T>
struct Opened {
  std::unique_ptr<T> value;
  std::string error;
  explicit operator bool() const { return value != nullptr; }
};

/// An off-screen context: EGL without a window on Mesa, drawing into a framebuffer object.
Opened<GraphicsContext> openHeadless(glm::ivec2 size = {1280, 720});

struct WindowOptions {
  std::string title = "Scree Rider";
  glm::ivec2 size{1280, 720};  // window units, before any display scaling
  bool fullscreen = false;
  bool vsync = true;
};

/// A resizable window with an OpenGL ES 3 context, drawn at its own drawable resolution.
class WindowContext : public GraphicsContext {
 public:
  virtual void setFullscreen(bool on) = 0;
  virtual bool fullscreen() const = 0;
  void toggleFullscreen() { setFullscreen(!fullscreen()); }
  /// The window's size in window units (mouse events come in these).
  virtual glm::ivec2 windowSize() const = 0;
  /// SDL's id of the window, so that the event loop can tell its events apart.
  virtual unsigned windowId() const = 0;
};

Opened<WindowContext> openWindow(const WindowOptions& options = {});

}  // namespace eng
