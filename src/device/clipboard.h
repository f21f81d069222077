// The clipboard that share writes to: the desktop's while it has one, else one kept in memory.
#pragma once

#include <optional>
#include <string>

namespace device {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  /// False when the text could not be put there.
  virtual bool setText(const std::string& text) = 0;
  virtual std::optional<std::string> text() const = 0;
};

/// The desktop's clipboard; it refuses while there is no window.
class DesktopClipboard : public Clipboard {
 public:
  bool setText(const std::string& text) override;
  std::optional<std::string> text() const override;
};

/// A clipboard of this process alone: where there is no window, and for tests.
class MemoryClipboard : public Clipboard {
 public:
  bool setText(const std::string& text) override {
    text_ = text;
    return true;
  }
  std::optional<std::string> text() const override { return text_; }

 private:
  std::optional<std::string> text_;
};

/// The desktop's clipboard while it can be reached, else the one in memory.
class FallbackClipboard : public Clipboard {
 public:
  bool setText(const std::string& text) override;
  std::optional<std::string> text() const override;

 private:
  DesktopClipboard desktop_;
  MemoryClipboard memory_;
};

}  // namespace device
