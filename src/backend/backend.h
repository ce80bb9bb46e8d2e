// The game's backend service: accounts, display names, statistics and their leaderboards, user data (with
// the operator's grants), cloud saves and remote tuning values, kept in one SQL database (SQLite or
// PostgreSQL). It keeps no state of its own between requests, so several copies, in several processes, may
// share one database. The embedded form of the game and the HTTP server both stand on this class; it lives
// as long as its owner (the game, or one server process) and may be called from several threads at once.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace soci {
class connection_pool;
}

namespace backend {

// Microseconds since 1970-01-01 UTC. Injected so that tests can step over midnight and token expiry.
using Clock = std::function<int64_t()>;
int64_t SystemMicros();

// The failures a request may answer with; each maps to one HTTP status.
enum class Fault {
  BadRequest = 400,
  Unauthorized = 401,
  Forbidden = 403,
  NotFound = 404,
  Conflict = 409,
  TooLarge = 413,
  Unavailable = 503
};

struct Error : std::runtime_error {
  Error(Fault fault, const std::string& message) : std::runtime_error(message), fault(fault) {}
  Fault fault;
};

// Limits of what one request may carry; anything beyond is refused whole.
constexpr size_t kMaxCustomIdLength = 128;
constexpr size_t kMinCustomIdLength = 16;     // short ids could be guessed
constexpr size_t kMaxDisplayNameBytes = 100;  // 25 characters of up to four bytes
constexpr size_t kMaxDisplayNameCharacters = 25;
constexpr size_t kMaxNameLength = 64;  // statistic, board and user-data key names
constexpr size_t kMaxStatisticsPerUpdate = 32;
constexpr size_t kMaxUserDataKeys = 16;  // per read or update
constexpr size_t kMaxUserDataValueBytes = 16 << 10;
constexpr size_t kMaxCloudSaveBytes = 1 << 20;
constexpr size_t kMaxCloudDescriptionBytes = 256;
constexpr int kMaxLeaderboardEntries = 100;
constexpr int kMaxLeaderboardStart = 10000;
constexpr int64_t kTokenLifetimeMicros = int64_t{24} * 3600 * 1000000;

// The user-data key where the operator leaves grants; a player may read and delete it, never write it.
inline constexpr const char* kGrantKey = "GrantedByDeveloper";

struct Login {
  std::string playerId;  // the account's public id, shown to other players beside their scores
  std::string token;     // carried by every later request; expires
  int64_t expiresAt = 0;
  bool created = false;
};

struct Statistic {
  std::string name;
  int64_t value = 0;
};

struct LeaderboardEntry {
  std::string playerId;
  std::string displayName;
  int64_t value = 0;
  int64_t position = 0;  // 0-based; ties are ordered by who reached the value first
};

enum class Scope { AllTime, Today };

struct UserDataValue {
  std::string value;
  int64_t version = 0;  // changes with every write: the identity of this value
};

struct UserDataChange {
  std::string key;
  std::optional<std::string> value;  // none deletes the key
  std::optional<int64_t> ifVersion;  // when given, the change applies only while the key has this version
};

struct CloudSaveInfo {
  bool exists = false;
  int64_t version = 0;
  std::string description;
  int64_t playedSeconds = 0;
};

struct CloudSaveWrite {
  std::string name;
  std::string data;  // raw bytes
  std::string description;
  int64_t playedSeconds = 0;
  std::optional<int64_t> baseVersion;  // the version this copy was made from, when known
  bool force = false;                  // the client resolved a conflict in favour of this copy
};

struct CloudSaveWriteResult {
  bool written = false;
  CloudSaveInfo stored;  // the copy that the server now holds
};

class Backend {
 public:
  // `databaseUrl` is "sqlite3:PATH" or "postgresql://...". Creates or migrates the schema. `connections`
  // is the number of requests that may run at once.
  Backend(const std::string& databaseUrl, size_t connections = 1, Clock clock = SystemMicros);
  ~Backend();

  // Signs in with a secret custom id, creating the account on first use when `create` is set.
  Login LoginWithCustomId(const std::string& customId, bool create);
  // The account that `token` belongs to; throws Unauthorized when it is unknown or expired.
  std::string Authenticate(const std::string& token);

  void LinkDevice(const std::string& player, const std::string& model, const std::string& os,
                  const std::string& deviceId, bool force);
  // Returns the name as stored.
  std::string UpdateDisplayName(const std::string& player, const std::string& name);
  std::string DisplayName(const std::string& player);

  // Keeps the highest value of each statistic. A statistic whose name holds "Today" is a best of the UTC
  // day: its board starts empty at 00:00 UTC.
  void UpdateStatistics(const std::string& player, const std::vector<Statistic>& statistics);
  // A score on one of the game services' boards: kept both all-time and for today.
  void SubmitScore(const std::string& player, const std::string& board, int64_t score);
  std::vector<LeaderboardEntry> Top(const std::string& statistic, Scope scope, int start, int max);
  // Up to `max` entries with the player among them (as central as the board allows); the top of the board
  // when the player has no value yet.
  std::vector<LeaderboardEntry> AroundPlayer(const std::string& player, const std::string& statistic, Scope scope,
                                             int max);

  // Reading the grant key marks the record as read by the player; deleting it brings the grants left since
  // that read, if any, as a new record.
  std::map<std::string, UserDataValue> GetUserData(const std::string& player, const std::vector<std::string>& keys);
  // Applies all changes or none. Players may not write the grant key, only delete it.
  void UpdateUserData(const std::string& player, const std::vector<UserDataChange>& changes, bool asOperator = false);
  // The operator's grant: adds `amount` to the member `key` of the player's grant record, or, once the
  // player has read that record, to the grants that wait for its deletion.
  void Grant(const std::string& player, const std::string& key, int64_t amount);

  CloudSaveInfo OpenCloudSave(const std::string& player, const std::string& name);
  std::optional<std::string> ReadCloudSave(const std::string& player, const std::string& name);
  CloudSaveWriteResult WriteCloudSave(const std::string& player, const CloudSaveWrite& write);

  std::map<std::string, std::string> RemoteValues();
  void SetRemoteValue(const std::string& key, const std::string& value);

  // A player by public id, or by display name when exactly one player has it; empty when none matches.
  std::string FindPlayer(const std::string& idOrName);

  // The UTC day number (days since 1970-01-01) of now.
  int64_t Today() const;

  // The pool that every request draws a connection from (the bench seeds boards through it).
  soci::connection_pool& Pool() { return *pool; }
  bool IsPostgres() const { return postgres; }

 private:
  std::unique_ptr<soci::connection_pool> pool;
  size_t connections;
  bool postgres = false;
  Clock clock;
};

// True when a statistic's name marks it as a best of the day.
bool IsDailyStatistic(const std::string& name);

}  // namespace backend
