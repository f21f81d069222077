// The analytics back-ends' stand-in: every event of all three goes to one file of JSON lines in
// the data folder, which is rotated before it outgrows its bound, so that nothing leaves the
// machine and the folder never fills.
#pragma once

#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "device/analytics_services.h"

namespace device {

struct AnalyticsFileSetup {
  std::string path;  // the file of lines; the one rotated out keeps its name with ".1"
  std::uintmax_t maxBytes = 256 * 1024;
  /// When each event happened, written with it (UTC, to the second); none: no time is written.
  std::function<std::chrono::system_clock::time_point()> now;
};

class AnalyticsFile : public CloudAnalytics, public AttributionAnalytics, public EngineAnalytics {
 public:
  explicit AnalyticsFile(AnalyticsFileSetup setup);

  void logEvent(const std::string& name) override;
  void logEvent(const std::string& name, const std::string& parameter, std::int64_t value) override;
  void trackEvent(const std::string& name, const std::map<std::string, std::string>& values) override;
  void customEvent(const std::string& name, const std::map<std::string, int>& data) override;

  /// The file that the older lines were rotated into.
  std::string rotatedPath() const { return setup_.path + ".1"; }

 private:
  void append(std::string_view service, const std::string& name, const nlohmann::json& values);

  AnalyticsFileSetup setup_;
  std::ofstream out_;
  std::uintmax_t size_ = 0;
};

}  // namespace device
