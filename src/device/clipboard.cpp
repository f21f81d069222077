// The desktop's clipboard, and the one in memory that stands in where there is no window.
#include "device/clipboard.h"

#include "engine/platform/desktop.h"

namespace device {

bool DesktopClipboard::setText(const std::string& text) { return eng::desktop::setClipboardText(text); }

std::optional<std::string> DesktopClipboard::text() const { return eng::desktop::clipboardText(); }

bool FallbackClipboard::setText(const std::string& text) {
  if (eng::desktop::clipboardAvailable()) return desktop_.setText(text);
  return memory_.setText(text);
}

std::optional<std::string> FallbackClipboard::text() const {
  if (eng::desktop::clipboardAvailable()) return desktop_.text();
  return memory_.text();
}

}  // namespace device
