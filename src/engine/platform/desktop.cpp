// The desktop's clipboard and link opener through SDL, and its network as the system reports it.
#include "engine/platform/desktop.h"

#include <filesystem>
#include <fstream>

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

bool networkReachable() {
  // The system's own account of its interfaces, read from files: asking through a socket would
  // itself open one.
  constexpr unsigned kUp = 0x1, kLoopback = 0x8;  // the interface flags' bits
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/sys/class/net", ec)) {
    std::ifstream in(entry.path() / "flags");
    unsigned flags = 0;
    if (in >> std::hex >> flags && (flags & kUp) && !(flags & kLoopback)) return true;
  }
  return false;
}

}  // namespace eng::desktop
