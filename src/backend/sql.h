// What the backend's request files share: opening the database and its schema, write transactions that are
// retried when two servers collide, hashing of secrets, random ids and the checks on names. Internal to
// src/backend.
#pragma once

// Debian's SOCI is configured with Boost, which only adds conversions for Boost types that the backend
// does not use; turning them off spares the build a dependency on Boost's headers.
#include <soci/soci-config.h>
#undef SOCI_HAVE_BOOST
#undef SOCI_HAVE_BOOST_DATE_TIME
#include <soci/soci.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "backend/backend.h"

namespace backend::sql {

// Makes SOCI's two back ends known by name (Open does it too).
void RegisterBackEnds();

// Opens `connections` sessions on the database named by the URL and brings its schema up to date.
std::unique_ptr<soci::connection_pool> Open(const std::string& databaseUrl, size_t connections, bool& postgres);

// A connection from the pool, opened again first when the database dropped it (a restarted server), so
// that one lost connection fails one request, not every later one.
struct Lease : soci::session {
  explicit Lease(soci::connection_pool& pool) : soci::session(pool) {
    if (!is_connected()) reconnect();
  }
};

// A write transaction. On SQLite it takes the write lock at once, so that a read followed by a write never
// fails halfway; on PostgreSQL rows are locked with `ForUpdate()`. Rolled back unless committed.
class Transaction {
 public:
  Transaction(soci::session& session, bool postgres);
  ~Transaction();
  void Commit();
  // Appended to a SELECT that reads a row this transaction will change.
  const char* ForUpdate() const { return postgres ? " FOR UPDATE" : ""; }

 private:
  soci::session& session;
  bool postgres;
  bool done = false;
};

// Runs `work` (one transaction) again when the database reports a collision with another writer (a
// deadlock, a unique key taken in between, a busy SQLite file). Other failures become Unavailable, with
// the database's own text kept out of answers.
template <typename Work>
auto Retrying(Work&& work) -> decltype(work()) {
  constexpr int kAttempts = 4;
  for (int attempt = 1;; ++attempt) {
    try {
      return work();
    } catch (const Error&) {
      throw;
    } catch (const std::exception&) {
      if (attempt == kAttempts) throw Error(Fault::Unavailable, "database unavailable");
    }
  }
}

// A keyed hash, in hex, of a secret (custom id, token, device id): the database never holds the secret
// itself. `purpose` keeps the hashes of different kinds of secrets apart.
std::string HashSecret(const std::string& purpose, const std::string& secret);
// `bytes` random bytes in lower-case hex.
std::string RandomHex(size_t bytes);
// A random positive 62-bit number, used as the version of a stored value.
int64_t RandomVersion();

// Base64 of bytes, and back; none when the text is not base64.
std::string ToBase64(const std::string& data);
std::optional<std::string> FromBase64(const std::string& text);

// 1 to `maxLength` printable ASCII characters.
bool IsName(const std::string& text, size_t maxLength = kMaxNameLength);
// Valid UTF-8 holding no control characters; the number of code points, or -1.
int CountCharacters(const std::string& text);

}  // namespace backend::sql
