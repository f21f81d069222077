// The companion's stand-in on the desktop: it draws its toasts, dialogs, loading indicator and
// exit page over the game, shares through the clipboard, opens links with the system's opener,
// and records notifications and the launcher icon in its own file instead of showing them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device/clipboard.h"
#include "device/companion.h"
#include "device/presenter.h"

namespace device {

struct LocalCompanionSetup {
  std::shared_ptr<Presenter> presenter;
  std::shared_ptr<Clipboard> clipboard;
  /// The companion's own file in the data folder: channels, notifications, the launcher icon.
  std::string recordFile;
  /// The web page of an app in the store, to which its id is appended; empty: none is set, and a
  /// store link only says so.
  std::string storePage;
  /// Hands an address to the system; false when nothing could open it.
  std::function<bool(const std::string&)> opener;
  /// The packages that count as installed.
  std::vector<std::string> installedApps;
};

/// What the stand-in says in its toasts.
namespace notice {
inline constexpr const char* kShared = "Copied to the clipboard: paste it where you like";
inline constexpr const char* kNothingToShareWith = "There is no clipboard to share with";
inline constexpr const char* kNoAddress = "No address is set for this link";
inline constexpr const char* kCantOpen = "Couldn't open ";
}  // namespace notice

class LocalCompanion : public Companion {
 public:
  explicit LocalCompanion(LocalCompanionSetup setup);
  ~LocalCompanion() override;

  void initialise(const std::string& answerObject) override;
  void update(float realSeconds) override;

  void createNotificationChannel(const std::string& name, const std::string& description,
                                 const std::string& id) override;
  bool isAppInstalled(const std::string& package) override;
  void showMessage(const std::string& text) override;
  void showLoading(const std::string& title, const std::string& message) override;
  void dismissLoading() override;
  void nativeShare(const std::string& package, const std::string& text) override;
  void nativeIntentShare(const std::string& text) override;
  void loadWebView(const std::string& address, const std::string& answerObject) override;
  void showWebView() override;
  void hideWebView() override;
  bool backPressed() override;
  void showAlertDialog(const std::string& title, const std::string& message, const std::string& yes,
                       const std::string& no, bool textField) override;
  void hideIcon(int hideDelay, int unhideDelay) override;
  void unHideIcon() override;
  void setNotification(int id, std::int64_t delayMs, const std::string& title, const std::string& message,
                       const std::string& largeIcon, const std::string& smallIcon,
                       const std::string& bundleId, const std::string& channelId) override;
  void cancelNotification(int id) override;
  bool openLink(const std::string& address) override;

  /// The notifications recorded as scheduled, by id, in the order of their ids.
  std::vector<int> scheduledNotifications() const;
  bool iconHidden() const;

 private:
  struct Answers;
  struct Record;
  void store() const;

  LocalCompanionSetup setup_;
  std::string answerObject_;
  std::string webViewAddress_, webViewAnswerObject_;
  // Shared with the presenter's callbacks, which may outlive the companion.
  std::shared_ptr<Answers> answers_;
  DialogAnswered answerOpenDialog_;  // the answer of the dialog last shown
  std::unique_ptr<Record> record_;
};

}  // namespace device
