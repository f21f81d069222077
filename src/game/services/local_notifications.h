// LocalNotificationHandler_Pellam: the daily reminders scheduled while the game is in the
// background, cancelled when it comes back; and the place of a push-notification service.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

class LocalNotificationHandler_Pellam : public eng::Behaviour {
 public:
  static inline eng::Ref<LocalNotificationHandler_Pellam> Instance;

  /// One reminder a day per text, the first a day after the game goes to the background.
  std::vector<std::string> notificationTexts;
  std::string notificationString;  // the id list last read or written
  int notificationId = 0;
  std::vector<int> allNotifications;
  int currentNotification = 0;  // the id ScheduleNotification uses

  /// The first reminder's id; the i-th text's is this plus i.
  static constexpr int kFirstId = 1000;

  void ScheduleNotifications();
  /// Cancels every reminder listed under "NotificationIds" and clears the list.
  void CancelNotifications();
  void ScheduleNotification(int day, const std::string& notificationText);

  static constexpr std::int64_t SecondsToMilliSeconds(std::int64_t s) { return s * 1000; }
  static constexpr std::int64_t MinutesToSeconds(std::int64_t m) { return m * 60; }
  static constexpr std::int64_t HoursToMinutes(std::int64_t h) { return h * 60; }
  static constexpr std::int64_t DaysToHours(std::int64_t d) { return d * 24; }
  static constexpr std::int64_t HoursToMilliSeconds(std::int64_t h) { return h * 3'600'000; }
  static constexpr std::int64_t DaysToMilliSeconds(std::int64_t d) { return d * 86'400'000; }

 protected:
  void onCreate() override { Instance = this; }
  void onApplicationPause(bool paused) override;
};

/// Where a push-notification service would be wired; this game has none.
class PushHandler_Pellam : public eng::Behaviour {
 public:
  std::string PushAppID;
  static inline bool requiresUserPrivacyConsent = false;
};
