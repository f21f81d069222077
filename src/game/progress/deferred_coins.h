// Coins promised now and paid after a short wait (a social reward, while the player looks at the
// page it opened). The promise is stored at once, so that leaving the scene or quitting during
// the wait never loses it: whatever is still owed is paid on the next chance.
#pragma once

class DeferredCoins {
 public:
  /// The key of what is promised and not yet paid.
  static constexpr const char* kOwedKey = "OwedRewardCoins";
  /// The most that can be owed at once: the three social rewards of 1000 and the four free-coins
  /// actions of 500, all promised together.
  static constexpr int kMostOwed = 3 * 1000 + 4 * 500;  // coins

  /// Stores the promise of `coins`.
  static void promise(int coins);
  /// Pays `coins` of what was promised (with the wallet's toast), as far as it is still owed.
  static void pay(int coins);
  /// Pays everything still owed: after a quit during a wait.
  static void payAllOwed();
  /// What is still owed. A stored debt beyond what could have been promised, or below nothing,
  /// was never promised, and counts as none.
  static int owed();
};
