// Reading and replacing the device's small files.
#include "device/stored_file.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace device {

// Reads a file's bytes in one go, and replaces a file by renaming a finished copy over it.
std::optional<std::string> readWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

bool replaceWhole(const std::string& path, const std::string& bytes) {
  const std::string beside = path + ".new";
  {
    std::ofstream out(beside, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << bytes;
    // Flushed before the check, so a write error shows up while the old file is still in place.
    out.flush();
    if (!out) return false;
  }
  return std::rename(beside.c_str(), path.c_str()) == 0;
}

}  // namespace device
