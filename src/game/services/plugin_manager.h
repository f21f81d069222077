// PluginManager: the services hub that the game asks for toasts, ads and rewarded videos.
#pragma once

#include <string>

#include "engine/scene/behaviour.h"

class PluginManager : public eng::Behaviour {
 public:
  static inline eng::Ref<PluginManager> Instance;

  /// Shows `msg` as a toast over the game.
  static void ShowToast(const std::string& msg);
};
