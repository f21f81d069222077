// AnalyticsHandler_Pellam: the one fan-out that passes every named event, in a fixed order, to the
// analytics service, the engine's analytics and the attribution service.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/behaviour.h"

class AnalyticsHandler_Pellam : public eng::Behaviour {
 public:
  static inline eng::Ref<AnalyticsHandler_Pellam> Instance;

  /// Pages the player reaches; an event is named after its value, spelled as here.
  enum class Page {
    Menu_Page,
    Game_Page,
    LC_page,
    LF_page,
    Pause_To_Home,
    Revive_Clicked,
    Revive_Success,
    PellamAd_Clicked,
    Level_Completed,
    Level_Failed,
    None,
  };
  static std::string_view name(Page page);

  // Each sends one event through the fan-out of the running game, and nothing when there is
  // none: an event is never held back for later.
  static void SetReachedPage(Page page);
  static void SetReachedPage(Page page, int levelNo);
  static void SetReachedPage(const std::string& page);
  static void SetReachedPage(const std::string& page, int levelNo);

 protected:
  void onCreate() override { Instance = this; }

 private:
  static void fanOut(const std::string& event, std::optional<int> levelNo);
};
