// User data by key, the operator's grants kept in it, and the remote tuning values that every player reads.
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

}  // namespace

std::map<std::string, UserDataValue> Backend::GetUserData(const std::string& player,
                                                          const std::vector<std::string>& keys) {
  if (keys.size() > kMaxUserDataKeys) throw Error(Fault::TooLarge, "too many keys at once");
  for (const std::string& key : keys) CheckKey(key);
  return sql::Retrying([&] {
    sql::Lease session(*pool);
    std::map<std::string, UserDataValue> found;
    for (const std::string& key : keys) {
      UserDataValue value;
      session << "SELECT value, version FROM user_data WHERE account = :a AND key = :k", soci::into(value.value),
          soci::into(value.version), soci::use(player), soci::use(key);
      if (session.got_data()) found[key] = value;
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
  sql::Retrying([&] {
    sql::Lease session(*pool);
    sql::Transaction transaction(session, postgres);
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
      }
    }
    transaction.Commit();
    return 0;
  });
}

void Backend::Grant(const std::string& player, const std::string& key, int64_t amount) {
  CheckKey(key);
  if (amount <= 0) throw Error(Fault::BadRequest, "a grant is a positive whole number");
  sql::Retrying([&] {
    sql::Lease session(*pool);
    sql::Transaction transaction(session, postgres);
    std::string text;
    const std::string grantKey = kGrantKey;
    session << std::string("SELECT value FROM user_data WHERE account = :a AND key = :k") + transaction.ForUpdate(),
        soci::into(text), soci::use(player), soci::use(grantKey);
    // Grants not yet collected add up, so that two grants left before the player's next visit both count.
    // A renovation level is no amount: the later grant names the level outright.
    nlohmann::json record = session.got_data() ? nlohmann::json::parse(text, nullptr, false) : nlohmann::json::object();
    if (!record.is_object()) record = nlohmann::json::object();
    int64_t total = amount;
    if (auto member = record.find(key); key != kPrestigeGrantKey && member != record.end() && member->is_string())
      if (auto previous = WholeNumber(member->get<std::string>()); previous && *previous > 0) total += *previous;
    record[key] = std::to_string(total);
    const std::string value = record.dump();
    const int64_t version = sql::RandomVersion();
    session << "INSERT INTO user_data (account, key, value, version) VALUES (:a, :k, :v, :n)"
               " ON CONFLICT (account, key) DO UPDATE SET value = excluded.value, version = excluded.version",
        soci::use(player), soci::use(grantKey), soci::use(value), soci::use(version);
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
