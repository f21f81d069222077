// PellamLibHandler_Pellam: the game's bridge to the device's companion. It forwards the services'
// native requests, keeps which native dialog is open, takes the companion's answers by name, and
// reads the back key every frame.
#pragma once

#include <string>

#include "engine/scene/behaviour.h"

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

class PellamLibHandler_Pellam : public eng::Behaviour {
 public:
  static inline eng::Ref<PellamLibHandler_Pellam> Instance;
  /// The name of the object that the back key hands to entries that take one.
  static inline const std::string BACKBUTONCODE = "BTN_BACK";
  /// The title of the native dialogs.
  static inline const std::string kProductName = "Scree Rider";

  eng::Ref<::StackManager> StackManager;
  NativeDialogType nativeDialogType = NativeDialogType::NONE;
  bool isWebViewShown = false;

  /// The back key: the newest back-stack entry, or else the way towards leaving the game.
  void OnBackButton();

  void ShowToast(const std::string& msg);
  void ShowLoading();
  void DismissLoading();
  void ShowAlertDialog(const std::string& msg, const std::string& yes, const std::string& no,
                       NativeDialogType type);
  /// Whether the app with the store id `packageName` is on the device.
  bool IsGameAlreadyInstalled(const std::string& packageName);
  /// Opens a store or web link through the device.
  void OpenURL(const std::string& link);
  /// The companion's answer to a dialog: "yes" or "no".
  void AlertCallback(std::string eventName);

  static inline const eng::Messages<PellamLibHandler_Pellam> messages{
      {"AlertCallback", &PellamLibHandler_Pellam::AlertCallback}};

 protected:
  void onCreate() override { Instance = this; }
  void onStart() override;
  void onFrame() override;

 private:
  device::Companion* companion() const;
};
