// The services hub's toasts.
#include "game/services/plugin_manager.h"

#include <spdlog/spdlog.h>

void PluginManager::ShowToast(const std::string& msg) { spdlog::info("toast: {}", msg); }
