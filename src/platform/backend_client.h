// The game's client of its backend: sign-in, device link, display name, statistics and leaderboards, user
// data, the cloud copy of the save and remote tuning values. Every request returns at once; its answer
// arrives on the main thread through the callback queue, a frame or more later, so a frame never waits for
// the backend. Two forms: embedded (the backend runs in the game's process on an SQLite file in the data
// folder, on a worker thread) and HTTP (a server named with --server, reached with libcurl and pumped once a
// frame). One instance for the life of the app; `Update` must be called once a frame.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/callback_queue.h"

namespace platform {

// Why a request failed: `status` is the server's HTTP status, or 0 when no usable answer came (no server,
// a time-out, an answer too large or not understood).
struct BackendError {
  int status = 0;
  std::string message;
};

template <typename T>
struct BackendResult {
  std::optional<T> value;
  BackendError error;
  explicit operator bool() const { return value.has_value(); }
  const T& operator*() const { return *value; }
  const T* operator->() const { return &*value; }
};

struct BackendNothing {};

struct BackendLeaderboardEntry {
  std::string playerId;
  std::string displayName;  // typed by a player: draw it as plain text
  int64_t value = 0;
  int64_t position = 0;  // 0-based
};

struct BackendUserDataValue {
  std::string value;
  int64_t version = 0;  // the identity of this value: it changes with every write
};

struct BackendUserDataChange {
  std::string key;
  std::optional<std::string> value;  // none deletes the key
  std::optional<int64_t> ifVersion;  // applies only while the key still has this version
};

struct BackendCloudSave {
  bool exists = false;
  int64_t version = 0;
  std::string description;
  int64_t playedSeconds = 0;
};

struct BackendCloudWrite {
  bool written = false;     // false: the stored copy was kept (it has the longer played time)
  BackendCloudSave stored;  // the copy the backend holds now
};

struct BackendDevice {
  std::string model, os, uniqueId;
  bool forceLink = true;
};

enum class BackendScope { AllTime, Today };

using BackendRequestId = uint64_t;

// How requests travel; the client speaks the backend's JSON requests over one of these.
class BackendTransport {
 public:
  virtual ~BackendTransport() = default;
  using Done = std::function<void(int status, std::string body)>;
  // Starts a request; `done` runs later, inside `Poll`, on the calling thread.
  virtual void Send(const std::string& request, const std::string& token, std::string body, Done done) = 0;
  virtual void Poll() = 0;
};

class BackendClient {
 public:
  BackendClient(std::unique_ptr<BackendTransport> transport, CallbackQueue& queue);
  ~BackendClient();

  bool IsLoggedIn() const { return !token.empty(); }
  const std::string& PlayerId() const { return playerId; }

  template <typename T>
  using Callback = std::function<void(const BackendResult<T>&)>;

  // Signs in (creating the account on first use). The client keeps the id so that it signs in again by
  // itself when the token expires.
  BackendRequestId LoginWithCustomId(const std::string& customId, Callback<std::string> done);
  BackendRequestId LinkDevice(const BackendDevice& device, Callback<BackendNothing> done);
  // Answers with the name as the backend stored it.
  BackendRequestId UpdateDisplayName(const std::string& name, Callback<std::string> done);
  BackendRequestId UpdateStatistics(const std::vector<std::pair<std::string, int64_t>>& statistics,
                                    Callback<BackendNothing> done);
  BackendRequestId SubmitScore(const std::string& board, int64_t score, Callback<BackendNothing> done);
  BackendRequestId GetTopEntries(const std::string& statistic, BackendScope scope, int start, int max,
                                 Callback<std::vector<BackendLeaderboardEntry>> done);
  BackendRequestId GetEntriesAroundPlayer(const std::string& statistic, BackendScope scope, int max,
                                          Callback<std::vector<BackendLeaderboardEntry>> done);
  BackendRequestId GetUserData(const std::vector<std::string>& keys,
                               Callback<std::map<std::string, BackendUserDataValue>> done);
  BackendRequestId UpdateUserData(const std::vector<BackendUserDataChange>& changes, Callback<BackendNothing> done);
  BackendRequestId OpenCloudSave(const std::string& name, Callback<BackendCloudSave> done);
  // Answers with the saved bytes; an error with status 404 when there is no such saved game.
  BackendRequestId ReadCloudSave(const std::string& name, Callback<std::string> done);
  // `baseVersion`: the version this copy was made from (from Open or an earlier write); `force`: the caller
  // resolved a conflict in favour of this copy.
  BackendRequestId WriteCloudSave(const std::string& name, const std::string& data, const std::string& description,
                                  int64_t playedSeconds, std::optional<int64_t> baseVersion, bool force,
                                  Callback<BackendCloudWrite> done);
  BackendRequestId GetRemoteValues(Callback<std::map<std::string, std::string>> done);

  // The answer to this request, when it comes, is dropped: nothing is called.
  void Cancel(BackendRequestId id);

  // Once a frame: moves finished requests' answers to the callback queue. Never waits.
  void Update();

  // True while a request that changes something on the backend (or signs in, which such a request may
  // wait for) has not had its answer handed over. Fetches of things to show do not count.
  bool HasOwedRequests() const { return !owed.empty(); }
  // At quit, after the last frame: pumps the client and its callback queue until no owed request is on its
  // way, answers that start further requests included (the cloud copy's write follows its open), or until
  // `limit` passes. True when everything owed arrived.
  bool FinishOwedRequests(std::chrono::milliseconds limit);

  // The one-line text for the log of a failed request.
  static std::string ErrorReport(const BackendError& error);

 private:
  struct Pending;
  BackendRequestId Start(const std::string& request, std::string body,
                         std::function<void(int status, const std::string& body)> handle);
  void Send(const std::shared_ptr<Pending>& pending);
  void Finish(const std::shared_ptr<Pending>& pending, int status, const std::string& body);

  std::unique_ptr<BackendTransport> transport;
  CallbackQueue& queue;
  std::string customId, token, playerId;
  BackendRequestId nextId = 1;
  std::set<BackendRequestId> live;
  std::set<BackendRequestId> owed;  // of `live`, those HasOwedRequests counts
  std::shared_ptr<bool> alive;      // answers that outlive the client find it false
};

// The embedded backend on the SQLite file `database`, its requests run one at a time on a worker thread.
// `steady`: every poll first waits for the requests sent before it, so that each is answered in the frame
// after it was sent and a run on a virtual clock repeats exactly (the driver); otherwise nothing waits.
std::unique_ptr<BackendTransport> MakeEmbeddedBackendTransport(const std::string& database, bool steady = false);

struct HttpBackendLimits {
  long connectMillis = 5000;
  long totalMillis = 15000;  // a request that takes longer fails
  size_t maxAnswerBytes = 4 << 20;
  size_t maxInFlight = 16;  // requests beyond wait their turn
};

// A server at `baseUrl` (http:// or https://; certificates are checked).
std::unique_ptr<BackendTransport> MakeHttpBackendTransport(const std::string& baseUrl, HttpBackendLimits limits = {});

}  // namespace platform

namespace platform {

// The embedded backend's file in the data folder.
inline constexpr const char* kEmbeddedBackendFile = "backend.sqlite";

// The desktop's client: the server at `serverUrl` when one is named (--server), else the embedded backend
// in `dataFolder` (steady as above when asked).
std::unique_ptr<BackendClient> MakeDesktopBackendClient(const std::filesystem::path& dataFolder,
                                                        const std::string& serverUrl, CallbackQueue& queue,
                                                        bool steady = false);

}  // namespace platform
