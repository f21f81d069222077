// The folder that holds the player's data, locked so that a second copy of the game is refused.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace eng {

class DataFolder {
 public:
  /// `chosen` when given, else $XDG_DATA_HOME/scree-rider, else ~/.local/share/scree-rider.
  static std::string locate(const std::optional<std::string>& chosen);

  /// Creates the folder when absent and locks it for as long as this object lives. Throws
  /// std::runtime_error with a sentence naming the folder when another copy of the game holds it.
  /// A folder that can't be made or written is no error here: the store tells the player, and a
  /// folder where nothing can be written needs no lock.
  explicit DataFolder(std::string path);
  ~DataFolder();
  DataFolder(DataFolder&& other) noexcept;
  DataFolder& operator=(DataFolder&&) = delete;
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  const std::string& path() const { return path_; }
  /// The path of a file in the folder.
  std::string file(std::string_view name) const;

 private:
  std::string path_;
  int lock_ = -1;  // the locked file's descriptor; -1 when there is none
};

}  // namespace eng
