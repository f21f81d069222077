// Whole small files of the data folder: read at once, and replaced whole so that a crash in
// mid-write leaves the old copy.
#pragma once

#include <optional>
#include <string>

namespace device {

/// The file's bytes, or none when it is absent or can't be read.
std::optional<std::string> readWhole(const std::string& path);
/// Writes `bytes` beside `path` and renames the copy over it; false when either step failed.
bool replaceWhole(const std::string& path, const std::string& bytes);

}  // namespace device
