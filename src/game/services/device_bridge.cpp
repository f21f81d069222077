// Forwarding to the companion, its answers, the back key read once a frame, and the application's
// pause, resume and quit.
#include "game/services/device_bridge.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <sys/utsname.h>

#include "device/companion.h"
#include "device/devices.h"
#include "engine/frame/engine.h"
#include "engine/input/input.h"
#include "game/localisation/service_language.h"
#include "game/names/scene_names.h"
#include "game/services/application.h"
#include "game/services/back_stack.h"
#include "game/services/game_constants.h"
#include "game/services/game_data_handler.h"
#include "game/services/local_notifications.h"
#include "game/services/server_data_handler.h"
#include "game/services/service_links.h"
#include "game/services/service_settings.h"

namespace {

constexpr const char* kOffline = "Internet Not Available";
// The notification's pictures, as the companion names its icon resources.
constexpr const char* kLargeIcon = "icon_large";
constexpr const char* kSmallIcon = "icon_small";

// The web view is never shown over the start-up's scenes.
bool isStartupScene(const std::string& scene) {
  return scene == names::kSceneFirst || scene == names::kSceneBase;
}

const BaseData* baseData() { return ServerDataHandler::loadedBaseData(); }

GameData* gameData() {
  GameDataHandler* state = GameDataHandler::Instance.get();
  return state && state->GameData ? &*state->GameData : nullptr;
}

std::string lowerCase(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

/// What the system's share sheet passes on: the game's name, and its store page when one is set.
std::string commonShareText() {
  const std::string& page = ServiceSettings::active.StoreWebPage;
  const std::string name = Application::kProductName;
  return page.empty() ? name : name + " " + page + encodeForLink(Application::kBundleId);
}

}  // namespace

device::Companion* PellamLibHandler_Pellam::companion() const {
  device::Devices* devices = device::Devices::Instance.get();
  return devices ? devices->companion.get() : nullptr;
}

void PellamLibHandler_Pellam::onStart() {
  // The companion answers by name on the hub's object, where this bridge stands.
  if (device::Companion* c = companion()) c->initialise(object().name());
  CreateNotificationChannel("channel name", "channel_description", kChannelId);
  // Whatever an earlier run left scheduled is no longer due: the player is back.
  if (LocalNotificationHandler_Pellam* reminders = LocalNotificationHandler_Pellam::Instance.get())
    reminders->CancelNotifications();
}

void PellamLibHandler_Pellam::onFrame() {
  if (!eng::engine().input().keyPressed(eng::Key::Escape)) return;
  // A dialog of the device's own takes the key first, as it closes.
  if (device::Companion* c = companion(); c && c->backPressed()) return;
  OnBackButton();
}

void PellamLibHandler_Pellam::onApplicationPause(bool paused) {
  // Back from the store after "Update": start-up goes on, once.
  if (paused || nativeDialogType != NativeDialogType::UPDATEPOPUP) return;
  updateLeft(object());
  nativeDialogType = NativeDialogType::NONE;
}

void PellamLibHandler_Pellam::onApplicationQuit() { saveServiceState(); }

void PellamLibHandler_Pellam::saveServiceState() const {
  GameDataHandler* state = GameDataHandler::Instance.get();
  if (state && state->GameData)
    state->SetLocalData(GameConstants_Pellam::LocalGameDataPath, *state->GameData);
}

void PellamLibHandler_Pellam::OnBackButton() {
  if (::StackManager* stack = StackManager.get(); stack && stack->runNewest()) return;
  const BaseData* data = baseData();
  if (online() && data) {
    switch (data->exitPageAdType) {
      case 0:
        break;
      case 1:
        if (isWebViewShown)
          HideWebView();
        else
          ShowWebView();
        return;
      case 2:
        exitPageAsked(object());
        return;
      default:
        return;
    }
  }
  ShowAlertDialog("Do you want to exit?", "Yes", "No", NativeDialogType::EXITPAGE);
}

void PellamLibHandler_Pellam::CreateNotificationChannel(const std::string& channel_name,
                                                        const std::string& channel_description,
                                                        const std::string& channel_id) {
  if (device::Companion* c = companion())
    c->createNotificationChannel(channel_name, channel_description, channel_id);
}

bool PellamLibHandler_Pellam::IsGameAlreadyInstalled(const std::string& packageName) {
  device::Companion* c = companion();
  return c && c->isAppInstalled(packageName);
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

void PellamLibHandler_Pellam::NativeSharing(NativeShare nativeShare) {
  if (!online()) {
    ShowToast(kOffline);
    return;
  }
  device::Companion* c = companion();
  const BaseData* data = baseData();
  if (!c) return;
  const auto shared = data ? data->Share : decltype(data->Share){};
  switch (nativeShare) {
    case NativeShare::FACEBOOK:
      c->nativeShare("com.facebook.katana", shared.FacebookShare);
      break;
    case NativeShare::TWITTER:
      c->nativeShare("com.twitter.android", shared.TwitterShare);
      break;
    case NativeShare::WHATSAPP:
      c->nativeShare("com.whatsapp", shared.WhatsAppShare);
      break;
    case NativeShare::INSTAGRAM:
      c->nativeShare("com.instagram.android", shared.FacebookShare);
      break;
    case NativeShare::COMMON:
      c->nativeIntentShare(commonShareText());
      break;
  }
}

void PellamLibHandler_Pellam::OnShareAppNotFound(std::string pkg) {
  static const std::pair<const char*, const char*> kMissing[] = {
      {"com.facebook.katana", "Facebook App Not Installed"},
      {"com.whatsapp", "WhatsApp  Not Installed"},
      {"com.twitter.android", "Twitter App Not Installed"},
      {"com.instagram.android", "Instagram App Not Installed"},
  };
  for (const auto& [package, toast] : kMissing)
    if (pkg == package) return ShowToast(toast);
}

void PellamLibHandler_Pellam::LoadWebView() {
  const ServerDataHandler* config = ServerDataHandler::Instance.get();
  device::Companion* c = companion();
  if (!c || !config || !config->CommonData) return;
  const auto& page = config->CommonData->ExitPage;
  c->loadWebView(ServiceSettings::active.isPotraitGame ? page.Portrait_Link : page.Landscape_Link,
                 object().name());
}

void PellamLibHandler_Pellam::ShowWebView() {
  if (isStartupScene(eng::engine().sceneName()) || !online()) return;
  isWebViewShown = true;
  if (device::Companion* c = companion()) c->showWebView();
}

void PellamLibHandler_Pellam::HideWebView() {
  if (!online()) return;
  isWebViewShown = false;
  if (device::Companion* c = companion()) c->hideWebView();
}

void PellamLibHandler_Pellam::ShowAlertDialog(const std::string& msg, const std::string& yes,
                                              const std::string& no, NativeDialogType type) {
  nativeDialogType = type;
  if (device::Companion* c = companion()) c->showAlertDialog(Application::kProductName, msg, yes, no, false);
}

void PellamLibHandler_Pellam::ShowAlertPromoCode(NativeDialogType type) {
  ShowAlertPromoCode("Enter PromoCode", "Apply", "Cancel", type);
}

void PellamLibHandler_Pellam::ShowAlertPromoCode(const std::string& msg, const std::string& yes,
                                                 const std::string& no, NativeDialogType type) {
  nativeDialogType = type;
  if (device::Companion* c = companion()) c->showAlertDialog(Application::kProductName, msg, yes, no, true);
}

void PellamLibHandler_Pellam::HideIcon(int HideDelayTime, int UnHideDelaytime) {
  if (device::Companion* c = companion()) c->hideIcon(HideDelayTime, UnHideDelaytime);
}

void PellamLibHandler_Pellam::UnHideIcon() {
  if (device::Companion* c = companion()) c->unHideIcon();
}

void PellamLibHandler_Pellam::SetLocalNotification(int id, std::int64_t timeInMilliSeconds,
                                                   const std::string& message) {
  if (device::Companion* c = companion())
    c->setNotification(id, timeInMilliSeconds, Application::kProductName, message, kLargeIcon, kSmallIcon,
                       Application::kBundleId, kChannelId);
}

void PellamLibHandler_Pellam::CancelNotification(int id) {
  if (device::Companion* c = companion()) c->cancelNotification(id);
}

std::string PellamLibHandler_Pellam::GetArchitecture() {
  utsname system{};
  const std::string machine = uname(&system) == 0 ? system.machine : "";
  if (machine.size() < 3) throw std::runtime_error("the processor's architecture is unknown");
  std::string arch = machine.substr(0, 3);
  std::ranges::transform(arch, arch.begin(), [](unsigned char c) { return std::toupper(c); });
  return arch;
}

bool PellamLibHandler_Pellam::OpenURL(const std::string& link) {
  device::Companion* c = companion();
  return c && c->openLink(link);
}

bool PellamLibHandler_Pellam::OpenStorePage() { return OpenURL(storePageLink(Application::kBundleId)); }

void PellamLibHandler_Pellam::AlertCallback(std::string eventName) {
  const bool yes = eventName == "yes";
  const bool no = eventName == "no";
  switch (nativeDialogType) {
    case NativeDialogType::EXITPAGE:
      if (yes) eng::engine().requestQuit();
      break;
    case NativeDialogType::SHAREPOPUP:
      if (yes) shareAgreed(object());
      break;
    case NativeDialogType::RATEPOPUP:
      if (yes) {
        OpenStorePage();
        if (GameData* data = gameData()) data->isRated = true;
      }
      break;
    case NativeDialogType::UPDATEPOPUP:
      // "Update" leaves the dialog pending, so that the return from the store goes on; when no
      // store page could be opened there is nothing to return from, and the start-up goes on now.
      if (yes && OpenStorePage()) break;
      if (yes || no) {
        nativeDialogType = NativeDialogType::NONE;
        updateLeft(object());
      }
      break;
    case NativeDialogType::PROMOPAGE:
    case NativeDialogType::WATCHVIDEO:
    case NativeDialogType::NONE:
      break;
  }
}

void PellamLibHandler_Pellam::PromoCallback(std::string promocode) {
  if (!online()) return ShowToast(LanguageHandler::GetCurrentLanguageText(kOffline));
  const BaseData* data = baseData();
  // An unset code accepts nothing, not even an empty entry.
  if (!data || data->Promo.PromoCode.empty() || lowerCase(promocode) != lowerCase(data->Promo.PromoCode))
    return ShowToast("Invalid PromoCode");
  GameData* state = gameData();
  if (!state) return;
  if (state->isPromoCodeApplied) return ShowToast("Promo Code is valid for one time..!");
  promoAccepted(object(), data->Promo.PromoCoins);
  state->isPromoCodeApplied = true;
  ShowToast("Promo Code Applied Successfully..!");
}

void PellamLibHandler_Pellam::WebViewCallback(std::string action) {
  if (action == "close") {
    saveServiceState();
    eng::engine().requestQuit();
  } else if (action == "no") {
    HideWebView();
  } else if (action == "rateit") {
    OpenStorePage();
  } else if (isStoreId(action)) {
    OpenURL(storePageLink(action));
  }
}
