// StoreManager: the coin wallet, and the key names of the campaign's stored progress.
#pragma once

#include <array>
#include <string>

#include "engine/scene/event.h"

class StoreManager {
 public:
  /// What a new player starts with.
  static constexpr int kStartingCoins = 5000;
  /// The balance as last loaded or changed; also what an absent stored balance counts as.
  static inline int totalCoins = kStartingCoins;
  /// Raised after every change made through the wallet.
  static inline eng::Event<> coinsUpdatedEvent;

  static inline const std::array<std::string, 5> LevelsData = {"QzLevelData1", "QzLevelData2", "QzLevelData3",
                                                               "QzLevelData4", "QzLevelData5"};
  static inline const std::array<std::string, 5> LevelStarsData = {
      "LevelStarsData1", "LevelStarsData2", "LevelStarsData3", "LevelStarsData4", "LevelStarsData5"};
  static inline const std::string AllStarCount = "AllStarCount";
  static inline const std::string SavedGameCoins = "SavedGameCoins";
  static inline const std::string thirdBike = "thirdbikeVideoCount";
  static inline const std::string ninthBike = "ninthBikeVideoCount";
  static inline const std::string LikeFb = "LikeFB";
  static inline const std::string Subscribe = "Subscribe";
  static inline const std::string Instagram = "Instagram";
  static inline const std::string Twitter = "Twitter";
  static inline const std::string DailyBonusData = "DailyBonusData";
  static inline const std::string DailyBonusIndex = "DailyBonusIndex";
  static inline const std::string FreeCoinsCount = "FreeCoinsCount";
  static inline const std::string LatestBikeShow = "latestBikeShow";

  /// Loads the stored balance into totalCoins and returns it.
  static int GetCoins();
  /// Adds to the stored balance (stopping at the largest integer) and tells the coin labels; with
  /// `toastEnable`, a toast says how many were added.
  static void AddCoins(int coins, bool toastEnable);
  /// Takes from the stored balance without a lower bound: callers check the balance first.
  static void DeductCoins(int coins);
};

/// a + b, held at the ends of int's range instead of wrapping.
int saturatingAdd(int a, int b);
