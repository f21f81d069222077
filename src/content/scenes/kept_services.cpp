// Composing the kept objects the first time a scene asks for them.
#include "content/scenes/kept_services.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "content/assets_folder.h"
#include "content/services/device_overlay.h"
#include "content/ui/canvas_orders.h"
#include "content/ui/theme.h"
#include "device/devices.h"
#include "engine/frame/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/editor/level_parser.h"
#include "game/localisation/language_setup.h"
#include "game/localisation/service_language.h"
#include "game/menus/loading.h"
#include "game/services/game_constants.h"
#include "game/services/local_notifications.h"
#include "game/services/plugin_manager.h"
#include "game/services/service_settings.h"
#include "game/services/toast_popup.h"

namespace content {
namespace {

using eng::Object;
using namespace ui;

constexpr const char* kLanguageTable = "lang/MultiLanguage.txt";

void languageTable(eng::Engine& e) {
  Object& o = e.create("LanguageSetup");
  o.add<languageSetup>().tableText = readAssetText(kLanguageTable);
}

/// The services' own texts (toasts, dialogs, the login) in the player's language, and the handler
/// that keeps its observers' words in the chosen one.
void servicesLanguageTable(eng::Engine& e) {
  Object& o = e.create("ServicesLanguage");
  o.add<Localization::TextReader>().allLangCombinedText = serviceLanguageTable();
  o.add<LanguageHandler>();
}

void loader(eng::Engine& e) {
  Object& root = canvas(e, "Loader", canvas_order::kLoader);
  auto& load = root.add<loading>();
  Object& overlay = group(root, "LoadingOverlay", fill());
  auto& backdrop = plate(overlay, "Backdrop", "rounded", fill(-8), colour::kInk);
  backdrop.raycastTarget = true;  // nothing under a loading screen takes a tap
  // Where the title scene has it, so that the overlay fades in over it without a double.
  label(overlay, "Title", "gametitle", {.at = {0, 40}, .size = {900, 120}}, TextKind::Title, 104,
        colour::kAction);
  Object& bar = group(overlay, "Bar", {.at = {0, -60}, .size = {520, 22}});
  plate(bar, "Track", "rounded_small", fill(), colour::kSecondary).slant = kSlant;
  auto& fillBar = plate(bar, "Fill", "rounded_small", fill(), colour::kAction);
  fillBar.type = eng::ui::Image::Type::Filled;
  fillBar.fillAmount = 0;
  fillBar.slant = kSlant;
  load.LoadingBar = &fillBar;
  load.progressTxt = &label(overlay, "Progress", "", {.at = {0, -104}, .size = {400, 40}}, TextKind::Caption,
                            24, colour::kMuted);
  load.img = &overlay;
  overlay.setActive(false);
}

/// The toast panel, over the bottom edge of the screen until a toast brings it up.
void toast(eng::Engine& e) {
  Object& root = canvas(e, "Toasts", canvas_order::kToasts);
  Object& panel = group(root, "ToastPanel", {.anchor = {0.5f, 0}, .size = {760, 80}});
  panel.add<ToastPopupScript>();
  plate(panel, "Plate", "counter", fill(), eng::vec4(1, 1, 1, 0.95f)).slant = kSlant;
  // Two lines at most: a long notice (a store set aside names its file) wraps before it shrinks.
  auto& words = label(panel, "Message", "", {.size = {700, 68}}, TextKind::Heading, 24);
  words.style.minSize = 16;
  PluginManager::hub().toastPopUp = &panel;
}

/// The store of user levels, with its screen that says that online levels are not available here:
/// the level server's requests end in it, and its button and the back key close it.
void levelStore(eng::Engine& e) {
  Object& root = canvas(e, "LevelParser", canvas_order::kLevelStore);
  auto& parser = root.add<LevelParser>();
  Object& screen = page(root, "OnlineLevelsScreen");
  shade(screen);
  // As large as the level-code page's panel and its button, which it opens over and hides.
  Object& panel = framedPanel(screen, "onlinelevels", {660, 280}, 40);
  label(panel, "Words", "onlineunavailable", {.at = {0, 4}, .size = {540, 120}}, TextKind::Body, 30);
  button(screen, "OnlineLevelsOkBtn", {.at = {0, -196}, .size = {340, 90}},
         {.kind = ButtonKind::Action,
          .icon = "icon_tick",
          .labelKey = "ok",
          .onClick = {&parser, &LevelParser::backClose},
          .keys = {eng::Key::Enter}});
  parser.loadingscreen = &screen;
}

/// The daily reminders while the game is in the background, one a day for as many days as texts.
void reminders() {
  if (auto* daily = PluginManager::hub().object().get<LocalNotificationHandler_Pellam>())
    daily->notificationTexts = {"The canyon is waiting: your bike is warmed up.",
                                "New ledges, same gravity. Ride one more level?",
                                "Three stars are still out there. Go get them!"};
}

/// The device's stand-ins, drawn over the game by the overlay.
void devices(eng::Engine& e) {
  Object& o = e.create("Devices");
  e.keepAcrossLoads(o);
  auto& d = o.add<device::Devices>();
  d.useStandIns({.dataFolder = GameConstants_Pellam::LocalDataFolder,
                 .presenter = composeDeviceOverlay(e),
                 .storePage = ServiceSettings::active.StoreWebPage});
}

}  // namespace

void composeKeptServices(eng::Engine& e) {
  if (languageSetup::langObj) return;
  languageTable(e);
  servicesLanguageTable(e);
  loader(e);
  devices(e);  // before the services hub, whose adapter listens to the ad network
  toast(e);
  levelStore(e);
  reminders();
  for (const char* kept : {"LanguageSetup", "ServicesLanguage", "Loader", "Toasts", "LevelParser"})
    if (Object* o = e.find(kept)) e.keepAcrossLoads(*o);
}

}  // namespace content
