// The companion: the device's toasts, loading indicator, dialogs, exit page, share, links,
// notifications, launcher icon and installed-app query, as the game's bridge calls them. Its
// answers come later, on the main thread, as messages by name to the object named at start.
#pragma once

#include <cstdint>
#include <string>

namespace device {

/// The answers, each sent with one text to the answer object.
namespace answer {
inline constexpr const char* kAlert = "AlertCallback";                  // "yes" or "no"
inline constexpr const char* kPromo = "PromoCallback";                  // the typed text
inline constexpr const char* kWebView = "WebViewCallback";              // "close", "no", "rateit"
inline constexpr const char* kShareAppNotFound = "OnShareAppNotFound";  // the package asked for
}  // namespace answer

class Companion {
 public:
  virtual ~Companion() = default;

  /// Names the object that receives the answers.
  virtual void initialise(const std::string& answerObject) = 0;
  /// Delivers the answers that are due; called once a frame on the main thread.
  virtual void update(float realSeconds) = 0;

  virtual void createNotificationChannel(const std::string& name, const std::string& description,
                                         const std::string& id) = 0;
  virtual bool isAppInstalled(const std::string& package) = 0;
  virtual void showMessage(const std::string& text) = 0;
  virtual void showLoading(const std::string& title, const std::string& message) = 0;
  virtual void dismissLoading() = 0;
  /// Shares `text` through the app `package`; OnShareAppNotFound when that can't be done.
  virtual void nativeShare(const std::string& package, const std::string& text) = 0;
  /// Shares `text` through the system's own choice of app.
  virtual void nativeIntentShare(const std::string& text) = 0;
  /// Prepares the exit page of `address`; its actions go to `answerObject`. It stays hidden.
  virtual void loadWebView(const std::string& address, const std::string& answerObject) = 0;
  virtual void showWebView() = 0;
  virtual void hideWebView() = 0;
  /// The device's back key: a dialog on screen takes it and closes as its other button would.
  /// False when nothing of the companion's took it, and the game has it.
  virtual bool backPressed() = 0;
  /// A yes/no dialog; with `textField`, one that asks for a code and answers PromoCallback.
  virtual void showAlertDialog(const std::string& title, const std::string& message, const std::string& yes,
                               const std::string& no, bool textField) = 0;
  /// Hides the launcher icon after `hideDelay` and shows it again `unhideDelay` later (seconds).
  virtual void hideIcon(int hideDelay, int unhideDelay) = 0;
  virtual void unHideIcon() = 0;
  virtual void setNotification(int id, std::int64_t delayMs, const std::string& title,
                               const std::string& message, const std::string& largeIcon,
                               const std::string& smallIcon, const std::string& bundleId,
                               const std::string& channelId) = 0;
  virtual void cancelNotification(int id) = 0;
  /// Opens a store or web address ("market://details?id=..." for the store's page of an app);
  /// false when nothing could open it.
  virtual bool openLink(const std::string& address) = 0;
};

}  // namespace device
