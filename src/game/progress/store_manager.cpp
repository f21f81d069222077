// The wallet: every operation loads the stored balance first, so a change made behind its back is
// picked up.
#include "game/progress/store_manager.h"

#include <limits>

#include "game/progress/player_pref_manager.h"
#include "game/services/plugin_manager.h"

int saturatingAdd(int a, int b) {
  int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  // Only two numbers of the same sign can overflow, so the sign of b alone tells which end was
  // passed.
  return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

int StoreManager::GetCoins() {
  // The figure in memory is the default, so with nothing stored the balance stays at it: 5000 at
  // first.
  totalCoins = PlayerPrefManager::getIntVal(PlayerPrefManager::totalCoinsHave, totalCoins);
  return totalCoins;
}

void StoreManager::AddCoins(int coins, bool toastEnable) {
  totalCoins = saturatingAdd(GetCoins(), coins);
  PlayerPrefManager::setIntVal(PlayerPrefManager::totalCoinsHave, totalCoins);
  // Raised after the store is written, so a listener that calls GetCoins reads the new balance.
  coinsUpdatedEvent.raise();
  if (toastEnable) PluginManager::ShowToast("Successfully Added " + std::to_string(coins));
}

void StoreManager::DeductCoins(int coins) {
  // The smallest int has no positive counterpart and negating it would overflow, so the largest
  // int is used.
  const int taken = coins == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -coins;
  totalCoins = saturatingAdd(GetCoins(), taken);
  PlayerPrefManager::setIntVal(PlayerPrefManager::totalCoinsHave, totalCoins);
  coinsUpdatedEvent.raise();
}
