/*
 * Keeps all promises as one stored sum, which promise raises and pay lowers as it credits the
 * wallet.
 */
#include "game/progress/deferred_coins.h"

#include <algorithm>

#include "game/progress/player_pref_manager.h"
#include "game/progress/store_manager.h"

int DeferredCoins::owed() {
  const int stored = PlayerPrefManager::getIntVal(kOwedKey, 0);
  return stored >= 0 && stored <= kMostOwed ? stored : 0;
}

void DeferredCoins::promise(int coins) {
  PlayerPrefManager::setIntVal(kOwedKey, saturatingAdd(owed(), coins));
}

void DeferredCoins::pay(int coins) {
  // Never pays beyond the debt: with 500 owed, a call for 1000 pays 500 and a repeat pays nothing.
  const int due = std::min(coins, owed());
  if (due <= 0) return;
  PlayerPrefManager::setIntVal(kOwedKey, owed() - due);
  StoreManager::AddCoins(due, true);
}

void DeferredCoins::payAllOwed() { pay(owed()); }
