// What the desktop offers beyond the window: its clipboard, its opener of links and its network.
#pragma once

#include <optional>
#include <string>

namespace eng::desktop {

/// Whether the clipboard can be reached: it belongs to the video subsystem, which only a window
/// (or a test that starts it) brings up.
bool clipboardAvailable();
/// Puts `text` on the clipboard; false when there is no clipboard or it refused.
bool setClipboardText(const std::string& text);
/// The clipboard's text, or none when there is no clipboard or it holds no text.
std::optional<std::string> clipboardText();

/// Hands an address to the system's opener (a browser, a store), never through a shell; false when
/// the system has no opener for it.
bool openLink(const std::string& address);

/// Whether the machine has a network to reach: an interface other than loopback that is up. It
/// reads the system's files and opens no socket.
bool networkReachable();

}  // namespace eng::desktop
