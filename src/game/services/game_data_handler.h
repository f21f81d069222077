// GameDataHandler: the service library's own small record, kept in "GameData.dat" in the data folder.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

/// Sixteen fields, in this order in the file; the reserved ones are only stored.
struct GameData {
  bool reservedFlag1 = false;
  bool isPromoCodeApplied = false;
  bool isRated = false;
  bool reservedFlag2 = false;
  std::optional<std::string> reservedText1, reservedText2, reservedText3, reservedText4;
  std::optional<std::string> reservedText5 = "";  // never absent after a load
  std::optional<std::string> reservedText6, reservedText7, reservedText8;
  int reservedNumber = 0;
  std::optional<std::vector<std::string>> reservedList;
  std::optional<std::vector<std::string>> miniMoregames;  // cross-promoted games fully downloaded
  int miniMoregamesVersion = 0;  // the cross-promotion set of the last whole download

  bool operator==(const GameData&) const = default;
};

/// The record as one JSON object of its sixteen keys, and back; a text of any other shape
/// (a key missing, one of the wrong type) is no record.
std::string gameDataJson(const GameData& data);
std::optional<GameData> gameDataFromJson(const std::string& text);

class GameDataHandler : public eng::Behaviour {
 public:
  static inline eng::Ref<GameDataHandler> Instance;

  /// Absent until the first load.
  std::optional<::GameData> GameData;

  /// Loads the file, or starts a new record when there is none that can be read; then saves.
  void NoInternetLoadGameData();
  /// The JSON text of the record in the file at `filepath`, or "" when it holds no readable one.
  std::string getLocalGameData(const std::string& filepath) const;
  void InitGameData();
  /// Writes `gameData` beside `filePath` and renames it over, so that the file is never half
  /// written; only while the handler holds a record. A failed write leaves the old file and the
  /// record in memory as they were.
  void SetLocalData(const std::string& filePath, const ::GameData& gameData);
  /// Mends an absent reservedText5, then saves the record.
  void CheckInItSave();

 protected:
  void onCreate() override { Instance = this; }
  void onStart() override { NoInternetLoadGameData(); }
  void onApplicationPause(bool paused) override;
  void onApplicationQuit() override;

 private:
  void save();
};
