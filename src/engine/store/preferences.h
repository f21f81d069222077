// The preference store: integers, floats and strings by key, kept in one SQLite file. Reads come
// from memory; a frame's writes are committed together at its end, so a crash or a kill leaves the
// store as it stood after some whole frame.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

class Preferences {
 public:
  using Value = std::variant<int, float, std::string>;

  /// A store in memory only: what tests and a store that can't be opened use.
  Preferences();
  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  /// How opening the file went, for the player to be told.
  struct Opened {
    enum class Kind { Fresh, Loaded, SetAside, Unwritable } kind = Kind::Fresh;
    std::string message;  // empty when all is well; else a sentence for the player
  };
  /// Loads the store at `path`, creating it when absent. A file that isn't a readable store is
  /// renamed aside (never overwritten) and a fresh one begun; one that can't be written leaves the
  /// store in memory. Either way the game plays on.
  Opened open(const std::string& path);

  bool hasKey(std::string_view key) const;
  /// A value of another type than asked for reads as absent.
  int getInt(std::string_view key, int absent = 0) const;
  float getFloat(std::string_view key, float absent = 0) const;
  std::string getString(std::string_view key, std::string absent = {}) const;
  std::optional<Value> get(std::string_view key) const;

  void setInt(std::string_view key, int value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string value);
  void deleteKey(std::string_view key);
  void deleteAll();

  /// Writes the changes since the last commit in one transaction. The engine calls it once at the
  /// end of every frame. When the disk refuses, the values stay in memory and `problem` is told
  /// once.
  void commit();
  /// Told (once a run) when the store can't be saved, with a sentence for the player.
  std::function<void(const std::string&)> problem;

 private:
  struct File;
  std::map<std::string, Value, std::less<>> values_;
  std::map<std::string, std::optional<Value>, std::less<>> changed_;  // none: deleted
  bool clearAll_ = false;
  std::unique_ptr<File> file_;
};

}  // namespace eng
