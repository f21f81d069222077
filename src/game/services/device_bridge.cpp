// Forwarding to the companion, its answers, and the back key, read once a frame.
#include "game/services/device_bridge.h"

#include "device/companion.h"
#include "device/devices.h"
#include "engine/frame/engine.h"
#include "engine/input/input.h"
#include "game/services/back_stack.h"

device::Companion* PellamLibHandler_Pellam::companion() const {
  device::Devices* devices = device::Devices::Instance.get();
  return devices ? devices->companion.get() : nullptr;
}

void PellamLibHandler_Pellam::onStart() {
  // The companion answers by name on the hub's object, where this bridge stands.
  if (device::Companion* c = companion()) c->initialise(object().name());
}

void PellamLibHandler_Pellam::onFrame() {
  if (eng::engine().input().keyPressed(eng::Key::Escape)) OnBackButton();
}

void PellamLibHandler_Pellam::OnBackButton() {
  if (::StackManager* stack = StackManager.get(); stack && stack->runNewest()) return;
  ShowAlertDialog("Do you want to exit?", "Yes", "No", NativeDialogType::EXITPAGE);
}

void PellamLibHandler_Pellam::ShowToast(const std::string& msg) {
  if (device::Companion* c = companion()) c->showMessage(msg);
}

void PellamLibHandler_Pellam::ShowLoading() {
  if (device::Companion* c = companion()) c->showLoading("Loading", "Wait");
}

void PellamLibHandler_Pellam::DismissLoading() {
  if (device::Companion* c = companion()) c->dismissLoading();
}

void PellamLibHandler_Pellam::ShowAlertDialog(const std::string& msg, const std::string& yes,
                                              const std::string& no, NativeDialogType type) {
  nativeDialogType = type;
  if (device::Companion* c = companion()) c->showAlertDialog(kProductName, msg, yes, no, false);
}

bool PellamLibHandler_Pellam::IsGameAlreadyInstalled(const std::string& packageName) {
  device::Companion* c = companion();
  return c && c->isAppInstalled(packageName);
}

void PellamLibHandler_Pellam::OpenURL(const std::string& link) {
  if (device::Companion* c = companion()) c->openLink(link);
}

void PellamLibHandler_Pellam::AlertCallback(std::string eventName) {
  if (nativeDialogType == NativeDialogType::EXITPAGE && eventName == "yes") eng::engine().requestQuit();
}
