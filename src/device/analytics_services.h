// The three analytics back-ends that the game reports named events to: the analytics service,
// the attribution service and the engine's own analytics.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace device {

/// Named events, each with at most one integer parameter.
class CloudAnalytics {
 public:
  virtual ~CloudAnalytics() = default;
  virtual void logEvent(const std::string& name) = 0;
  virtual void logEvent(const std::string& name, const std::string& parameter, std::int64_t value) = 0;
};

/// Rich events: a name and a table of texts.
class AttributionAnalytics {
 public:
  virtual ~AttributionAnalytics() = default;
  virtual void trackEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
};

/// Custom events: a name and a table of integers.
class EngineAnalytics {
 public:
  virtual ~EngineAnalytics() = default;
  virtual void customEvent(const std::string& name, const std::map<std::string, int>& data) = 0;
};

}  // namespace device
