// Cloud saves: one saved game per account and name. A write made from an older copy than the one stored
// wins only with the longer played time, or when the client has resolved the conflict for it.
#include "backend/backend.h"
#include "backend/sql.h"

namespace backend {
namespace {

// Only bytes 0x20 to 0x7e pass, so spaces are fine but an accented letter is refused.
void CheckSaveName(const std::string& name) {
  if (!sql::IsName(name)) throw Error(Fault::BadRequest, "a saved game's name has 1 to 64 printable characters");
}

}  // namespace

CloudSaveInfo Backend::OpenCloudSave(const std::string& player, const std::string& name) {
  CheckSaveName(name);
  return sql::Retrying([&] {
    sql::Lease session(*pool);
    // Made inside the block, so that a repeated run starts from empty values. A name without a row
    // is no error: `exists` just stays false.
    CloudSaveInfo info;
    session << "SELECT version, description, played_seconds FROM cloud_saves WHERE account = :a AND name = :n",
        soci::into(info.version), soci::into(info.description), soci::into(info.playedSeconds), soci::use(player),
        soci::use(name);
    info.exists = session.got_data();
    return info;
  });
}

std::optional<std::string> Backend::ReadCloudSave(const std::string& player, const std::string& name) {
  CheckSaveName(name);
  std::string text;
  const bool found = sql::Retrying([&] {
    sql::Lease session(*pool);
    session << "SELECT data FROM cloud_saves WHERE account = :a AND name = :n", soci::into(text), soci::use(player),
        soci::use(name);
    return session.got_data();
  });
  if (!found) return std::nullopt;
  // Decoded after the block, when the lease on the connection has already gone out of scope.
  auto data = sql::FromBase64(text);
  // Not reported as an empty result, which a caller would take to mean that no save exists.
  if (!data) throw Error(Fault::Unavailable, "the stored copy is damaged");
  return data;
}

CloudSaveWriteResult Backend::WriteCloudSave(const std::string& player, const CloudSaveWrite& write) {
  CheckSaveName(write.name);
  if (write.data.size() > kMaxCloudSaveBytes) throw Error(Fault::TooLarge, "the saved game is too large");
  // The limit is in bytes. The count is negative for broken UTF-8 and for control characters, line
  // breaks included; an empty description counts 0 and passes.
  if (write.description.size() > kMaxCloudDescriptionBytes || sql::CountCharacters(write.description) < 0)
    throw Error(Fault::BadRequest, "bad description");
  if (write.playedSeconds < 0) throw Error(Fault::BadRequest, "the played time is negative");
  // Encoded before a connection is leased, and once for however many runs the block takes.
  const std::string data = sql::ToBase64(write.data);
  return sql::Retrying([&] {
    sql::Lease session(*pool);
    sql::Transaction transaction(session, postgres);
    CloudSaveWriteResult result;
    CloudSaveInfo& stored = result.stored;
    // The row read here decides whether to write, so the read and the write share one transaction.
    // Apart, another device's save could land between them and be overwritten unnoticed.
    session << std::string(
                   "SELECT version, description, played_seconds FROM cloud_saves"
                   " WHERE account = :a AND name = :n") +
                   transaction.ForUpdate(),
        soci::into(stored.version), soci::into(stored.description), soci::into(stored.playedSeconds), soci::use(player),
        soci::use(write.name);
    stored.exists = session.got_data();
    const bool fromStoredCopy = write.baseVersion && *write.baseVersion == stored.version;
    // With version 7 and 100 seconds stored, a write based on 7 wins even with 50 seconds. One
    // based on 5 needs at least 101, since equal times keep the stored copy.
    result.written = !stored.exists || write.force || fromStoredCopy || write.playedSeconds > stored.playedSeconds;
    // Leaves without a commit, so the transaction's destructor rolls back. `stored` still
    // describes the server's copy.
    if (!result.written) return result;
    // `stored` refers into `result`, so this fills both the answer and the values bound below. The
    // fresh version means that copies based on the former one no longer match.
    stored = {true, sql::RandomVersion(), write.description, write.playedSeconds};
    session << "INSERT INTO cloud_saves (account, name, data, description, played_seconds, version)"
               " VALUES (:a, :n, :d, :t, :p, :v) ON CONFLICT (account, name) DO UPDATE SET data = excluded.data,"
               " description = excluded.description, played_seconds = excluded.played_seconds,"
               " version = excluded.version",
        soci::use(player), soci::use(write.name), soci::use(data), soci::use(stored.description),
        soci::use(stored.playedSeconds), soci::use(stored.version);
    transaction.Commit();
    return result;
  });
}

}  // namespace backend
