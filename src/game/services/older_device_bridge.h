// PellamLibHandler: the earlier form of the device bridge. It calls the companion directly, gets
// no answers back, and shares through one app with the caller's own texts. The game itself uses
// PellamLibHandler_Pellam; this stays for code written against the earlier one.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/behaviour.h"

namespace device {
class Companion;
}

class PellamLibHandler : public eng::Behaviour {
 public:
  /// The bridge; looked up among the scene's objects while none has registered.
  static PellamLibHandler* Instance();

  void ShowToast(const std::string& msg);
  void NativeShare(const std::string& gameName, const std::string& description);
  void FBShare(const std::string& gameName, const std::string& description);
  void WhatsAppShare(const std::string& gameName, const std::string& description);
  void TwitterShare(const std::string& gameName, const std::string& description);
  bool IsGameInstalled(const std::string& packageName);
  void ShowLoading(const std::string& title, const std::string& message);
  void DismissLoading();
  void ShowWebview();
  void HideWebView();
  /// The social button of the earlier games; the desktop's companion has none to show.
  void ShowGPlus() {}
  void HideGPlus() {}
  void ShowAlert(const std::string& title, const std::string& msg, const std::string& yes,
                 const std::string& no, bool needTextField);
  void SetLocalNotification(int id, std::int64_t timeInMilliSeconds, const std::string& message);
  void CancelNotification(int id);
  /// The earlier bridge prepared no exit page.
  void LoadWebview() {}

 protected:
  void onCreate() override { instance_ = this; }

 private:
  static inline eng::Ref<PellamLibHandler> instance_;
  device::Companion* companion() const;
  /// Shares `gameName` and `description` as one text through `package`'s app.
  void shareThrough(const std::string& package, const std::string& gameName, const std::string& description);
};
