// The analytics events: written to the log until the services' back-ends exist.
#include "game/services/analytics.h"

#include <spdlog/spdlog.h>

void AnalyticsHandler_Pellam::SetReachedPage(Page page, int level) {
  spdlog::info("analytics: page {} level {}", static_cast<int>(page), level);
}
