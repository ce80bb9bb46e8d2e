#include "backend/sql.h"

#include <soci/sqlite3/soci-sqlite3.h>
#include <sodium.h>
#include <sqlite3.h>

#include <cctype>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

extern "C" {
// SOCI's two back ends, registered by hand so that nothing is looked up on disk at run time.
void register_factory_sqlite3();
void register_factory_postgresql();
}

namespace backend::sql {
namespace {

constexpr int kSchemaVersion = 2;
constexpr int kBase64 = sodium_base64_VARIANT_ORIGINAL;
constexpr int kSqliteBusyTimeoutSeconds = 5;
// Between tries at a lock that SQLite does not wait for itself.
constexpr std::chrono::milliseconds kLockRetryPause{10};

// Every table, as the newest schema has it. Statements that already hold are skipped, so that a new
// version only appends here and raises kSchemaVersion.
constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS schema_version (version BIGINT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY, custom_hash TEXT NOT NULL UNIQUE,"
    " display_name TEXT NOT NULL DEFAULT '', created_at BIGINT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS accounts_by_name ON accounts (display_name)",
    "CREATE TABLE IF NOT EXISTS tokens (hash TEXT PRIMARY KEY, account TEXT NOT NULL, expires_at BIGINT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS tokens_by_account ON tokens (account)",
    "CREATE TABLE IF NOT EXISTS devices (device_hash TEXT PRIMARY KEY, account TEXT NOT NULL, model TEXT NOT NULL,"
    " os TEXT NOT NULL)",
    // day is 0 for all-time values and the UTC day number for bests of one day. rank_key orders ties:
    // the larger, the earlier the value was reached.
    "CREATE TABLE IF NOT EXISTS statistics (name TEXT NOT NULL, day BIGINT NOT NULL, account TEXT NOT NULL,"
    " value BIGINT NOT NULL, rank_key BIGINT NOT NULL, PRIMARY KEY (name, day, account))",
    "CREATE INDEX IF NOT EXISTS statistics_by_rank ON statistics (name, day, value, rank_key)",
    // How many players hold each value of a board, so that a rank is a sum over distinct values rather
    // than a count over every player ahead.
    "CREATE TABLE IF NOT EXISTS statistic_counts (name TEXT NOT NULL, day BIGINT NOT NULL, value BIGINT NOT NULL,"
    " players BIGINT NOT NULL, PRIMARY KEY (name, day, value))",
    "CREATE TABLE IF NOT EXISTS user_data (account TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,"
    " version BIGINT NOT NULL, PRIMARY KEY (account, key))",
    "CREATE TABLE IF NOT EXISTS cloud_saves (account TEXT NOT NULL, name TEXT NOT NULL, data TEXT NOT NULL,"
    " description TEXT NOT NULL, played_seconds BIGINT NOT NULL, version BIGINT NOT NULL,"
    " PRIMARY KEY (account, name))",
    "CREATE TABLE IF NOT EXISTS remote_values (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
    // The version of each player's grant record that the player has read, and the grants left since that
    // read: they wait here until the record read is deleted, so that a record is never changed under a
    // game that may already have applied it.
    "CREATE TABLE IF NOT EXISTS grant_reads (account TEXT PRIMARY KEY, version BIGINT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS grants_waiting (account TEXT PRIMARY KEY, value TEXT NOT NULL)",
};

std::string PercentDecoded(const std::string& text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(uint8_t(text[i + 1])) &&
        std::isxdigit(uint8_t(text[i + 2]))) {
      plain.push_back(char(std::stoi(text.substr(i + 1, 2), nullptr, 16)));
      i += 2;
    } else {
      plain.push_back(text[i]);
    }
  }
  return plain;
}

// libpq's keyword form of a postgresql:// URL: SOCI passes only that form through intact.
std::string PostgresParameters(const std::string& url) {
  std::string rest = url.substr(url.find("://") + 3), query;
  if (size_t mark = rest.find('?'); mark != std::string::npos) query = rest.substr(mark + 1), rest.resize(mark);
  std::vector<std::pair<std::string, std::string>> pairs;
  std::string where = rest, database;
  if (size_t slash = rest.find('/'); slash != std::string::npos)
    where = rest.substr(0, slash), database = rest.substr(slash + 1);
  if (size_t at = where.rfind('@'); at != std::string::npos) {
    const std::string who = where.substr(0, at);
    where = where.substr(at + 1);
    const size_t colon = who.find(':');
    pairs.push_back({"user", who.substr(0, colon)});
    if (colon != std::string::npos) pairs.push_back({"password", who.substr(colon + 1)});
  }
  if (!where.empty()) {
    size_t colon = where.rfind(':');
    if (where.front() == '[') colon = where.find("]:") == std::string::npos ? std::string::npos : where.find("]:") + 1;
    std::string host = where.substr(0, colon);
    if (host.size() > 1 && host.front() == '[') host = host.substr(1, host.size() - 2);
    if (!host.empty()) pairs.push_back({"host", host});
    if (colon != std::string::npos) pairs.push_back({"port", where.substr(colon + 1)});
  }
  if (!database.empty()) pairs.push_back({"dbname", database});
  for (size_t start = 0; start < query.size();) {
    size_t end = query.find('&', start);
    if (end == std::string::npos) end = query.size();
    const std::string item = query.substr(start, end - start);
    if (size_t equals = item.find('='); equals != std::string::npos)
      pairs.push_back({item.substr(0, equals), item.substr(equals + 1)});
    start = end + 1;
  }
  std::string parameters;
  for (const auto& [key, value] : pairs) {
    std::string quoted;
    for (char c : PercentDecoded(value)) {
      if (c == '\\' || c == '\'') quoted.push_back('\\');
      quoted.push_back(c);
    }
    parameters += PercentDecoded(key) + "='" + quoted + "' ";
  }
  return parameters;
}

}  // namespace

void RegisterBackEnds() {
  static std::once_flag once;
  std::call_once(once, [] {
    register_factory_sqlite3();
    register_factory_postgresql();
    if (sodium_init() < 0) throw Error(Fault::Unavailable, "no source of randomness");
  });
}

namespace {

void Migrate(soci::session& session, bool postgres) {
  Retrying([&] {
    Transaction transaction(session, postgres);
    for (const char* statement : kSchema) session << statement;
    int version = 0;
    soci::indicator known = soci::i_null;
    session << "SELECT MAX(version) FROM schema_version", soci::into(version, known);
    if (known != soci::i_ok) {
      session << "INSERT INTO schema_version (version) VALUES (:v)", soci::use(kSchemaVersion);
    } else if (version > kSchemaVersion) {
      throw Error(Fault::Unavailable, "the database was made by a newer server");
    } else if (version < kSchemaVersion) {
      session << "UPDATE schema_version SET version = :v", soci::use(kSchemaVersion);
    }
    transaction.Commit();
    return 0;
  });
}

// Switching to WAL needs the file to itself for a moment, and SQLite reports it locked at once, without
// waiting out the busy timeout, while another connection (the game's worker, a second process) is opening
// or migrating it too. That wait is done here, for as long as the busy timeout, so that two servers or a
// game and a tool starting together both come up.
void UseWriteAheadLog(soci::session& session) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(kSqliteBusyTimeoutSeconds);
  while (true) {
    try {
      session << "PRAGMA journal_mode=WAL";
      return;
    } catch (const soci::sqlite3_soci_error& error) {
      const int code = error.result() & 0xff;  // the primary code, without the extended bits
      if ((code != SQLITE_BUSY && code != SQLITE_LOCKED) || std::chrono::steady_clock::now() >= giveUp) throw;
    }
    std::this_thread::sleep_for(kLockRetryPause);
  }
}

}  // namespace

std::unique_ptr<soci::connection_pool> Open(const std::string& databaseUrl, size_t connections, bool& postgres) {
  RegisterBackEnds();
  std::string backEnd, parameters;
  if (databaseUrl.rfind("sqlite3:", 0) == 0) {
    std::string path = databaseUrl.substr(8);
    if (path.rfind("//", 0) == 0) path = path.substr(2);
    if (path.empty() || path.find('"') != std::string::npos) throw Error(Fault::BadRequest, "bad SQLite path");
    backEnd = "sqlite3";
    parameters = "db=\"" + path + "\" timeout=" + std::to_string(kSqliteBusyTimeoutSeconds);
    postgres = false;
  } else if (databaseUrl.rfind("postgresql://", 0) == 0 || databaseUrl.rfind("postgres://", 0) == 0) {
    backEnd = "postgresql";
    parameters = PostgresParameters(databaseUrl);
    postgres = true;
  } else {
    throw Error(Fault::BadRequest, "the database URL must start with sqlite3: or postgresql://");
  }

  auto pool = std::make_unique<soci::connection_pool>(connections);
  for (size_t i = 0; i < connections; ++i) {
    soci::session& session = pool->at(i);
    session.open(backEnd, parameters);
    if (postgres) {
      session << "SET client_min_messages TO WARNING";  // no notice for each table that already exists
    } else {
      // WAL keeps every committed transaction through a crash of the process, and lets readers run
      // beside the one writer.
      UseWriteAheadLog(session);
      session << "PRAGMA synchronous=NORMAL";
    }
  }
  Migrate(pool->at(0), postgres);
  return pool;
}

Transaction::Transaction(soci::session& session, bool postgres) : session(session), postgres(postgres) {
  session << (postgres ? "BEGIN" : "BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
  if (done) return;
  try {
    session << "ROLLBACK";
  } catch (...) {
    // The connection is gone: the database has dropped the transaction itself.
  }
}

void Transaction::Commit() {
  session << "COMMIT";
  done = true;
}

std::string HashSecret(const std::string& purpose, const std::string& secret) {
  unsigned char key[crypto_generichash_KEYBYTES] = {};
  purpose.copy(reinterpret_cast<char*>(key), sizeof key);
  unsigned char hash[32];
  crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), key,
                     sizeof key);
  char hex[2 * sizeof hash + 1];
  sodium_bin2hex(hex, sizeof hex, hash, sizeof hash);
  return hex;
}

std::string RandomHex(size_t bytes) {
  std::string raw(bytes, '\0');
  randombytes_buf(raw.data(), raw.size());
  std::string hex(2 * bytes + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), reinterpret_cast<const unsigned char*>(raw.data()), raw.size());
  hex.pop_back();
  return hex;
}

int64_t RandomVersion() {
  uint64_t bits = 0;
  randombytes_buf(&bits, sizeof bits);
  return static_cast<int64_t>(bits >> 2) + 1;
}

bool IsName(const std::string& text, size_t maxLength) {
  if (text.empty() || text.size() > maxLength) return false;
  for (unsigned char c : text)
    if (c < 0x20 || c > 0x7e) return false;
  return true;
}

int CountCharacters(const std::string& text) {
  int count = 0;
  for (size_t i = 0; i < text.size();) {
    const unsigned char lead = text[i];
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 0;
    if (length == 0 || i + length > text.size()) return -1;
    uint32_t code = length == 1 ? lead : lead & (0x7f >> length);
    for (size_t k = 1; k < length; ++k) {
      const unsigned char next = text[i + k];
      if ((next & 0xc0) != 0x80) return -1;
      code = (code << 6) | (next & 0x3f);
    }
    const bool overlong =
        (length == 2 && code < 0x80) || (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    if (overlong || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return -1;
    if (code < 0x20 || (code >= 0x7f && code < 0xa0) || code == 0x2028 || code == 0x2029) return -1;
    i += length;
    ++count;
  }
  return count;
}

std::string ToBase64(const std::string& data) {
  std::string text(sodium_base64_encoded_len(data.size(), kBase64), '\0');
  sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(data.data()), data.size(),
                    kBase64);
  text.pop_back();  // the terminating zero
  return text;
}

std::optional<std::string> FromBase64(const std::string& text) {
  std::string data(text.size() / 4 * 3 + 3, '\0');
  size_t length = 0;
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(data.data()), data.size(), text.data(), text.size(), nullptr,
                        &length, nullptr, kBase64) != 0)
    return std::nullopt;
  data.resize(length);
  return data;
}

}  // namespace backend::sql
