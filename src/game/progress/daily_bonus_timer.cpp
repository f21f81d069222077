// The daily timers' rules. A claim is due at once the first time, then after each full day since
// the one before; a longer absence pays the next amount and skips none.
#include "game/progress/daily_bonus_timer.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/scene/world.h"
#include "engine/time/wall_clock.h"
#include "game/progress/player_pref_manager.h"

namespace {

constexpr auto kDay = std::chrono::hours(24);
constexpr std::string_view kLevelCoinKey = "RLevelCoin";

DailyClaims::Moment now() { return eng::World::current().clock().now(); }

}  // namespace

std::optional<DailyClaims::Moment> DailyClaims::lastClaim() const {
  // A stored time that can't be read counts as no time at all: the claim is due at once.
  return PlayerPrefManager::getDateVal(lastClaimKey_);
}

DailyClaims::Duration DailyClaims::sinceLastClaim() const {
  const auto last = lastClaim();
  return last ? now() - *last : Duration::zero();
}

// A stored count below zero is no count: reading the table before its first amount would be
// reading outside it.
int DailyClaims::claims() const { return std::max(0, PlayerPrefManager::getIntVal(countKey_, 0)); }

int DailyClaims::due() const {
  const int count = claims();
  if (count >= kMaxClaims) return 0;
  // Whatever the count, a missing or unreadable time makes the next amount due: the count never
  // goes back. With a time, a full day must have passed, so a second claim in the same second
  // pays nothing.
  const auto last = lastClaim();
  if (last && now() - *last < kDay) return 0;
  return amounts_[count];
}

int DailyClaims::claim() const {
  const int amount = due();
  if (amount == 0) return 0;
  PlayerPrefManager::setIntVal(countKey_, claims() + 1);
  startTimer();
  return amount;
}

void DailyClaims::startTimer() const {
  lastInRun_ = now();
  PlayerPrefManager::setDateVal(lastClaimKey_, *lastInRun_);
}

template <class Timer>
void DailyTimer<Timer>::Testprint() {
  spdlog::info("Check:{}", CheckDailyCoins());
}

template class DailyTimer<DailyBonusTimer>;
template class DailyTimer<RCCoins>;

int RCCoins::AddLevelCoins(int levelno) {
  if (!PlayerPrefManager::hasKey(kLevelCoinKey)) PlayerPrefManager::setIntVal(kLevelCoinKey, 0);
  if (PlayerPrefManager::getIntVal(kLevelCoinKey, 0) >= levelno) return 0;
  PlayerPrefManager::setIntVal(kLevelCoinKey, levelno);
  if (levelno == 1) return 1000;
  if (levelno == 2) return 1500;
  return levelno <= 10 ? 2000 : 2500;
}
