// Accounts: sign-in with a secret custom id, expiring tokens, linked devices and display names.
#include <chrono>

#include "backend/backend.h"
#include "backend/sql.h"

namespace backend {
namespace {

constexpr size_t kPlayerIdBytes = 8;  // public: only needs to be unique, shown beside scores
constexpr size_t kTokenBytes = 32;
constexpr size_t kMaxDeviceTextBytes = 128;
constexpr int64_t kMicrosPerDay = int64_t{86400} * 1000000;

}  // namespace

int64_t SystemMicros() {
  using namespace std::chrono;
  return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

bool IsDailyStatistic(const std::string& name) { return name.find("Today") != std::string::npos; }

Backend::Backend(const std::string& databaseUrl, size_t connections, Clock clock)
    : connections(connections), clock(std::move(clock)) {
  pool = sql::Open(databaseUrl, connections, postgres);
}

Backend::~Backend() = default;

// Whole days since the clock's zero. With SystemMicros that is the start of 1970, so
// 172,800,000,000 microseconds give day 2 and the day turns at midnight UTC.
int64_t Backend::Today() const { return clock() / kMicrosPerDay; }

// Finds the account by the hash of its custom id, or makes it when create is set, and issues a new
// token at each sign-in. All of it is one transaction, so a failure on the way leaves neither a
// new account nor a token.
Login Backend::LoginWithCustomId(const std::string& customId, bool create) {
  if (customId.size() < kMinCustomIdLength || !sql::IsName(customId, kMaxCustomIdLength))
    throw Error(Fault::BadRequest, "the custom id must be 16 to 128 printable characters");
  const std::string customHash = sql::HashSecret("custom id", customId);
  return sql::Retrying([&] {
    sql::Lease session(*pool);
    sql::Transaction transaction(session, postgres);
    const int64_t now = clock();
    Login login;
    session << "SELECT id FROM accounts WHERE custom_hash = :h", soci::into(login.playerId), soci::use(customHash);
    if (!session.got_data()) {
      if (!create) throw Error(Fault::NotFound, "no such account");
      login.playerId = sql::RandomHex(kPlayerIdBytes);
      login.created = true;
      session << "INSERT INTO accounts (id, custom_hash, display_name, created_at) VALUES (:i, :h, '', :t)",
          soci::use(login.playerId), soci::use(customHash), soci::use(now);
    }
    // Expired tokens of this account go at each sign-in, so that they never pile up.
    session << "DELETE FROM tokens WHERE account = :a AND expires_at <= :t", soci::use(login.playerId), soci::use(now);
    login.token = sql::RandomHex(kTokenBytes);
    login.expiresAt = now + kTokenLifetimeMicros;
    // The table gets only the hash; the token itself leaves in Login. Authenticate must hash with
    // the same label, "token", to find the row.
    const std::string tokenHash = sql::HashSecret("token", login.token);
    session << "INSERT INTO tokens (hash, account, expires_at) VALUES (:h, :a, :e)", soci::use(tokenHash),
        soci::use(login.playerId), soci::use(login.expiresAt);
    transaction.Commit();
    return login;
  });
}

// Returns the account a token belongs to, or throws Unauthorized. An expired token is refused
// here, but its row stays until the account's next sign-in deletes it.
std::string Backend::Authenticate(const std::string& token) {
  if (!sql::IsName(token, 2 * kTokenBytes)) throw Error(Fault::Unauthorized, "sign in first");
  const std::string tokenHash = sql::HashSecret("token", token);
  std::string account;
  int64_t expiresAt = 0;
  sql::Retrying([&] {
    sql::Lease session(*pool);
    session << "SELECT account, expires_at FROM tokens WHERE hash = :h", soci::into(account), soci::into(expiresAt),
        soci::use(tokenHash);
    if (!session.got_data()) account.clear();
    return 0;
  });
  if (account.empty()) throw Error(Fault::Unauthorized, "sign in first");
  // The moment of expiry itself counts as expired, as in the sign-in's DELETE.
  if (expiresAt <= clock()) throw Error(Fault::Unauthorized, "the token has expired");
  return account;
}

// Ties a device to one account. For a device held by A, A's own call refreshes model and os, B's
// call throws Conflict, and B's call with force moves the device to B.
void Backend::LinkDevice(const std::string& player, const std::string& model, const std::string& os,
                         const std::string& deviceId, bool force) {
  if (deviceId.empty() || !sql::IsName(deviceId, kMaxCustomIdLength) || sql::CountCharacters(model) < 0 ||
      sql::CountCharacters(os) < 0 || model.size() > kMaxDeviceTextBytes || os.size() > kMaxDeviceTextBytes)
    throw Error(Fault::BadRequest, "bad device description");
  const std::string deviceHash = sql::HashSecret("device", deviceId);
  sql::Retrying([&] {
    sql::Lease session(*pool);
    sql::Transaction transaction(session, postgres);
    std::string owner;
    // The owner read here decides the write below, so the row must not change hands in between;
    // hence ForUpdate's addition to the query.
    session << std::string("SELECT account FROM devices WHERE device_hash = :h") + transaction.ForUpdate(),
        soci::into(owner), soci::use(deviceHash);
    if (!session.got_data()) {
      session << "INSERT INTO devices (device_hash, account, model, os) VALUES (:h, :a, :m, :o)", soci::use(deviceHash),
          soci::use(player), soci::use(model), soci::use(os);
    } else if (owner == player || force) {
      session << "UPDATE devices SET account = :a, model = :m, os = :o WHERE device_hash = :h", soci::use(player),
          soci::use(model), soci::use(os), soci::use(deviceHash);
    } else {
      throw Error(Fault::Conflict, "the device is linked to another account");
    }
    transaction.Commit();
    return 0;
  });
}

std::string Backend::UpdateDisplayName(const std::string& player, const std::string& name) {
  const int characters = sql::CountCharacters(name);
  // The test for less than 1 also catches a negative count, which the cast to size_t would turn
  // into a huge number. Characters and bytes have separate limits, since one UTF-8 character can
  // take up to four bytes.
  if (characters < 1 || size_t(characters) > kMaxDisplayNameCharacters || name.size() > kMaxDisplayNameBytes)
    throw Error(Fault::BadRequest, "a display name has 1 to 25 characters and no control characters");
  return sql::Retrying([&] {
    sql::Lease session(*pool);
    session << "UPDATE accounts SET display_name = :n WHERE id = :i", soci::use(name), soci::use(player);
    return name;
  });
}

// Empty until the player sets a name, since accounts are inserted with an empty one; an unknown id
// gives an empty string too.
std::string Backend::DisplayName(const std::string& player) {
  return sql::Retrying([&] {
    sql::Lease session(*pool);
    std::string name;
    session << "SELECT display_name FROM accounts WHERE id = :i", soci::into(name), soci::use(player);
    return name;
  });
}

// Tries the id first, so a display name equal to someone's id cannot hide that account.
std::string Backend::FindPlayer(const std::string& idOrName) {
  return sql::Retrying([&] {
    sql::Lease session(*pool);
    std::string id;
    session << "SELECT id FROM accounts WHERE id = :i", soci::into(id), soci::use(idOrName);
    if (session.got_data()) return id;
    std::vector<std::string> ids(2);
    // SOCI shrinks the vector to the rows it fetched, and two are enough to show that a name is
    // ambiguous: one match gives its id, none or several give an empty string.
    session << "SELECT id FROM accounts WHERE display_name = :n LIMIT 2", soci::into(ids), soci::use(idOrName);
    return ids.size() == 1 ? ids[0] : std::string();
  });
}

}  // namespace backend
