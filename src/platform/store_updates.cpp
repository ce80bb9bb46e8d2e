/*
 * Answers every request with an operation that is already done, so the caller's first poll ends
 * the wait: the check succeeds with a default UpdateInfo, which offers nothing, while starting or
 * completing an update fails.
 */
#include "platform/store_updates.h"

namespace platform {
namespace {

std::shared_ptr<const UpdateOperation> Finished(bool failed) {
  auto operation = std::make_shared<UpdateOperation>();
  operation->failed = failed;
  operation->status = failed ? UpdateStatus::kFailed : UpdateStatus::kPending;
  operation->done = true;
  return operation;
}

}  // namespace

std::shared_ptr<const UpdateOperation> DesktopStoreUpdates::CheckForUpdate() { return Finished(false); }

std::shared_ptr<const UpdateOperation> DesktopStoreUpdates::StartUpdate(const UpdateInfo&, bool) {
  return Finished(true);
}

std::shared_ptr<const UpdateOperation> DesktopStoreUpdates::CompleteUpdate() { return Finished(true); }

}  // namespace platform
