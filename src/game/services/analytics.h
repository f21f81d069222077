// AnalyticsHandler_Pellam: the pages and levels that the player reaches, for the analytics.
#pragma once

class AnalyticsHandler_Pellam {
 public:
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
  /// Logs an event named after the page, with the level number.
  static void SetReachedPage(Page page, int level);
};
