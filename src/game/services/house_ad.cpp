#include "game/services/house_ad.h"

#include "game/services/plugin_manager.h"

eng::Routine PellamAdHandler_Pellam::Initialize() {
  co_await eng::nextFrame();
  if (PluginManager* hub = PluginManager::Instance.get()) hub->OnPellamAdLoaded();
}
