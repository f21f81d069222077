// The exit page: its picture, leaving, staying, and the promoted game's store page.
#include "game/menus/exit_game_page.h"

#include "engine/frame/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "game/services/device_bridge.h"
#include "game/services/more_games_slider.h"
#include "game/services/plugin_manager.h"
#include "game/services/server_data_handler.h"
#include "game/services/service_links.h"

void ExitGamePage::onCreate() { shown_ = this; }

bool ExitGamePage::Show() {
  ExitGamePage* page = shown_.get();
  if (!page) return false;
  page->object().setActive(true);
  return true;
}

void ExitGamePage::showPicture() {
  PluginManager* hub = PluginManager::Instance.get();
  eng::ui::Image* image = exitTexture.get();
  const bool shown = hub && image && hub->gameExitTexture;
  if (shown) image->texture = hub->gameExitTexture;
  if (eng::Object* slot = promotion.get()) slot->setActive(shown);
}

void ExitGamePage::onStart() { showPicture(); }

void ExitGamePage::onEnable() {
  // The picture may have come since the page started.
  showPicture();
  backEntry_.open([this] { cancleQuit(); });
}

void ExitGamePage::onDisable() { backEntry_.close(); }

void ExitGamePage::onExitPage() { eng::engine().requestQuit(); }

void ExitGamePage::cancleQuit() {
  if (SliderMenuAdHandler* slider = SliderMenuAdHandler::Instance.get()) slider->ShowMenuAdIcon();
  // Its own entry goes, wherever it stands: the newest may belong to a page opened since.
  backEntry_.close();
  object().setActive(false);
}

void ExitGamePage::openExitgameURL() {
  const BaseData* config = ServerDataHandler::loadedBaseData();
  PellamLibHandler_Pellam* bridge = PellamLibHandler_Pellam::Instance.get();
  if (config && bridge && isStoreId(config->ExitGame.gamePackage))
    bridge->OpenURL(storePageLink(config->ExitGame.gamePackage));
}
