// The app store's in-app update service: whether a newer build is offered, and downloading, installing and
// completing it while the game shows its progress. Every request is an operation that the service fills in on
// the main thread and the caller polls, once a frame or so, until it is done. One instance for the life of the
// app; the desktop has no store, so its form offers no update and fails every update it is asked to start.
#pragma once

#include <cstdint>
#include <memory>

namespace platform {

enum class UpdateStatus { kPending, kDownloading, kDownloaded, kInstalling, kInstalled, kFailed, kCanceled };

// The store's answer to the update check.
struct UpdateInfo {
  bool updateAvailable = false;
  int64_t bytesToDownload = 0;
};

// One request to the store. `done` is set last; `failed` with it when the store refused or lost the request.
struct UpdateOperation {
  bool done = false;
  bool failed = false;
  UpdateStatus status = UpdateStatus::kPending;
  float downloadProgress = 0;  // 0..1 of bytesToDownload
  int64_t bytesToDownload = 0;
  UpdateInfo info;  // the check's answer, once done without failure
};

class StoreUpdates {
 public:
  virtual ~StoreUpdates() = default;
  virtual std::shared_ptr<const UpdateOperation> CheckForUpdate() = 0;
  // A flexible update downloads while the game goes on; an immediate one takes over the screen.
  virtual std::shared_ptr<const UpdateOperation> StartUpdate(const UpdateInfo& info, bool immediate) = 0;
  // Installs a downloaded update; on success the store restarts the app, so the request never returns.
  virtual std::shared_ptr<const UpdateOperation> CompleteUpdate() = 0;
};

class DesktopStoreUpdates : public StoreUpdates {
 public:
  std::shared_ptr<const UpdateOperation> CheckForUpdate() override;
  std::shared_ptr<const UpdateOperation> StartUpdate(const UpdateInfo& info, bool immediate) override;
  std::shared_ptr<const UpdateOperation> CompleteUpdate() override;
};

}  // namespace platform
