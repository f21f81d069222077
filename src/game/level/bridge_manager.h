// BridgeManager_Pellam: the game's hooks of the services: what a finished rewarded video pays.
#pragma once

#include <string>

#include "engine/scene/event.h"
#include "game/services/plugin_manager.h"

class BridgeManager_Pellam {
 public:
  /// Raised with the new balance after AddCoins; nothing listens.
  static inline eng::Event<int> CoinsAddedEvent;

  /// The payout of a finished video: the clock runs again, the next video is asked for, then the
  /// reward of the placement that the hub holds.
  static void MainThreadOnRewardedFinished();
  /// A video closed before its reward pays nothing; the next one is asked for.
  static void OnRewardVideoMiddleClosed();
  static void OnNoRewardedVideoAdsFound() {}
  /// Adds to the stored balance directly, past the wallet, and says so in a toast.
  static void AddCoins(int addCoins, bool showToast);
  /// The exit page of the game's own; this game leaves through the exit dialog instead.
  static void ShowExitPage() {}
  /// Puts a toast's words on the hub's toast panel.
  static void ToastContent(const std::string& msg);
};
