// The desktop's clipboard and link opener through SDL, and its network as the system reports it.
#include "engine/platform/desktop.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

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
  ifaddrs* all = nullptr;
  if (getifaddrs(&all) != 0) return false;
  bool reachable = false;
  for (const ifaddrs* i = all; i && !reachable; i = i->ifa_next)
    reachable = i->ifa_addr && (i->ifa_flags & IFF_UP) && !(i->ifa_flags & IFF_LOOPBACK) &&
                (i->ifa_addr->sa_family == AF_INET || i->ifa_addr->sa_family == AF_INET6);
  freeifaddrs(all);
  return reachable;
}

}  // namespace eng::desktop
