// The cloud's saved games kept by the game's backend: the desktop's form of the platform's saved games. It
// signs the backend client in with the game services' player id when it first needs to, so the cloud copy
// belongs to whoever holds that id (copying the id's file to another device brings the copy along). One
// instance, made with the save store and kept for the whole run; it must not outlive the client.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/backend_client.h"
#include "platform/cloud_saves.h"

namespace platform {

class BackendCloudSaves : public CloudSaves {
 public:
  // `playerId` gives the game services' id, empty until they are signed in.
  BackendCloudSaves(BackendClient& client, std::function<std::string()> playerId);

  bool IsInitialised() const override;
  bool IsOpen(const CloudSaveHandle& handle) const override;
  // Conflicts are settled by the backend with the same rule as the game's: the copy played longer is kept.
  void Open(const std::string& name, Resolver resolve, OpenDone done) override;
  void Read(const CloudSaveHandle& handle, ReadDone done) override;
  void Write(const CloudSaveHandle& handle, std::vector<std::byte> data, std::string description,
             std::chrono::seconds playedTime, WriteDone done) override;
  // The backend keeps one copy a name and offers no removal; the copy stays and this reports failure.
  void Delete(const CloudSaveHandle& handle, DeleteDone done) override;

 private:
  // Runs `then` once the client is signed in, or calls `failed` when it cannot be.
  void SignedIn(std::function<void()> then, std::function<void()> failed);

  BackendClient& client_;
  std::function<std::string()> playerId_;
  uint64_t openedId_ = 0;                                            // the handle that may write: the latest opened
  std::shared_ptr<int64_t> version_ = std::make_shared<int64_t>(0);  // of the stored copy, as last seen
};

}  // namespace platform
