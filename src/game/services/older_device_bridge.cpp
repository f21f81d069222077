// The earlier bridge's calls, forwarded unchanged to the companion.
#include "game/services/older_device_bridge.h"

#include "device/companion.h"
#include "device/devices.h"
#include "engine/frame/engine.h"
#include "game/services/application.h"

namespace {

// Both notification pictures were one resource in the earlier games.
constexpr const char* kNotificationIcon = "icon_localnotification";

// Asks the root objects in the order the engine gives them and stops at the first bridge found, so
// with two in the scene the earlier root's wins. Null means that no root led to one.
PellamLibHandler* findInScene() {
  for (const auto& root : eng::engine().roots())
    if (PellamLibHandler* bridge = root->getInChildren<PellamLibHandler>()) return bridge;
  return nullptr;
}

}  // namespace

// The search runs only while the kept reference is empty, so later calls cost nothing once a
// bridge is known. A failed search is not remembered: the next call searches again, and callers
// must still expect null.
PellamLibHandler* PellamLibHandler::Instance() {
  if (!instance_) instance_ = findInScene();
  return instance_.get();
}

// Looked up afresh for each call and not kept, so the bridge holds no pointer that could outlive
// the devices. Null when there is no Devices instance or it has no companion; every forwarding
// call here tests for that and then does nothing.
device::Companion* PellamLibHandler::companion() const {
  device::Devices* devices = device::Devices::Instance.get();
  return devices ? devices->companion.get() : nullptr;
}

void PellamLibHandler::ShowToast(const std::string& msg) {
  if (device::Companion* c = companion()) c->showMessage(msg);
}

// The two texts travel as one, split by a line break: "Bike" and "Play now" become "Bike\nPlay
// now". An empty description still leaves the break at the end.
void PellamLibHandler::NativeShare(const std::string& gameName, const std::string& description) {
  if (device::Companion* c = companion()) c->nativeIntentShare(gameName + "\n" + description);
}

void PellamLibHandler::shareThrough(const std::string& package, const std::string& gameName,
                                    const std::string& description) {
  if (device::Companion* c = companion()) c->nativeShare(package, gameName + "\n" + description);
}

void PellamLibHandler::FBShare(const std::string& gameName, const std::string& description) {
  // The package is the Android application id that names the receiving app, so it must match
  // exactly.
  shareThrough("com.facebook.katana", gameName, description);
}

void PellamLibHandler::WhatsAppShare(const std::string& gameName, const std::string& description) {
  shareThrough("com.whatsapp", gameName, description);
}

void PellamLibHandler::TwitterShare(const std::string& gameName, const std::string& description) {
  shareThrough("com.twitter.android", gameName, description);
}

// False also when there is no companion to ask, so a false answer does not prove that the game is
// missing.
bool PellamLibHandler::IsGameInstalled(const std::string& packageName) {
  device::Companion* c = companion();
  return c && c->isAppInstalled(packageName);
}

void PellamLibHandler::ShowLoading(const std::string& title, const std::string& message) {
  if (device::Companion* c = companion()) c->showLoading(title, message);
}

void PellamLibHandler::DismissLoading() {
  if (device::Companion* c = companion()) c->dismissLoading();
}

void PellamLibHandler::ShowWebview() {
  if (device::Companion* c = companion()) c->showWebView();
}

void PellamLibHandler::HideWebView() {
  if (device::Companion* c = companion()) c->hideWebView();
}

void PellamLibHandler::ShowAlert(const std::string& title, const std::string& msg, const std::string& yes,
                                 const std::string& no, bool needTextField) {
  if (device::Companion* c = companion()) c->showAlertDialog(title, msg, yes, no, needTextField);
}

// The caller chooses only the id, the time and the message; the product name, pictures and bundle
// id are the same for each notification. The time is handed on without conversion.
// CancelNotification needs the same id again.
void PellamLibHandler::SetLocalNotification(int id, std::int64_t timeInMilliSeconds,
                                            const std::string& message) {
  // The earlier games posted on no channel.
  if (device::Companion* c = companion())
    c->setNotification(id, timeInMilliSeconds, Application::kProductName, message, kNotificationIcon,
                       kNotificationIcon, Application::kBundleId, "");
}

void PellamLibHandler::CancelNotification(int id) {
  if (device::Companion* c = companion()) c->cancelNotification(id);
}
