// The wrappers of the three analytics back-ends that the fan-out reaches, and the crash reporter
// beside them; each passes its events to the device's service of its kind.
#pragma once

#include <map>
#include <string>

#include "engine/scene/behaviour.h"

/// The analytics service: events with at most one integer parameter, "level_no".
class CloudAnalyticsHandler_Pellam : public eng::Behaviour {
 public:
  static inline eng::Ref<CloudAnalyticsHandler_Pellam> Instance;
  static constexpr const char* kLevelParameter = "level_no";

  void LogEvent(const std::string& eventName);
  void LogEvent(const std::string& eventName, int levelNo);

 protected:
  void onCreate() override { Instance = this; }
  /// Checks that the service is there; one error line when it isn't, and events go on as before.
  void onStart() override;
};

/// The engine's analytics: custom events with a table of integers.
class EngineAnalyticsHandler_Pellam : public eng::Behaviour {
 public:
  static inline eng::Ref<EngineAnalyticsHandler_Pellam> Instance;

  void TrackEvent(const std::string& page);
  /// The table's one entry is keyed by the event's own name.
  void TrackEvent(const std::string& page, int levelNo);

 protected:
  // From creation, not from the first frame, so that no early event misses it.
  void onCreate() override { Instance = this; }
};

/// The attribution service: rich events with a table of texts.
class AttributionHandler : public eng::Behaviour {
 public:
  static inline eng::Ref<AttributionHandler> Instance;
  static constexpr const char* kPlainValue = "Pellam";

  /// The service's developer key; a secret, never written to the log.
  std::string AttributionKey;

  /// An event with the one value {eventName: "Pellam"}.
  void LogEvent(const std::string& eventName);
  void trackEvent(const std::string& eventName, const std::map<std::string, std::string>& eventValues);

 protected:
  void onCreate() override { Instance = this; }
  void onStart() override;
};

/// The crash reporter. It reports crashes by itself and takes no custom events: these two are
/// kept for the callers that name it, and deliberately send nothing.
class CrashReportHandler_Pellam : public eng::Behaviour {
 public:
  static inline eng::Ref<CrashReportHandler_Pellam> Instance;

  void TrackCustomEvent(const std::string&) {}
  void TrackCustomEvent(const std::string&, int) {}

 protected:
  void onCreate() override { Instance = this; }
};
