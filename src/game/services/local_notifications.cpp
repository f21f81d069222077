// Scheduling the reminders through the device bridge, and their ids in the store.
#include "game/services/local_notifications.h"

#include <charconv>

#include "engine/frame/engine.h"
#include "engine/store/preferences.h"
#include "engine/time/random.h"
#include "game/services/device_bridge.h"
#include "game/services/game_constants.h"

// Going to the background schedules one reminder per text, and coming back cancels them. The two
// halves meet in a list of ids in the store, each followed by '#', so a later run can cancel what
// an earlier one scheduled. Without the bridge neither half runs.
void LocalNotificationHandler_Pellam::onApplicationPause(bool paused) {
  if (!PellamLibHandler_Pellam::Instance) return;
  if (paused)
    ScheduleNotifications();
  else
    CancelNotifications();
}

void LocalNotificationHandler_Pellam::ScheduleNotifications() {
  eng::Preferences& prefs = eng::engine().prefs();
  for (int day = 1; day <= static_cast<int>(notificationTexts.size()); ++day) {
    // Day 2, for example, gets id 1002 and a delay of 172,800,000 ms.
    notificationId = kFirstId + day;
    // Appends to what is stored, so ids not yet cancelled stay listed.
    notificationString =
        prefs.getString(GameConstants_Pellam::NOTIFICATION_IDS, "") + std::to_string(notificationId) + "#";
    prefs.setString(GameConstants_Pellam::NOTIFICATION_IDS, notificationString);
    // Texts may repeat across days.
    const int pick = eng::engine().random().range(0, static_cast<int>(notificationTexts.size()));
    if (PellamLibHandler_Pellam* bridge = PellamLibHandler_Pellam::Instance.get())
      bridge->SetLocalNotification(notificationId, DaysToMilliSeconds(day), notificationTexts[pick]);
  }
}

void LocalNotificationHandler_Pellam::CancelNotifications() {
  eng::Preferences& prefs = eng::engine().prefs();
  notificationString = prefs.getString(GameConstants_Pellam::NOTIFICATION_IDS, "");
  std::string_view rest = notificationString;
  while (!rest.empty()) {
    const std::size_t hash = rest.find('#');
    const std::string_view part = rest.substr(0, hash);
    // "1001#1002#" yields 1001, then 1002, then an empty rest that ends the loop; a last part
    // without '#' is still read.
    rest = hash == std::string_view::npos ? std::string_view{} : rest.substr(hash + 1);
    // A part that is not wholly a number reads as 0.
    const auto [end, fault] = std::from_chars(part.data(), part.data() + part.size(), notificationId);
    // "12x" parses as 12 but stops short of the end, so it is dropped. On a failed parse
    // from_chars leaves the number untouched, and without this reset the previous id would be
    // cancelled again.
    if (fault != std::errc{} || end != part.data() + part.size()) notificationId = 0;
    if (notificationId >= 1)
      if (PellamLibHandler_Pellam* bridge = PellamLibHandler_Pellam::Instance.get())
        bridge->CancelNotification(notificationId);
  }
  prefs.setString(GameConstants_Pellam::NOTIFICATION_IDS, "");
}

// Uses currentNotification as it stands and doesn't add it to the stored list, which is what
// CancelNotifications goes by.
void LocalNotificationHandler_Pellam::ScheduleNotification(int day, const std::string& notificationText) {
  if (PellamLibHandler_Pellam* bridge = PellamLibHandler_Pellam::Instance.get())
    bridge->SetLocalNotification(currentNotification, DaysToMilliSeconds(day), notificationText);
}
