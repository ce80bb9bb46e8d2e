// CloudSaves: the platform game services' saved games in the cloud, as the game sees them. One service
// object lives for the whole run. Every completion is delivered later, on the main thread, never from
// inside the call that asked for it.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// One version of a saved game: its bytes and the metadata written with them.
struct CloudSaveVersion {
  std::vector<std::byte> data;
  std::string description;
  std::chrono::seconds playedTime{0};
};

enum class CloudConflictChoice { Base, Remote };

// An opened saved game. Writing commits it and closes it; open it again for the next write.
struct CloudSaveHandle {
  uint64_t id = 0;
  std::string name;
  std::chrono::seconds playedTime{0};  // of the version that was opened
};

class CloudSaves {
 public:
  // Chooses between the two versions of a conflict, whose data are both fetched.
  using Resolver = std::function<CloudConflictChoice(const CloudSaveVersion& base, const CloudSaveVersion& remote)>;
  using OpenDone = std::function<void(std::optional<CloudSaveHandle> opened)>;
  using ReadDone = std::function<void(std::optional<std::vector<std::byte>> data)>;
  using WriteDone = std::function<void(bool succeeded)>;
  using DeleteDone = std::function<void(bool succeeded)>;

  virtual ~CloudSaves() = default;

  // Signed in and ready; every other call fails while this is false.
  virtual bool IsInitialised() const = 0;
  virtual bool IsOpen(const CloudSaveHandle& handle) const = 0;
  // Opens (or creates) the saved game of that name, resolving any conflict by hand with `resolve`.
  virtual void Open(const std::string& name, Resolver resolve, OpenDone done) = 0;
  virtual void Read(const CloudSaveHandle& handle, ReadDone done) = 0;
  virtual void Write(const CloudSaveHandle& handle, std::vector<std::byte> data, std::string description,
                     std::chrono::seconds playedTime, WriteDone done) = 0;
  // Removes the saved game from the cloud, every version of it; the handle is spent.
  virtual void Delete(const CloudSaveHandle& handle, DeleteDone done) = 0;
};

}  // namespace platform
