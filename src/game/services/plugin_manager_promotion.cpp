// The hub's more-games action: the store's page of one of the maker's games, or its publisher's list.
#include <spdlog/spdlog.h>

#include "game/services/device_bridge.h"
#include "game/services/plugin_manager.h"
#include "game/services/server_data_handler.h"
#include "game/services/service_links.h"

void PluginManager::MoreGames() {
  const ServerDataHandler* config = ServerDataHandler::Instance.get();
  PellamLibHandler_Pellam* bridge = PellamLibHandler_Pellam::Instance.get();
  if (!config || !config->CommonData || !bridge) return;
  const std::string& target = config->CommonData->MoreGames;
  if (target.empty()) return;
  // A store id holds a dot; anything else is a publisher's name, encoded into the search.
  if (target.find('.') == std::string::npos)
    bridge->OpenURL(publisherPageLink(target));
  else if (isStoreId(target))
    bridge->OpenURL(storePageLink(target));
  else
    spdlog::warn("the more-games store id can't be used in a link");
}
