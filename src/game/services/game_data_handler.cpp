// The state file: read whole or not at all, written beside its place and renamed.
#include "game/services/game_data_handler.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include "game/services/game_constants.h"

namespace {

using nlohmann::ordered_json;

/// The fields in file order, each with the JSON type it must have (texts and lists may be null).
template <class Data, class Visit>
void eachField(Data& d, Visit visit) {
  // Writing and reading both walk this one list, so the two can't drift apart. A key added or
  // renamed here is also required when reading: a file written without it no longer counts as a
  // record, and NoInternetLoadGameData then starts a new one in its place.
  visit("reservedFlag1", d.reservedFlag1);
  visit("isPromoCodeApplied", d.isPromoCodeApplied);
  visit("isRated", d.isRated);
  visit("reservedFlag2", d.reservedFlag2);
  visit("reservedText1", d.reservedText1);
  visit("reservedText2", d.reservedText2);
  visit("reservedText3", d.reservedText3);
  visit("reservedText4", d.reservedText4);
  visit("reservedText5", d.reservedText5);
  visit("reservedText6", d.reservedText6);
  visit("reservedText7", d.reservedText7);
  visit("reservedText8", d.reservedText8);
  visit("reservedNumber", d.reservedNumber);
  visit("reservedList", d.reservedList);
  visit("miniMoregames", d.miniMoregames);
  visit("miniMoregamesVersion", d.miniMoregamesVersion);
}

template <class T>
void put(ordered_json& j, const char* key, const T& value) {
  j[key] = value;
}
template <class T>
void put(ordered_json& j, const char* key, const std::optional<T>& value) {
  // An absent value is written as null, not left out, because the reader refuses a record with a
  // missing key.
  j[key] = value ? ordered_json(*value) : ordered_json(nullptr);
}

bool take(const ordered_json& v, bool& out) {
  if (!v.is_boolean()) return false;
  out = v.get<bool>();
  return true;
}
bool take(const ordered_json& v, int& out) {
  // A number with a fraction part, even 2.0, is refused, and so is 3000000000, which would not fit
  // an int.
  if (!v.is_number_integer()) return false;
  const long long n = v.get<long long>();
  if (n < INT_MIN || n > INT_MAX) return false;
  out = static_cast<int>(n);
  return true;
}
bool take(const ordered_json& v, std::optional<std::string>& out) {
  if (v.is_null())
    out.reset();
  else if (v.is_string())
    out = v.get<std::string>();
  else
    return false;
  return true;
}
bool take(const ordered_json& v, std::optional<std::vector<std::string>>& out) {
  if (v.is_null()) {
    out.reset();
    return true;
  }
  if (!v.is_array()) return false;
  // Gathered aside, so a list with one entry that isn't a text leaves `out` untouched.
  std::vector<std::string> items;
  for (const ordered_json& item : v) {
    if (!item.is_string()) return false;
    items.push_back(item.get<std::string>());
  }
  out = std::move(items);
  return true;
}

// An empty file gives an empty text, not an absent one; gameDataFromJson then refuses it.
std::optional<std::string> readWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream all;
  all << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return all.str();
}

constexpr mode_t kFileMode = 0644;  // the player reads and writes it, others may read it

/// Writes `bytes` to `path` + ".part", flushes it to the disk and renames it over `path`; returns
/// why it failed, or "".
std::string writeBesideAndRename(const std::string& path, const std::string& bytes) {
  // The part file lies in the same folder, so the rename stays within one file system and swaps
  // the file in one step.
  const std::string part = path + ".part";
  const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
  if (fd < 0) return std::strerror(errno);
  std::size_t written = 0;
  while (written < bytes.size()) {
    // One call may write fewer bytes than asked, so the loop goes on from where it stopped; an
    // interrupted call is simply repeated.
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  // Flushed before the rename; otherwise a power cut could leave the new name on a file whose
  // bytes never reached the disk.
  const bool whole = written == bytes.size() && ::fsync(fd) == 0;
  // Kept now because close may change errno.
  const int error = errno;
  ::close(fd);
  // An incomplete part file is never renamed, so the earlier file stays. The reason is the saved
  // error for a failed write or flush and the fresh errno for a failed rename, and it is copied
  // before remove can change errno.
  if (!whole || std::rename(part.c_str(), path.c_str()) != 0) {
    std::string why = std::strerror(whole ? errno : error);
    std::remove(part.c_str());
    return why;
  }
  return "";
}

}  // namespace

std::string gameDataJson(const GameData& data) {
  ordered_json j = ordered_json::object();
  eachField(data, [&j](const char* key, const auto& value) { put(j, key, value); });
  return j.dump();
}

std::optional<GameData> gameDataFromJson(const std::string& text) {
  // With exceptions turned off, broken text comes back as a discarded value.
  const ordered_json j = ordered_json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  GameData data;
  bool whole = true;
  eachField(data, [&](const char* key, auto& value) {
    auto it = j.find(key);
    // After the first key that is missing or of the wrong type, no further field is read and the
    // half-filled record is dropped. Extra keys are ignored.
    whole = whole && it != j.end() && take(*it, value);
  });
  return whole ? std::optional(data) : std::nullopt;
}

void GameDataHandler::NoInternetLoadGameData() {
  const std::string text = getLocalGameData(GameConstants_Pellam::LocalGameDataPath);
  // An unset path, a missing file and a damaged one all look the same here: each leads to a new
  // record, which is written to the path if there is one.
  if (text.empty()) {
    InitGameData();
    SetLocalData(GameConstants_Pellam::LocalGameDataPath, *GameData);
    return;
  }
  GameData = gameDataFromJson(text);
  CheckInItSave();
}

// The file's text is parsed and written out anew, so the caller gets the normal form, without
// extra keys or spacing.
std::string GameDataHandler::getLocalGameData(const std::string& filepath) const {
  if (filepath.empty()) return "";
  const std::optional<std::string> bytes = readWhole(filepath);
  if (!bytes) return "";
  const std::optional<::GameData> record = gameDataFromJson(*bytes);
  return record ? gameDataJson(*record) : "";
}

void GameDataHandler::InitGameData() { GameData = ::GameData{}; }

void GameDataHandler::SetLocalData(const std::string& filePath, const ::GameData& gameData) {
  if (!GameData || filePath.empty()) return;
  const std::string why = writeBesideAndRename(filePath, gameDataJson(gameData));
  if (!why.empty()) spdlog::warn("{} could not be written: {}", filePath, why);
}

void GameDataHandler::CheckInItSave() {
  if (!GameData) return;
  // The reader accepts null for this field, so a loaded record can lack it until this line.
  if (!GameData->reservedText5) GameData->reservedText5 = "";
  save();
}

void GameDataHandler::save() {
  if (GameData) SetLocalData(GameConstants_Pellam::LocalGameDataPath, *GameData);
}

void GameDataHandler::onApplicationPause(bool paused) {
  // Saved already on pause, because a phone may end a paused application without a quit call.
  if (paused) save();
}

void GameDataHandler::onApplicationQuit() { save(); }
