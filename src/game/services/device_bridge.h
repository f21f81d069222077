// PellamLibHandler_Pellam: the game's bridge to the device's companion. It forwards the services'
// native requests, keeps which native dialog is open, takes the companion's answers by name, reads
// the back key every frame, goes on with start-up after the update dialog, and saves the service
// state when the game quits.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/tween/callback.h"

class StackManager;
namespace device {
class Companion;
}

enum class NativeDialogType {
  EXITPAGE = 0,
  PROMOPAGE = 1,
  SHAREPOPUP = 2,
  RATEPOPUP = 3,
  UPDATEPOPUP = 4,
  WATCHVIDEO = 5,
  NONE = 6
};

/// Where a share goes: one app, or the system's own choice (COMMON).
enum class NativeShare { FACEBOOK = 0, TWITTER = 1, WHATSAPP = 2, INSTAGRAM = 3, COMMON = 4 };

class PellamLibHandler_Pellam : public eng::Behaviour {
 public:
  static inline eng::Ref<PellamLibHandler_Pellam> Instance;
  /// The name of the object that the back key hands to entries that take one.
  static inline const std::string BACKBUTONCODE = "BTN_BACK";
  /// The notification channel the reminders are posted on.
  static constexpr const char* kChannelId = "channel_id";

  eng::Ref<::StackManager> StackManager;
  NativeDialogType nativeDialogType = NativeDialogType::NONE;
  bool isWebViewShown = false;

  /// What the hub hands the bridge as it adds it: whether the game counts as online, and where the
  /// answers meant for the hub go: the update dialog left, the exit page that the back key asks
  /// for, a share agreed to, a promo code's coins.
  std::function<bool()> hubOnline;
  eng::Callback<> updateLeft, exitPageAsked, shareAgreed;
  eng::Callback<int> promoAccepted;

  /// The back key: the newest back-stack entry, or else the way towards leaving the game.
  void OnBackButton();

  void CreateNotificationChannel(const std::string& channel_name, const std::string& channel_description,
                                 const std::string& channel_id);
  bool IsGameAlreadyInstalled(const std::string& packageName);
  /// Opens a store or web link through the device; false when nothing could open it.
  bool OpenURL(const std::string& link);
  /// Opens the game's own page in the store; false when nothing could open it.
  bool OpenStorePage();
  void ShowToast(const std::string& msg);
  void ShowLoading();
  void DismissLoading();
  void NativeSharing(NativeShare nativeShare);
  /// Prepares the configured exit page; it stays hidden until ShowWebView.
  void LoadWebView();
  void ShowWebView();
  void HideWebView();
  void ShowAlertDialog(const std::string& msg, const std::string& yes, const std::string& no,
                       NativeDialogType type);
  /// The promo-code dialog, with a field to type the code into.
  void ShowAlertPromoCode(NativeDialogType type);
  void ShowAlertPromoCode(const std::string& msg, const std::string& yes, const std::string& no,
                          NativeDialogType type);
  void HideIcon(int HideDelayTime, int UnHideDelaytime);
  void UnHideIcon();
  void SetLocalNotification(int id, std::int64_t timeInMilliSeconds, const std::string& message);
  void CancelNotification(int id);
  /// The first three letters of the processor's architecture, upper-cased ("X86", "ARM").
  static std::string GetArchitecture();

  // The companion's answers, by name.
  /// A dialog answered "yes" or "no".
  void AlertCallback(std::string eventName);
  /// The code typed into the promo-code dialog.
  void PromoCallback(std::string promocode);
  /// An action in the exit page: "close", "no", "rateit", or the store id of a game.
  void WebViewCallback(std::string action);
  /// A share's app is not on the device.
  void OnShareAppNotFound(std::string pkg);

  static inline const eng::Messages<PellamLibHandler_Pellam> messages{
      {"AlertCallback", &PellamLibHandler_Pellam::AlertCallback},
      {"PromoCallback", &PellamLibHandler_Pellam::PromoCallback},
      {"WebViewCallback", &PellamLibHandler_Pellam::WebViewCallback},
      {"OnShareAppNotFound", &PellamLibHandler_Pellam::OnShareAppNotFound}};

 protected:
  void onCreate() override { Instance = this; }
  void onStart() override;
  void onFrame() override;
  void onApplicationPause(bool paused) override;
  void onApplicationQuit() override;

 private:
  bool online() const { return hubOnline && hubOnline(); }
  device::Companion* companion() const;
  void saveServiceState() const;
};
