// The data folder: where it is, and the lock that keeps it to one copy of the game.
#include "engine/store/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <sys/file.h>
#include <unistd.h>

namespace eng {
namespace {

constexpr const char* kFolderName = "scree-rider";
constexpr const char* kLockName = "scree.lock";

/// The process that holds the lock, as it wrote itself into the file; empty when unknown.
std::string holderOf(int fd) {
  char text[32] = {};
  const ssize_t n = pread(fd, text, sizeof text - 1, 0);
  if (n <= 0) return {};
  std::string pid(text, static_cast<size_t>(n));
  while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
  return pid;
}

}  // namespace

std::string DataFolder::locate(const std::optional<std::string>& chosen) {
  if (chosen) return *chosen;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
    return (std::filesystem::path(xdg) / kFolderName).string();
  const char* home = std::getenv("HOME");
  if (!home || !*home)
    throw std::runtime_error("neither XDG_DATA_HOME nor HOME says where to keep progress; give --data DIR");
  return (std::filesystem::path(home) / ".local/share" / kFolderName).string();
}

DataFolder::DataFolder(std::string path) : path_(std::move(path)) {
  std::error_code ec;
  std::filesystem::create_directories(path_, ec);
  if (ec) spdlog::warn("data folder {} can't be made: {}", path_, ec.message());
  const std::string lockPath = file(kLockName);
  lock_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A folder that can't be written still has a lock worth taking, if its file is there.
  if (lock_ < 0) lock_ = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (lock_ < 0) return;
  if (flock(lock_, LOCK_EX | LOCK_NB) != 0) {
    const int why = errno;
    const std::string holder = holderOf(lock_);
    ::close(lock_);
    lock_ = -1;
    if (why == EWOULDBLOCK) {
      throw std::runtime_error(
          fmt::format("another copy of Scree Rider is using {}{}; close it first, or "
                      "give this one --data DIR",
                      path_, holder.empty() ? "" : " (process " + holder + ")"));
    }
    throw std::runtime_error(
        fmt::format("the data folder {} can't be locked: {}", path_, std::strerror(why)));
  }
  const std::string pid = fmt::format("{}\n", getpid());
  // The pid is only a courtesy to the copy that is refused; the lock is what counts.
  if (ftruncate(lock_, 0) != 0 || pwrite(lock_, pid.data(), pid.size(), 0) < 0)
    spdlog::debug("{} can't name its holder: {}", lockPath, std::strerror(errno));
}

DataFolder::DataFolder(DataFolder&& other) noexcept : path_(std::move(other.path_)), lock_(other.lock_) {
  other.lock_ = -1;
}

DataFolder::~DataFolder() {
  if (lock_ >= 0) ::close(lock_);
}

std::string DataFolder::file(std::string_view name) const {
  return (std::filesystem::path(path_) / name).string();
}

}  // namespace eng
