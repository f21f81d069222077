// The game's window: SDL2 with an OpenGL ES 3 context, resizable, with a full-screen toggle, drawn
// at the window's drawable resolution so that a dense display stays sharp.
#include <string_view>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/render/gpu_lifetime.h"
#include "engine/render/graphics_context.h"

namespace eng {
namespace {

constexpr int kDepthBits = 24;

class SdlWindowContext final : public WindowContext {
 public:
  SdlWindowContext(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) {
    gpu::contextOpened();
  }

  ~SdlWindowContext() override {
    rendererState.reset();
    gpu::contextClosing();
    SDL_GL_MakeCurrent(window_, nullptr);
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  glm::ivec2 drawableSize() const override {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
  }
  unsigned framebuffer() const override { return 0; }
  void present() override { SDL_GL_SwapWindow(window_); }

  void setFullscreen(bool on) override {
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }
  bool fullscreen() const override {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  }
  glm::ivec2 windowSize() const override {
    glm::ivec2 size{0};
    SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
  }
  unsigned windowId() const override { return SDL_GetWindowID(window_); }

 private:
  SDL_Window* window_;
  SDL_GLContext context_;
};

}  // namespace

Opened<WindowContext> openWindow(const WindowOptions& options) {
  // EGL rather than GLX, so that the window gets the same GL ES driver as the off-screen context.
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    return {nullptr, fmt::format("no window: SDL could not start its video ({})", SDL_GetError())};
  // With no display SDL falls back to drawing off screen, where the player would see nothing.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (driver && std::string_view(driver) == "offscreen" && !(asked && std::string_view(asked) == driver)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return {nullptr, "no window: there is no display to open one on (is DISPLAY set?)"};
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.size.x, options.size.y, flags);
  if (!window) {
    std::string why = fmt::format("no window: {}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return {nullptr, std::move(why)};
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    std::string why = fmt::format("no OpenGL ES 3 context for the window: {}", SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return {nullptr, std::move(why)};
  }
  SDL_GL_MakeCurrent(window, context);
  // Late swaps tear rather than wait a whole refresh, where the driver allows it.
  if (options.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  if (!options.vsync) SDL_GL_SetSwapInterval(0);
  return {std::make_unique<SdlWindowContext>(window, context), {}};
}

}  // namespace eng
