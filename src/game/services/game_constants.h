// The service library's preference key names and the path of its state file.
#pragma once

#include <string>

struct GameConstants_Pellam {
  /// The data folder's "GameData.dat", set by the application; empty: nothing is stored.
  static inline std::string LocalGameDataPath;
  /// The data folder itself, where the device's stand-ins keep their files; set by the application.
  static inline std::string LocalDataFolder;
  static constexpr const char* kGameDataFileName = "GameData.dat";

  static constexpr const char* MENUAD_DOWNLOADED = "last_download_time";
  static constexpr const char* INSTALLCOUNT_INCREASE = "CountIncreasedOnInstall";
  static constexpr const char* PellamAd = "pellam_ad";
  static constexpr const char* PreviousAdPkg = "previous_pkg";
  static constexpr const char* NOTIFICATION_IDS = "NotificationIds";
  static constexpr const char* LANGUAGE_INDEX = "LanguageIndex";
  static constexpr const char* RATED = "RATED";
};
