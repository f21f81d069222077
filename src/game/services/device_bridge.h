// PellamLibHandler_Pellam: the game's bridge to the device's companion. It reads the back key every
// frame and keeps which native dialog is open.
#pragma once

#include <string>

#include "engine/scene/behaviour.h"

class StackManager;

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

  eng::Ref<::StackManager> StackManager;
  NativeDialogType nativeDialogType = NativeDialogType::NONE;
  bool isWebViewShown = false;

  /// The back key: the newest back-stack entry, or else the way towards leaving the game.
  void OnBackButton();

 protected:
  void onCreate() override { Instance = this; }
  void onFrame() override;
};
