/*
 * Keeps saved games in the backend by passing each operation to the backend client and turning its
 * results into the callbacks of the cloud-saves interface. `Open` comes first: it signs in when
 * needed, notes the stored copy's version and gives out the handle that `Read` and `Write` check.
 * A write uses up the handle, so the next one needs a new `Open`. Failures reach the caller as an
 * empty optional or false, without the reason.
 */
#include "platform/backend_cloud_saves.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace platform {

BackendCloudSaves::BackendCloudSaves(BackendClient& client, std::function<std::string()> playerId)
    : client_(client), playerId_(std::move(playerId)) {}

// Knowing the player id is enough, since `SignedIn` can log in with it when a save is first
// opened.
bool BackendCloudSaves::IsInitialised() const { return client_.IsLoggedIn() || !playerId_().empty(); }

// Id 0 marks a handle that was never opened, and also the state after a write, so the two must not
// match each other.
bool BackendCloudSaves::IsOpen(const CloudSaveHandle& handle) const { return handle.id != 0 && handle.id == openedId_; }

// Exactly one of the two is called for an answered login. It can happen before this returns, when
// already signed in or without an id, so callers must be ready for both timings.
void BackendCloudSaves::SignedIn(std::function<void()> then, std::function<void()> failed) {
  if (client_.IsLoggedIn()) return then();
  const std::string id = playerId_();
  if (id.empty()) return failed();
  client_.LoginWithCustomId(id, [then = std::move(then), failed = std::move(failed)](const auto& result) {
    if (result) {
      then();
    } else {
      spdlog::info("The cloud copy is out of reach: {}", BackendClient::ErrorReport(result.error));
      failed();
    }
  });
}

void BackendCloudSaves::Open(const std::string& name, Resolver, OpenDone done) {
  auto fail = [done] {
    if (done) done(std::nullopt);
  };
  SignedIn(
      [this, name, done, fail] {
        client_.OpenCloudSave(name, [this, name, done, fail](const BackendResult<BackendCloudSave>& result) {
          if (!result) return fail();
          *version_ = result->version;
          CloudSaveHandle handle;
          handle.id = ++openedId_;
          handle.name = name;
          handle.playedTime = std::chrono::seconds(result->playedSeconds);
          if (done) done(handle);
        });
      },
      fail);
}

void BackendCloudSaves::Read(const CloudSaveHandle& handle, ReadDone done) {
  if (!IsOpen(handle) || !client_.IsLoggedIn()) {
    if (done) done(std::nullopt);
    return;
  }
  // The handle stays open after a read, so the same one can still be written.
  client_.ReadCloudSave(handle.name, [done](const BackendResult<std::string>& result) {
    if (!done) return;
    if (!result) return done(std::nullopt);
    std::vector<std::byte> bytes(result->size());
    std::transform(result->begin(), result->end(), bytes.begin(), [](char c) { return std::byte(c); });
    done(std::move(bytes));
  });
}

void BackendCloudSaves::Write(const CloudSaveHandle& handle, std::vector<std::byte> data, std::string description,
                              std::chrono::seconds playedTime, WriteDone done) {
  if (!IsOpen(handle) || !client_.IsLoggedIn()) {
    if (done) done(false);
    return;
  }
  // Writing closes the handle, as the platform's saved games do.
  openedId_ = 0;
  std::string bytes(data.size(), '\0');
  std::transform(data.begin(), data.end(), bytes.begin(), [](std::byte b) { return char(b); });
  // The answer holds the version through its own pointer and so does not need this object.
  std::shared_ptr<int64_t> version = version_;
  client_.WriteCloudSave(handle.name, bytes, description, playedTime.count(), *version, false,
                         [done, version](const BackendResult<BackendCloudWrite>& result) {
                           // Taken over even when `written` is false, because `stored` describes
                           // the copy the backend holds either way.
                           if (result) *version = result->stored.version;
                           if (done) done(result && result->written);
                         });
}

void BackendCloudSaves::Delete(const CloudSaveHandle&, DeleteDone done) {
  if (done) done(false);
}

}  // namespace platform
