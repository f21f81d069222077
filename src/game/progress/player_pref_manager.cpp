// Typed reads and writes of the preference store, and the stored forms of arrays and moments.
#include "game/progress/player_pref_manager.h"

#include <cstdint>
#include <ctime>
#include <iomanip>
#include <sstream>

#include <spdlog/spdlog.h>

#include "engine/scene/world.h"
#include "engine/store/base64.h"
#include "engine/store/preferences.h"

namespace {

constexpr unsigned char kInt32Array = 1;  // the one array type ever written
constexpr const char* kMomentForm = "%Y-%m-%dT%H:%M:%S";

eng::Preferences& store() { return eng::World::current().prefs(); }

}  // namespace

void PlayerPrefManager::setIntVal(std::string_view key, int val) { store().setInt(key, val); }
int PlayerPrefManager::getIntVal(std::string_view key, int defaultVal) {
  return store().getInt(key, defaultVal);
}
bool PlayerPrefManager::hasKey(std::string_view key) { return store().hasKey(key); }
void PlayerPrefManager::setStrVal(std::string_view key, const std::string& val) {
  store().setString(key, val);
}
std::string PlayerPrefManager::getStrVal(std::string_view key, const std::string& defaultVal) {
  return store().getString(key, defaultVal);
}

// The type byte goes first, then each value with its low byte first: {1, 258} becomes the bytes 1,
// 1 0 0 0, 2 1 0 0 before Base64. An empty array is stored as the type byte alone.
std::string PlayerPrefManager::encodeIntArray(const std::vector<int>& values) {
  std::vector<unsigned char> bytes{kInt32Array};
  for (int v : values) {
    // Unsigned, so that a negative value is split as its plain bits: -1 gives four bytes of 255.
    const auto u = static_cast<std::uint32_t>(v);
    for (int b = 0; b < 4; ++b) bytes.push_back(static_cast<unsigned char>(u >> (8 * b)));
  }
  return eng::base64Encode(bytes);
}

std::optional<std::vector<int>> PlayerPrefManager::decodeIntArray(std::string_view text) {
  const auto bytes = eng::base64Decode(text);
  // A whole array is 1 + 4n bytes: 9 hold two values, 7 are refused. The emptiness test must come
  // before the subtraction, which would wrap on an unsigned size of 0.
  if (!bytes || bytes->empty() || (bytes->size() - 1) % 4 != 0) return std::nullopt;
  if ((*bytes)[0] != kInt32Array) return std::nullopt;
  std::vector<int> values;
  for (size_t at = 1; at < bytes->size(); at += 4) {
    std::uint32_t u = 0;
    // Widened before the shift: a byte of 128 or more moved by 24 as an int would run into the
    // sign bit.
    for (int b = 0; b < 4; ++b) u |= static_cast<std::uint32_t>((*bytes)[at + b]) << (8 * b);
    values.push_back(static_cast<int>(u));
  }
  return values;
}

void PlayerPrefManager::setIntArrayVal(std::string_view key, const std::vector<int>& values) {
  store().setString(key, encodeIntArray(values));
}

std::vector<int> PlayerPrefManager::getIntArray(std::string_view key) {
  if (!store().hasKey(key)) return {};
  auto values = decodeIntArray(store().getString(key));
  if (!values) {
    spdlog::error("Corrupt preference file for {}", key);
    return {};
  }
  return *values;
}

std::vector<int> PlayerPrefManager::getIntArrayVal(std::string_view key, int defVal, int defSize) {
  if (store().hasKey(key))
    if (auto values = decodeIntArray(store().getString(key))) return *values;
  // Reached when the key is absent or its text didn't decode; the second test logs only the
  // latter, so a key not yet written stays quiet.
  if (store().hasKey(key)) spdlog::error("Corrupt preference file for {}", key);
  return std::vector<int>(static_cast<size_t>(std::max(0, defSize)), defVal);
}

void PlayerPrefManager::setDateVal(std::string_view key, Moment moment) {
  const std::time_t t = std::chrono::system_clock::to_time_t(moment);
  std::tm local{};
  localtime_r(&t, &local);
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << std::put_time(&local, kMomentForm);
  store().setString(key, text.str());
}

std::optional<PlayerPrefManager::Moment> PlayerPrefManager::getDateVal(std::string_view key) {
  if (!store().hasKey(key)) return std::nullopt;
  std::istringstream text(store().getString(key));
  text.imbue(std::locale::classic());
  std::tm local{};
  text >> std::get_time(&local, kMomentForm);
  if (text.fail()) return std::nullopt;
  // Lets mktime work out whether daylight saving was in force; a 0 here would claim it was not and
  // could move summer times by an hour.
  local.tm_isdst = -1;
  const std::time_t t = std::mktime(&local);
  // This is mktime's failure value, so the one real moment equal to it, a second before the 1970
  // epoch, also reads as absent.
  if (t == static_cast<std::time_t>(-1)) return std::nullopt;
  return std::chrono::system_clock::from_time_t(t);
}
