/*
 * Turns saving and loading into a chain of service callbacks: opening the saved game leads to an
 * upload or a download, and a download ends in OnRead, which may replace the local save. The
 * handle in cloudSave is shared by these steps, so later requests skip the opening while it stays
 * open. Each step of a load notes the fetch number when it starts, which tells a late answer from
 * one for the current wait.
 */
#include "game/core/cloud.h"

#include <spdlog/spdlog.h>

#include <cmath>
#include <string>

#include "engine/save/save_file.h"
#include "game/core/cache.h"

namespace paw {

namespace {
constexpr std::string_view kIntentSave = "Save";
constexpr std::string_view kIntentLoad = "Load";
constexpr std::string_view kPrestigeKey = "Prestige";
constexpr std::string_view kInstructionsShownKey = "InstructionsShown";
}  // namespace

Cloud::Cloud(platform::CloudSaves& service) : service_(service) { instance = this; }

// The routine resumes into this object, so it is killed first. The static pointer is cleared only
// if it still points here, since a newer instance may have taken it.
Cloud::~Cloud() {
  if (routines_ != nullptr) routines_->Kill(delayedOpen_);
  if (instance == this) instance = nullptr;
}

engine::RoutineHandle Cloud::DelayedOpen(engine::RoutineScheduler& routines) {
  if (routines_ != nullptr) routines_->Kill(delayedOpen_);
  routines_ = &routines;
  delayedOpen_ = routines.Start(DelayedOpenRoutine());
  return delayedOpen_;
}

engine::Routine Cloud::DelayedOpenRoutine() {
  // 7 s in steps of 0.1 s makes 70 steps; rounding keeps an inexact quotient from losing one.
  // Progress after step 35 is 0.5.
  const int steps = static_cast<int>(std::lround(kDelayedOpenSeconds / kDelayedOpenStep));
  cloudProgress = 0;
  for (int step = 1; step <= steps && !service_.IsInitialised(); ++step) {
    co_await engine::Seconds(kDelayedOpenStep);
    cloudProgress = static_cast<float>(step) / static_cast<float>(steps);
  }
  Open(kIntentLoad);
}

void Cloud::Delete(const platform::CloudSaveHandle& saved) {
  if (!service_.IsInitialised()) return;
  // The id is copied because the completion may run after the caller's handle is gone, and
  // cloudSave may hold another saved game by then.
  uint64_t id = saved.id;
  service_.Delete(saved, [this, id](bool deleted) {
    if (deleted && cloudSave && cloudSave->id == id) cloudSave.reset();
  });
}

void Cloud::BeginFetch() {
  fetchingCloudSave = true;
  ++fetch_;
}

platform::CloudConflictChoice Cloud::ResolveConflict(const platform::CloudSaveVersion& base,
                                                     const platform::CloudSaveVersion& remote) {
  // A tie keeps the base: 300 s against 300 s answers Base.
  return remote.playedTime > base.playedTime ? platform::CloudConflictChoice::Remote
                                             : platform::CloudConflictChoice::Base;
}

void Cloud::Open(std::string_view intent) {
  if (!service_.IsInitialised()) {
    // No answer will come without the service, so the wait ends here; otherwise the start-up scene
    // would keep waiting.
    fetchingCloudSave = false;
    return;
  }
  // Without a local file there is nothing to upload. A load is let through, since a new
  // installation has no file yet and may still have a cloud copy.
  if (intent == kIntentSave &&
      (Cache::instance == nullptr || !engine::SaveFile::Exists(Cache::SaveFilePath(Cache::instance->DataFolder())))) {
    return;
  }
  std::string kind(intent);
  uint64_t fetch = fetch_;
  service_.Open(std::string(kSavedGameName), &Cloud::ResolveConflict,
                [this, kind, fetch](std::optional<platform::CloudSaveHandle> opened) {
                  bool succeeded = opened.has_value();
                  if (succeeded) cloudSave = std::move(*opened);
                  if (kind == kIntentSave) {
                    if (succeeded) Upload();
                  } else if (kind == kIntentLoad) {
                    if (succeeded) {
                      // The wait goes on here, as OnRead ends it. A failed open ends it at once,
                      // unless a newer BeginFetch has started another wait.
                      Download();
                    } else if (fetch == fetch_) {
                      fetchingCloudSave = false;
                    }
                  }
                });
}

void Cloud::Save() { WithOpenSave(kIntentSave, &Cloud::Upload); }

// `then` is not handed to Open, which picks the step from the intent alone, so the two must match:
// "Save" with Upload, "Load" with Download.
void Cloud::WithOpenSave(std::string_view intent, void (Cloud::*then)()) {
  if (!service_.IsInitialised()) {
    fetchingCloudSave = false;
    return;
  }
  // Opening runs `then` itself once the saved game is open.
  if (!cloudSave || !service_.IsOpen(*cloudSave)) {
    Open(intent);
    return;
  }
  (this->*then)();
}

void Cloud::Upload() {
  if (Cache::instance == nullptr || !cloudSave) return;
  std::filesystem::path path = Cache::SaveFilePath(Cache::instance->DataFolder());
  // Values and bytes come from the file on disk, so changes still in memory are not uploaded until
  // SyncLocal has written them.
  engine::SaveFile onDisk = engine::SaveFile::Peek(path);
  auto bytes = engine::SaveFile::ReadBytes(path);
  if (!onDisk.Loaded() || !bytes) return;  // nothing sound to upload
  int prestige = onDisk.LoadInt(kPrestigeKey).value_or(1);
  std::chrono::seconds played(onDisk.LoadInt(Cache::kTotalPlayTimeKey).value_or(1));
  auto shown = onDisk.LoadStringList(kInstructionsShownKey).value_or(std::vector<std::string>{});
  if (IsUnfinishedTutorialSave(prestige, shown)) return;
  // Equal times still upload: 600 s replaces a cloud copy of 600 s, but not one of 601 s.
  if (cloudSave->playedTime > played) {
    spdlog::info("Cloud copy has been played longer ({} s against {} s); not replacing it",
                 cloudSave->playedTime.count(), played.count());
    return;
  }
  std::string description = std::string(kDescriptionPrefix) + std::to_string(prestige);
  service_.Write(*cloudSave, std::move(*bytes), std::move(description), played, [](bool) {});
}

void Cloud::Load() { WithOpenSave(kIntentLoad, &Cloud::Download); }

void Cloud::Download() {
  if (!cloudSave) return;
  uint64_t fetch = fetch_;
  service_.Read(*cloudSave,
                [this, fetch](std::optional<std::vector<std::byte>> data) { OnRead(fetch, std::move(data)); });
}

void Cloud::OnRead(uint64_t fetch, std::optional<std::vector<std::byte>> data) {
  // Once the start-up scene has handed over, the open save is the game's; a late answer is dropped.
  if (!fetchingCloudSave || fetch != fetch_) return;
  if (data && !data->empty() && Cache::instance != nullptr) {
    const std::filesystem::path& folder = Cache::instance->DataFolder();
    std::filesystem::path path = Cache::SaveFilePath(folder);
    engine::SaveFile local = engine::SaveFile::Peek(path);
    // A missing or unreadable local save counts as 0 s, so a cloud copy with 1 s of play already
    // wins.
    int localTime = local.Loaded() ? local.LoadInt(Cache::kTotalPlayTimeKey).value_or(0) : 0;
    std::filesystem::path download =
        folder / (std::string(Cache::kCloudDownloadName) + std::string(engine::SaveFile::kExtension));
    // The bytes go to a separate file first, so that they are parsed and their play time is
    // compared before the real save is touched. The write over the save stands last in the
    // condition below for the same reason.
    if (engine::SaveFile::WriteBytes(download, *data)) {
      engine::SaveFile copy = engine::SaveFile::Peek(download);
      auto cloudTime = copy.LoadInt(Cache::kTotalPlayTimeKey);
      if (copy.Loaded() && cloudTime && localTime < *cloudTime && engine::SaveFile::WriteBytes(path, *data)) {
        spdlog::info("Took the cloud copy ({} s played against {} s here)", *cloudTime, localTime);
        // Memory must follow the replaced file, or the next SyncLocal would write the old state
        // over it.
        Cache::instance->Reopen();
      }
    }
  }
  fetchingCloudSave = false;
}

}  // namespace paw
