// The desktop's clipboard and link opener, through SDL.
#include "engine/platform/desktop.h"

#include <SDL.h>

namespace eng::desktop {

bool clipboardAvailable() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

bool setClipboardText(const std::string& text) {
  if (!clipboardAvailable()) return false;
  return SDL_SetClipboardText(text.c_str()) == 0;
}

std::optional<std::string> clipboardText() {
  if (!clipboardAvailable() || !SDL_HasClipboardText()) return std::nullopt;
  char* owned = SDL_GetClipboardText();
  if (!owned) return std::nullopt;
  std::string text = owned;
  SDL_free(owned);
  return text;
}

bool openLink(const std::string& address) { return SDL_OpenURL(address.c_str()) == 0; }

}  // namespace eng::desktop
