/*
 * Decides from one stored opening time whether the daily challenge may be played, and puts the
 * answer in the shared flag DailyChallangeActive. CheckAvailability opens it when no time is
 * stored and leaves every other case to ValidateDailyTime.
 */
#include "game/progress/daily_challenge.h"

#include <fmt/format.h>

#include "engine/scene/world.h"
#include "engine/time/wall_clock.h"
#include "engine/ui/label.h"
#include "game/progress/player_pref_manager.h"

namespace {

constexpr auto kDay = std::chrono::hours(24);

}  // namespace

void Daily_New::CheckAvailability() {
  // A stored time that can't be read back is no time: the challenge is open.
  if (!PlayerPrefManager::getDateVal(kKey)) {
    DailyChallengeTimer::DailyChallangeActive = true;
    return;
  }
  ValidateDailyTime();
}

void Daily_New::ValidateDailyTime() {
  const auto now = object().engine().clock().now();
  auto opens = PlayerPrefManager::getDateVal(kKey);
  // Called directly with no stored time, this starts a full day's wait and so closes the
  // challenge.
  if (!opens) {
    opens = now + kDay;
    PlayerPrefManager::setDateVal(kKey, *opens);
  }
  remainingTime = *opens - now;
  if (remainingTime <= std::chrono::system_clock::duration::zero()) {
    DailyChallengeTimer::DailyChallangeActive = true;
    PlayerPrefManager::setDateVal(kKey, now + kDay);
    return;
  }
  DailyChallengeTimer::DailyChallangeActive = false;
  using std::chrono::duration_cast;
  // Each cast drops the fraction and the next works on the rest: 18423 s gives 5 hours, 7 minutes
  // and 3 seconds, written without leading zeros.
  const auto hours = duration_cast<std::chrono::hours>(remainingTime);
  const auto minutes = duration_cast<std::chrono::minutes>(remainingTime - hours);
  const auto seconds = duration_cast<std::chrono::seconds>(remainingTime - hours - minutes);
  if (eng::ui::Text* text = timeTxt.get())
    text->text = fmt::format("{}:{}:{}", hours.count(), minutes.count(), seconds.count());
}
