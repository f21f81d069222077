// The wrappers reach the device's back-ends as they are when each event is sent, so a back-end
// that comes or goes later is followed.
#include "game/services/analytics_back_ends.h"

#include <spdlog/spdlog.h>

#include "device/devices.h"

namespace {

constexpr const char* kPackage = "com.pellam.screerider";

device::Devices* devices() { return device::Devices::Instance.get(); }

}  // namespace

void CloudAnalyticsHandler_Pellam::onStart() {
  if (!devices() || !devices()->cloudAnalytics)
    spdlog::error("analytics: the analytics service is not available; its events are dropped");
}

void CloudAnalyticsHandler_Pellam::LogEvent(const std::string& eventName) {
  if (device::Devices* d = devices(); d && d->cloudAnalytics) d->cloudAnalytics->logEvent(eventName);
}

void CloudAnalyticsHandler_Pellam::LogEvent(const std::string& eventName, int levelNo) {
  if (device::Devices* d = devices(); d && d->cloudAnalytics)
    d->cloudAnalytics->logEvent(eventName, kLevelParameter, std::int64_t{levelNo});
}

void EngineAnalyticsHandler_Pellam::TrackEvent(const std::string& page) {
  if (device::Devices* d = devices(); d && d->engineAnalytics) d->engineAnalytics->customEvent(page, {});
}

void EngineAnalyticsHandler_Pellam::TrackEvent(const std::string& page, int levelNo) {
  if (device::Devices* d = devices(); d && d->engineAnalytics)
    d->engineAnalytics->customEvent(page, {{page, levelNo}});
}

void AttributionHandler::onStart() {
  // The key is only said to be there or not: it is the developer's secret.
  spdlog::info("attribution: reporting for {} ({})", kPackage,
               AttributionKey.empty() ? "no developer key is set" : "with its developer key");
}

void AttributionHandler::LogEvent(const std::string& eventName) {
  trackEvent(eventName, {{eventName, kPlainValue}});
}

void AttributionHandler::trackEvent(const std::string& eventName,
                                    const std::map<std::string, std::string>& eventValues) {
  if (device::Devices* d = devices(); d && d->attribution) d->attribution->trackEvent(eventName, eventValues);
}
