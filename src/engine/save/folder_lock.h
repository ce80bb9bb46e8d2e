// FolderLock: keeps a second copy of the program off a data folder. Held from start-up until exit; the
// operating system releases it when the process ends, however it ends.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class FolderLock {
 public:
  // Takes the lock file `lockName` in `folder` (creating both as needed). When another process holds it,
  // gives nothing and sets `error` to a message for the player that names the folder.
  static std::optional<FolderLock> Acquire(const std::filesystem::path& folder, std::string_view lockName,
                                           std::string& error);
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace engine
