// PlayerPrefManager: the names of the stored keys of campaign progress, typed reads and writes of
// the preference store, and the stored form of integer arrays and dates.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PlayerPrefManager {
 public:
  static inline const std::string levelsUnlocked = "levelsUnlocked_TW";
  static inline const std::string levels_Wa_Unlocked = "levelsUnlocked_WA";
  static inline const std::string levels_Wb_Unlocked = "levelsUnlocked_WB";
  static inline const std::string bikesUnlocked = "bikesUnlocked_TW";
  static inline const std::string shirtsUnlocked = "shirtsUnlocked_TW";
  static inline const std::string pantsUnlocked = "pantsUnlocked_TW";
  static inline const std::string helmetsUnlocked = "helmetsUnlocked_TW";
  static inline const std::string totalPacksUnlocked = "totalPacksUnlocked_TW";
  static inline const std::string totalCoinsHave = "totalCoins_TW";
  static inline const std::string liked = "liked_TW";
  static inline const std::string shared = "shared_TW";
  static inline const std::string dailyCTime = "dailyCTime_TW";
  static inline const std::string totalScore = "totalScore_TW";
  static inline const std::string Last_UserName = "lastusername";

  static void setIntVal(std::string_view key, int val);
  /// A value stored as another type reads as absent.
  static int getIntVal(std::string_view key, int defaultVal);
  static bool hasKey(std::string_view key);
  static void setStrVal(std::string_view key, const std::string& val);
  static std::string getStrVal(std::string_view key, const std::string& defaultVal);

  /// Integer arrays are stored as Base64 of a type byte (1: 32-bit integers) and the values,
  /// four little-endian bytes each.
  static void setIntArrayVal(std::string_view key, const std::vector<int>& values);
  /// The stored array with its stored length; an absent or undecodable one gives `defSize`
  /// copies of `defVal`.
  static std::vector<int> getIntArrayVal(std::string_view key, int defVal, int defSize);
  /// The stored array, or an empty one when it is absent or can't be decoded.
  static std::vector<int> getIntArray(std::string_view key);

  /// Moments are stored in one fixed form ("2026-01-31T12:00:00", the local clock), whatever the
  /// language or region, so that a change of either never loses a daily timer.
  using Moment = std::chrono::system_clock::time_point;
  static void setDateVal(std::string_view key, Moment moment);
  static std::optional<Moment> getDateVal(std::string_view key);

  static std::string encodeIntArray(const std::vector<int>& values);
  static std::optional<std::vector<int>> decodeIntArray(std::string_view text);
};
