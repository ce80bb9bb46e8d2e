/*
 * Takes an exclusive, non-blocking flock on a file in the data folder and ties it to the life of
 * one descriptor. Acquire opens and locks, and the object it returns owns the descriptor until it
 * is closed.
 */
#include "engine/save/folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace engine {

std::optional<FolderLock> FolderLock::Acquire(const std::filesystem::path& folder, std::string_view lockName,
                                              std::string& error) {
  std::error_code ignored;
  // A failure is not checked here, since the open below then fails too and reports it.
  std::filesystem::create_directories(folder, ignored);
  std::filesystem::path file = folder / lockName;
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = fmt::format("Cannot use the data folder {}: {}", folder.string(), std::strerror(errno));
    return std::nullopt;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Kept before close, which may change errno.
    int reason = errno;
    ::close(fd);
    error = reason == EWOULDBLOCK
                ? fmt::format("Another copy of the game is already running on the data folder {}. Close it first.",
                              folder.string())
                : fmt::format("Cannot lock the data folder {}: {}", folder.string(), std::strerror(reason));
    return std::nullopt;
  }
  return FolderLock(fd);
}

// The source is left with -1, so a descriptor has one owner and is closed once.
FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
