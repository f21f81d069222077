// The fan-out: the same event to each of the three wrappers, in the same order every time.
#include "game/services/analytics.h"

#include <array>
#include <map>

#include "game/services/analytics_back_ends.h"

namespace {

// Each overload reduces its page or free name to an event string and an optional level, then hands
// both to one sender, which picks the plain or the levelled call on each wrapper. The table is
// indexed by the value of Page, so its order must match the enum: Revive_Clicked is 5 and takes
// the sixth entry.
constexpr std::array<std::string_view, 11> kPageNames = {
    "Menu_Page",       "Game_Page",      "LC_page",        "LF_page",
    "Pause_To_Home",   "Revive_Clicked", "Revive_Success", "PellamAd_Clicked",
    "Level_Completed", "Level_Failed",   "None",
};

}  // namespace

std::string_view AnalyticsHandler_Pellam::name(Page page) {
  // The unsigned cast makes a negative value huge, so the single bound check below catches both
  // ends.
  const auto i = static_cast<std::size_t>(page);
  return i < kPageNames.size() ? kPageNames[i] : "None";
}

void AnalyticsHandler_Pellam::SetReachedPage(Page page) { fanOut(std::string(name(page)), std::nullopt); }

void AnalyticsHandler_Pellam::SetReachedPage(Page page, int levelNo) {
  fanOut(std::string(name(page)), levelNo);
}

void AnalyticsHandler_Pellam::SetReachedPage(const std::string& page) { fanOut(page, std::nullopt); }

void AnalyticsHandler_Pellam::SetReachedPage(const std::string& page, int levelNo) { fanOut(page, levelNo); }

void AnalyticsHandler_Pellam::fanOut(const std::string& event, std::optional<int> levelNo) {
  if (!Instance) return;
  // A wrapper that isn't there yet misses the event; the others still get it.
  CloudAnalyticsHandler_Pellam* cloud = CloudAnalyticsHandler_Pellam::Instance.get();
  EngineAnalyticsHandler_Pellam* engine = EngineAnalyticsHandler_Pellam::Instance.get();
  AttributionHandler* attribution = AttributionHandler::Instance.get();
  // Tests whether a level was given, not its value, so level 0 is still sent as a level.
  if (!levelNo) {
    if (cloud) cloud->LogEvent(event);
    if (engine) engine->TrackEvent(event);
    if (attribution) attribution->LogEvent(event);
    return;
  }
  if (cloud) cloud->LogEvent(event, *levelNo);
  if (engine) engine->TrackEvent(event, *levelNo);
  // The event name doubles as the key: Level_Failed at level 7 carries Level_Failed = "7".
  if (attribution) attribution->trackEvent(event, {{event, std::to_string(*levelNo)}});
}
