// Turning the window's SDL events into fingers and keys on the logical screen.
#include "engine/platform/window_events.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/render/graphics_context.h"
#include "engine/scene/world.h"

namespace eng {
namespace {

// Drains SDL's queue, passing mouse, text and keys to the engine's input and gathering what
// concerns the window itself in a WindowEvents for the caller. Mouse positions take two steps,
// from window units to drawable pixels and then through the letterbox to logical coordinates. The
// left button acts as a finger with a fixed id, so its press, motion and release refer to the same
// one.
constexpr int kMouseFinger = 0;

// Keycodes follow the keyboard's layout, not a key's place on it. Codes without a match give
// Key::None, which both callers drop.
Key keyOf(SDL_Keycode k) {
  switch (k) {
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_a:
      return Key::A;
    case SDLK_d:
      return Key::D;
    case SDLK_s:
      return Key::S;
    case SDLK_w:
      return Key::W;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Escape;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_RCTRL:
      return Key::RightControl;
    case SDLK_RSHIFT:
      return Key::RightShift;
    case SDLK_r:
      return Key::R;
    case SDLK_p:
      return Key::P;
    case SDLK_o:
      return Key::O;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_F11:
      return Key::F11;
    default:
      return Key::None;
  }
}

}  // namespace

WindowEvents pumpWindowEvents(World& engine, WindowContext& window) {
  WindowEvents out;
  Input& input = engine.input();
  const Letterbox box = Letterbox::fit(window.drawableSize(), engine.logicalSize());
  // Mouse events come in window units; the letterbox is in drawable pixels.
  const glm::ivec2 units = window.windowSize();
  // The width's ratio serves both axes: 2560 pixels over 1280 units gives 2, so a click at (100,
  // 50) becomes (200, 100). A zero width falls back to 1 instead of dividing by zero.
  const float toPixels =
      units.x > 0 ? static_cast<float>(window.drawableSize().x) / static_cast<float>(units.x) : 1;
  auto logical = [&](int x, int y) {
    return box.toLogical(vec2(static_cast<float>(x), static_cast<float>(y)) * toPixels,
                         window.drawableSize().y);
  };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        out.quit = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.windowID != window.windowId()) break;
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) out.quit = true;
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) out.focusLost = true;
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) out.focusGained = true;
        // The latest word stands: a minimise comes as hidden then minimised, a restore as shown
        // then restored, and some desktops send only the second of each.
        if (e.window.event == SDL_WINDOWEVENT_HIDDEN || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
          out.visible = false;
        if (e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED ||
            e.window.event == SDL_WINDOWEVENT_MAXIMIZED)
          out.visible = true;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT)
          input.fingerDown(kMouseFinger, logical(e.button.x, e.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) input.fingerUp(kMouseFinger);
        break;
      case SDL_MOUSEMOTION:
        // Motion is sent whether or not the button is held, so input can get a move for a finger
        // that is not down.
        input.fingerMove(kMouseFinger, logical(e.motion.x, e.motion.y));
        input.hover(logical(e.motion.x, e.motion.y));
        break;
      case SDL_TEXTINPUT:
        input.typeText(e.text.text);
        break;
      case SDL_MOUSEWHEEL:
        input.wheel(static_cast<float>(e.wheel.y));
        break;
      case SDL_KEYDOWN:
        // Dropping repeats also makes a held F11 ask for fullscreen once, not over and over.
        if (e.key.repeat) break;
        if (e.key.keysym.sym == SDLK_F11 ||
            (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT))) {
          // The press stops here, so Alt+Enter does not also reach the game as Enter.
          out.toggleFullscreen = true;
          break;
        }
        if (Key k = keyOf(e.key.keysym.sym); k != Key::None) input.keyDown(k);
        break;
      case SDL_KEYUP:
        if (Key k = keyOf(e.key.keysym.sym); k != Key::None) input.keyUp(k);
        break;
      default:
        break;
    }
  }
  // Done after the loop so that it also covers presses read in this same batch, even those after
  // the focus loss.
  if (out.focusLost) input.releaseAll();
  return out;
}

void waitForWindowEvents(std::chrono::milliseconds most) {
  // Given no event to fill, SDL leaves what it finds in the queue for the next pump.
  SDL_WaitEventTimeout(nullptr, static_cast<int>(most.count()));
}

}  // namespace eng
