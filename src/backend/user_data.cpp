// User data by key, the operator's grants kept in it, and the remote tuning values that every player reads.
#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "backend/backend.h"
#include "backend/sql.h"

namespace backend {
namespace {

constexpr size_t kMaxRemoteValueBytes = 4096;
constexpr const char* kPrestigeGrantKey = "Prestige";  // sets the renovation level; every other key adds

void CheckKey(const std::string& key) {
  if (!sql::IsName(key)) throw Error(Fault::BadRequest, "a key has 1 to 64 printable characters");
}

std::optional<int64_t> WholeNumber(const std::string& text) {
  int64_t value = 0;
  const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (problem != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// `record` (a grant record's JSON, or empty for none) with the grant added. Grants not yet collected add
// up, so that two grants left before the player's next visit both count; a renovation level is no amount:
// the later grant names the level outright.
std::string WithGrant(const std::string& record, const std::string& key, int64_t amount) {
  nlohmann::json members = record.empty() ? nlohmann::json::object() : nlohmann::json::parse(record, nullptr, false);
  if (!members.is_object()) members = nlohmann::json::object();
  int64_t total = amount;
  if (auto member = members.find(key); key != kPrestigeGrantKey && member != members.end() && member->is_string())
    if (auto previous = WholeNumber(member->get<std::string>()); previous && *previous > 0) total += *previous;
  members[key] = std::to_string(total);
  return members.dump();
}

void LockGrants(soci::session& session, bool postgres, const std::string& player) {
  // SQLite's write transaction already holds the whole file. On PostgreSQL the account's row stands for
  // all of its grant bookkeeping: the record may not exist yet, and a row that does not exist locks nothing.
  if (!postgres) return;
  std::string id;
  session << "SELECT id FROM accounts WHERE id = :a FOR UPDATE", soci::into(id), soci::use(player);
}

void PromoteWaitingGrants(soci::session& session, const std::string& player) {
  session << "DELETE FROM grant_reads WHERE account = :a", soci::use(player);
  std::string waiting;
  session << "SELECT value FROM grants_waiting WHERE account = :a", soci::into(waiting), soci::use(player);
  if (!session.got_data()) return;
  const std::string grantKey = kGrantKey;
  const int64_t version = sql::RandomVersion();
  session << "INSERT INTO user_data (account, key, value, version) VALUES (:a, :k, :v, :n)", soci::use(player),
      soci::use(grantKey), soci::use(waiting), soci::use(version);
  session << "DELETE FROM grants_waiting WHERE account = :a", soci::use(player);
}

}  // namespace

std::map<std::string, UserDataValue> Backend::GetUserData(const std::string& player,
                                                          const std::vector<std::string>& keys) {
  if (keys.size() > kMaxUserDataKeys) throw Error(Fault::TooLarge, "too many keys at once");
  for (const std::string& key : keys) CheckKey(key);
  const bool readsGrants = std::find(keys.begin(), keys.end(), kGrantKey) != keys.end();
  return sql::Retrying([&] {
    sql::Lease session(*pool);
    // Reading the grant record marks it as read, in the same transaction as the read, so that no grant
    // can slip in between the two.
    std::optional<sql::Transaction> transaction;
    if (readsGrants) {
      transaction.emplace(session, postgres);
      LockGrants(session, postgres, player);
    }
    std::map<std::string, UserDataValue> found;
    for (const std::string& key : keys) {
      UserDataValue value;
      session << "SELECT value, version FROM user_data WHERE account = :a AND key = :k", soci::into(value.value),
          soci::into(value.version), soci::use(player), soci::use(key);
      if (session.got_data()) found[key] = value;
    }
    if (transaction) {
      if (auto grants = found.find(kGrantKey); grants != found.end())
        session << "INSERT INTO grant_reads (account, version) VALUES (:a, :v)"
                   " ON CONFLICT (account) DO UPDATE SET version = excluded.version",
            soci::use(player), soci::use(grants->second.version);
      transaction->Commit();
    }
    return found;
  });
}

void Backend::UpdateUserData(const std::string& player, const std::vector<UserDataChange>& changes, bool asOperator) {
  if (changes.size() > kMaxUserDataKeys) throw Error(Fault::TooLarge, "too many keys at once");
  for (const UserDataChange& change : changes) {
    CheckKey(change.key);
    if (change.value && change.value->size() > kMaxUserDataValueBytes) throw Error(Fault::TooLarge, "value too long");
    if (change.value && change.key == kGrantKey && !asOperator)
      throw Error(Fault::Forbidden, "only the operator leaves grants");
  }
  const bool touchesGrants =
      std::any_of(changes.begin(), changes.end(), [](const UserDataChange& change) { return change.key == kGrantKey; });
  sql::Retrying([&] {
    sql::Lease session(*pool);
    sql::Transaction transaction(session, postgres);
    if (touchesGrants) LockGrants(session, postgres, player);
    for (const UserDataChange& change : changes) {
      if (change.ifVersion) {
        int64_t version = 0;
        session << std::string("SELECT version FROM user_data WHERE account = :a AND key = :k") +
                       transaction.ForUpdate(),
            soci::into(version), soci::use(player), soci::use(change.key);
        if (!session.got_data() || version != *change.ifVersion)
          throw Error(Fault::Conflict, "the value changed since it was read");
      }
      if (change.value) {
        const int64_t version = sql::RandomVersion();
        session << "INSERT INTO user_data (account, key, value, version) VALUES (:a, :k, :v, :n)"
                   " ON CONFLICT (account, key) DO UPDATE SET value = excluded.value, version = excluded.version",
            soci::use(player), soci::use(change.key), soci::use(*change.value), soci::use(version);
      } else {
        session << "DELETE FROM user_data WHERE account = :a AND key = :k", soci::use(player), soci::use(change.key);
        if (change.key == kGrantKey) PromoteWaitingGrants(session, player);
      }
    }
    transaction.Commit();
    return 0;
  });
}

// A grant never changes a record that the player has read. The game applies a record and saves its
// version with the effects, then deletes it by that version; had a grant been merged into the record in
// between, the delete would be refused and the merged record, under a new version, would bring the amounts
// already applied a second time. So a grant left after the read waits aside, and becomes a record of its
// own when the record read is deleted. The game's side and the record's form stay as they are.
void Backend::Grant(const std::string& player, const std::string& key, int64_t amount) {
  CheckKey(key);
  if (amount <= 0) throw Error(Fault::BadRequest, "a grant is a positive whole number");
  sql::Retrying([&] {
    sql::Lease session(*pool);
    sql::Transaction transaction(session, postgres);
    LockGrants(session, postgres, player);
    std::string text;
    int64_t version = 0, readVersion = 0;
    const std::string grantKey = kGrantKey;
    session << "SELECT value, version FROM user_data WHERE account = :a AND key = :k", soci::into(text),
        soci::into(version), soci::use(player), soci::use(grantKey);
    const bool exists = session.got_data();
    session << "SELECT version FROM grant_reads WHERE account = :a", soci::into(readVersion), soci::use(player);
    const bool read = exists && session.got_data() && readVersion == version;
    if (read) {
      text.clear();
      session << "SELECT value FROM grants_waiting WHERE account = :a", soci::into(text), soci::use(player);
      const std::string value = WithGrant(session.got_data() ? text : "", key, amount);
      session << "INSERT INTO grants_waiting (account, value) VALUES (:a, :v)"
                 " ON CONFLICT (account) DO UPDATE SET value = excluded.value",
          soci::use(player), soci::use(value);
    } else {
      const std::string value = WithGrant(exists ? text : "", key, amount);
      const int64_t newVersion = sql::RandomVersion();
      session << "INSERT INTO user_data (account, key, value, version) VALUES (:a, :k, :v, :n)"
                 " ON CONFLICT (account, key) DO UPDATE SET value = excluded.value, version = excluded.version",
          soci::use(player), soci::use(grantKey), soci::use(value), soci::use(newVersion);
    }
    transaction.Commit();
    return 0;
  });
}

std::map<std::string, std::string> Backend::RemoteValues() {
  return sql::Retrying([&] {
    sql::Lease session(*pool);
    std::map<std::string, std::string> values;
    soci::rowset<soci::row> rows = (session.prepare << "SELECT key, value FROM remote_values");
    for (const soci::row& row : rows) values[row.get<std::string>(0)] = row.get<std::string>(1);
    return values;
  });
}

void Backend::SetRemoteValue(const std::string& key, const std::string& value) {
  CheckKey(key);
  if (value.size() > kMaxRemoteValueBytes) throw Error(Fault::TooLarge, "value too long");
  sql::Retrying([&] {
    sql::Lease session(*pool);
    session << "INSERT INTO remote_values (key, value) VALUES (:k, :v)"
               " ON CONFLICT (key) DO UPDATE SET value = excluded.value",
        soci::use(key), soci::use(value);
    return 0;
  });
}

}  // namespace backend
