/*
 * Turns a request name, a token and JSON text into a call on `Backend`, and the result back into a
 * status and a JSON body. `Handle` checks size and syntax, then `Run` picks the branch by name.
 * The small readers check one field each and throw `Error` when it does not fit, so a branch
 * reaches the backend only with values of the right type. "login" is answered before the token
 * check; the other names need a token that `Authenticate` accepts. Exceptions thrown in `Run` end
 * in `Handle`, which makes them error replies.
 */
#include "backend/api.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "backend/sql.h"

namespace backend {
namespace {

using nlohmann::json;

[[noreturn]] void Malformed(const std::string& what) { throw Error(Fault::BadRequest, what); }

const json& Field(const json& body, const char* name) {
  // Static, because a reference to it is returned. Callers see a missing field and an explicit
  // null as the same thing.
  static const json kNull;
  auto found = body.find(name);
  return found == body.end() ? kNull : *found;
}

std::string String(const json& body, const char* name) {
  const json& value = Field(body, name);
  if (!value.is_string()) Malformed(std::string("\"") + name + "\" must be a string");
  return value.get<std::string>();
}

// Strict: a missing field is null and so refused, as are 5.0 (a float) and 9223372036854775808,
// one past the signed maximum.
int64_t Integer(const json& body, const char* name) {
  const json& value = Field(body, name);
  // Unsigned numbers beyond the signed range would wrap around into small ones.
  if (!value.is_number_integer() ||
      (value.is_number_unsigned() && value.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max())))
    Malformed(std::string("\"") + name + "\" must be a whole number");
  return value.get<int64_t>();
}

// The fallback covers only a missing or null field. A value of the wrong type still reaches the
// strict reader and throws.
int64_t Integer(const json& body, const char* name, int64_t fallback) {
  return Field(body, name).is_null() ? fallback : Integer(body, name);
}

bool Boolean(const json& body, const char* name, bool fallback) {
  const json& value = Field(body, name);
  if (value.is_null()) return fallback;
  if (!value.is_boolean()) Malformed(std::string("\"") + name + "\" must be true or false");
  return value.get<bool>();
}

// The result points into `body`, which must outlive it. The length is checked before a caller
// reads any element.
const json& Array(const json& body, const char* name, size_t max) {
  const json& value = Field(body, name);
  if (!value.is_array()) Malformed(std::string("\"") + name + "\" must be a list");
  if (value.size() > max) throw Error(Fault::TooLarge, std::string("\"") + name + "\" is too long");
  return value;
}

int SmallInteger(const json& body, const char* name, int fallback) {
  // Kept in 64 bits until the range is checked: 4294967297 narrowed first would pass as 1.
  const int64_t value = Integer(body, name, fallback);
  if (value < 0 || value > kMaxLeaderboardStart) Malformed(std::string("\"") + name + "\" is out of range");
  return int(value);
}

Scope ReadScope(const json& body) {
  const json& value = Field(body, "scope");
  // Comparing a JSON number or list with text is simply false, so a wrong type falls through to
  // the refusal below.
  if (value.is_null() || value == "allTime") return Scope::AllTime;
  if (value == "today") return Scope::Today;
  Malformed("\"scope\" is \"allTime\" or \"today\"");
}

std::string Decode64(const std::string& text) {
  auto data = sql::FromBase64(text);
  if (!data) Malformed("\"data\" must be base64");
  return *data;
}

json Entries(const std::vector<LeaderboardEntry>& entries) {
  // Starts as an array so that an empty board gives [] and not null.
  json list = json::array();
  for (const auto& entry : entries)
    list.push_back({{"playerId", entry.playerId},
                    {"displayName", entry.displayName},
                    {"value", entry.value},
                    {"position", entry.position}});
  return list;
}

json Info(const CloudSaveInfo& info) {
  return {{"exists", info.exists},
          {"version", info.version},
          {"description", info.description},
          {"playedSeconds", info.playedSeconds}};
}

json Run(Backend& backend, const std::string& request, const std::string& token, const json& body) {
  if (request == "login") {
    const Login login = backend.LoginWithCustomId(String(body, "customId"), Boolean(body, "create", true));
    return {{"playerId", login.playerId},
            {"token", login.token},
            {"expiresAt", login.expiresAt},
            {"created", login.created}};
  }
  // Checked before the token, so an unknown name is a 404 even for a caller who is not signed in.
  // A name added here needs its own branch below: without one it would fall through to the last
  // lines and answer with the remote values.
  static const std::set<std::string> kKnown = {"link-device", "display-name", "statistics",  "score",
                                               "top",         "around",       "user-data",   "update-user-data",
                                               "cloud-open",  "cloud-read",   "cloud-write", "remote-values"};
  if (!kKnown.count(request)) throw Error(Fault::NotFound, "no such request");
  // The account comes from the token and not from the body, so the branches below that take a
  // player act on the caller's own account.
  const std::string player = backend.Authenticate(token);

  if (request == "link-device") {
    backend.LinkDevice(player, String(body, "model"), String(body, "os"), String(body, "deviceId"),
                       Boolean(body, "force", false));
    return json::object();
  }
  // The outer braces matter: a list of name and value pairs becomes an object, while {"name", x}
  // alone would become a two-element array.
  if (request == "display-name") return {{"name", backend.UpdateDisplayName(player, String(body, "name"))}};
  if (request == "statistics") {
    // The whole list is read before the backend is called, so one malformed item refuses the
    // request with nothing stored.
    std::vector<Statistic> statistics;
    for (const json& item : Array(body, "statistics", kMaxStatisticsPerUpdate)) {
      if (!item.is_object()) Malformed("a statistic is an object");
      statistics.push_back({String(item, "name"), Integer(item, "value")});
    }
    backend.UpdateStatistics(player, statistics);
    return json::object();
  }
  if (request == "score") {
    backend.SubmitScore(player, String(body, "board"), Integer(body, "score"));
    return json::object();
  }
  if (request == "top")
    return {{"entries", Entries(backend.Top(String(body, "statistic"), ReadScope(body), SmallInteger(body, "start", 0),
                                            SmallInteger(body, "max", 1)))}};
  if (request == "around")
    return {{"entries", Entries(backend.AroundPlayer(player, String(body, "statistic"), ReadScope(body),
                                                     SmallInteger(body, "max", 25)))}};
  if (request == "user-data") {
    std::vector<std::string> keys;
    for (const json& key : Array(body, "keys", kMaxUserDataKeys)) {
      if (!key.is_string()) Malformed("a key is a string");
      keys.push_back(key.get<std::string>());
    }
    // An object from the start, so that no keys found gives {} and not null. Keys that the backend
    // does not return are absent from the answer.
    json data = json::object();
    for (const auto& [key, value] : backend.GetUserData(player, keys))
      data[key] = {{"value", value.value}, {"version", value.version}};
    return {{"data", data}};
  }
  if (request == "update-user-data") {
    std::vector<UserDataChange> changes;
    for (const json& item : Array(body, "changes", kMaxUserDataKeys)) {
      if (!item.is_object()) Malformed("a change is an object");
      // Both optionals start empty and stay so when the field is missing or null. {"key":"a"}
      // therefore deletes "a", while {"key":"a","value":""} stores an empty text.
      UserDataChange change{String(item, "key"), std::nullopt, std::nullopt};
      if (!Field(item, "value").is_null()) change.value = String(item, "value");
      if (!Field(item, "ifVersion").is_null()) change.ifVersion = Integer(item, "ifVersion");
      changes.push_back(std::move(change));
    }
    backend.UpdateUserData(player, changes);
    return json::object();
  }
  if (request == "cloud-open") return Info(backend.OpenCloudSave(player, String(body, "name")));
  if (request == "cloud-read") {
    auto data = backend.ReadCloudSave(player, String(body, "name"));
    // Reading a save that does not exist is a 404, whereas "cloud-open" reports the same case as a
    // normal answer with "exists" false.
    if (!data) throw Error(Fault::NotFound, "no such saved game");
    return {{"data", sql::ToBase64(*data)}};
  }
  if (request == "cloud-write") {
    // The time played has no fallback, since the backend weighs it in a conflict. `baseVersion`
    // stays empty unless the client sends one.
    CloudSaveWrite write{String(body, "name"),
                         Decode64(String(body, "data")),
                         String(body, "description"),
                         Integer(body, "playedSeconds"),
                         std::nullopt,
                         Boolean(body, "force", false)};
    if (!Field(body, "baseVersion").is_null()) write.baseVersion = Integer(body, "baseVersion");
    const CloudSaveWriteResult result = backend.WriteCloudSave(player, write);
    // A write that lost a conflict still answers 200, with "written" false. "stored" then
    // describes the server's copy, so the client can choose and send again with "force".
    return {{"written", result.written}, {"stored", Info(result.stored)}};
  }
  // Only "remote-values" gets this far: the other known names have returned above.
  json values = json::object();
  for (const auto& [key, value] : backend.RemoteValues()) values[key] = value;
  return {{"values", values}};
}

std::string ErrorBody(const std::string& message) { return json{{"error", message}}.dump(); }

}  // namespace

Reply Api::Handle(const std::string& request, const std::string& token, const std::string& body) {
  // Checked before parsing, to bound the work. The limit comes to 1398100 + 65536 = 1463636 bytes,
  // and a body of exactly that size passes.
  if (body.size() > kMaxRequestBytes) return {413, ErrorBody("the request is too large")};
  // With exceptions turned off, a syntax error gives a discarded value, which the next line tests.
  const json parsed = json::parse(body, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) return {400, ErrorBody("the body must be a JSON object")};
  try {
    // Bytes that are not valid UTF-8 are replaced in the output; the default handler would throw
    // on them. Serializing inside the try also turns its other failures into a reply.
    return {200, Run(backend, request, token, parsed).dump(-1, ' ', false, json::error_handler_t::replace)};
  } catch (const Error& error) {
    return {int(error.fault), ErrorBody(error.what())};
  } catch (const std::exception&) {
    // The database's own words may name tables or values: they stay in the server.
    return {503, ErrorBody("the backend is unavailable")};
  }
}

}  // namespace backend
