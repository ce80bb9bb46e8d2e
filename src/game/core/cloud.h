// Cloud: mirrors the save file into the cloud saved game "CloudSave" and, at start-up, takes the cloud copy
// when it has been played longer. One instance, made with the start-up scene and kept until the game quits.
//
// Rules: of two copies the one with the longer played time wins; an upload never replaces a cloud copy
// played longer, and a save still inside the first-time tutorial (which the next start wipes) is not
// uploaded; a cloud copy replaces the local save only while the start-up scene is still waiting for it
// (between BeginFetch and EndFetch) and only when it parses.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/routine/routine.h"
#include "platform/cloud_saves.h"

namespace paw {

class Cloud {
 public:
  static constexpr std::string_view kSavedGameName = "CloudSave";
  static constexpr std::string_view kDescriptionPrefix = "Renovation";

  explicit Cloud(platform::CloudSaves& service);
  ~Cloud();
  Cloud(const Cloud&) = delete;
  Cloud& operator=(const Cloud&) = delete;

  static inline Cloud* instance = nullptr;
  std::optional<platform::CloudSaveHandle> cloudSave;
  bool fetchingCloudSave = false;  // the start-up scene waits while this is set
  float cloudProgress = 0;         // 0..1: how much of the delayed open's wait has passed
  bool firstLaunch = false;        // kept with the copy; nothing acts on it

  // The delayed open waits, in steps of kDelayedOpenStep, until the game services are ready but at most
  // kDelayedOpenSeconds, then opens to load. The game does not use it.
  static constexpr double kDelayedOpenSeconds = 7;
  static constexpr double kDelayedOpenStep = 0.1;

  // The start-up scene starts waiting for a cloud copy, and stops (hand-over, or the sign-in failed);
  // an answer that arrives after EndFetch changes nothing.
  void BeginFetch();
  void EndFetch() { fetchingCloudSave = false; }

  // intent "Save" uploads once open, "Load" downloads once open; any other intent only opens.
  void Open(std::string_view intent);
  void Save();
  void Load();
  // Starts the delayed open on `routines`; a delayed open already running is replaced. It dies with the copy.
  engine::RoutineHandle DelayedOpen(engine::RoutineScheduler& routines);
  // Removes that saved game from the cloud; the open handle is dropped when it is the one removed. The game
  // does not use it.
  void Delete(const platform::CloudSaveHandle& saved);

  // The remote copy wins only when it has been played longer.
  static platform::CloudConflictChoice ResolveConflict(const platform::CloudSaveVersion& base,
                                                       const platform::CloudSaveVersion& remote);

 private:
  // Without the game services nothing waits for the cloud; with the saved game open `then` runs now,
  // otherwise the saved game is opened for `intent`, whose completion runs it.
  void WithOpenSave(std::string_view intent, void (Cloud::*then)());
  void Upload();
  void Download();
  void OnRead(uint64_t fetch, std::optional<std::vector<std::byte>> data);
  engine::Routine DelayedOpenRoutine();

  platform::CloudSaves& service_;
  uint64_t fetch_ = 0;  // which BeginFetch an answer belongs to
  engine::RoutineScheduler* routines_ = nullptr;
  engine::RoutineHandle delayedOpen_;
};

}  // namespace paw
