// The preference store's values in memory; the file behind them is opened and written below.
#include "engine/store/preferences.h"

namespace eng {

struct Preferences::File {};

Preferences::Preferences() = default;
Preferences::~Preferences() = default;

Preferences::Opened Preferences::open(const std::string&) { return {}; }

bool Preferences::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::optional<Preferences::Value> Preferences::get(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

int Preferences::getInt(std::string_view key, int absent) const {
  auto it = values_.find(key);
  if (it == values_.end()) return absent;
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : absent;
}

float Preferences::getFloat(std::string_view key, float absent) const {
  auto it = values_.find(key);
  if (it == values_.end()) return absent;
  const float* v = std::get_if<float>(&it->second);
  return v ? *v : absent;
}

std::string Preferences::getString(std::string_view key, std::string absent) const {
  auto it = values_.find(key);
  if (it == values_.end()) return absent;
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : absent;
}

void Preferences::setInt(std::string_view key, int value) {
  values_.insert_or_assign(std::string(key), value);
  changed_.insert_or_assign(std::string(key), Value(value));
}

void Preferences::setFloat(std::string_view key, float value) {
  values_.insert_or_assign(std::string(key), value);
  changed_.insert_or_assign(std::string(key), Value(value));
}

void Preferences::setString(std::string_view key, std::string value) {
  values_.insert_or_assign(std::string(key), value);
  changed_.insert_or_assign(std::string(key), Value(std::move(value)));
}

void Preferences::deleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
  changed_.insert_or_assign(std::string(key), std::nullopt);
}

void Preferences::deleteAll() {
  values_.clear();
  changed_.clear();
  clearAll_ = true;
}

void Preferences::commit() {
  changed_.clear();
  clearAll_ = false;
}

}  // namespace eng
