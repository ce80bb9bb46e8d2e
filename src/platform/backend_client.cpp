/*
 * Turns each backend call into a named JSON request, hands it to the transport and turns the raw
 * status and body back into a typed result. The public methods build a body and a `Reader` and
 * pass both through `Start`, `Send` and `Finish`; `Finish` posts to the callback queue, so a
 * caller's callback runs from there and not inside the transport. Two sets of ids steer the way
 * back: `live` says whether an answer is still wanted, `owed` whether a quit waits for it. A
 * request refused with 401 is repeated at most once, after a fresh sign-in.
 */
#include "platform/backend_client.h"

#include <fmt/format.h>
#include <sodium.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <thread>

namespace platform {
namespace {

using nlohmann::json;

// Thrown inside an answer's reader when the answer has not the shape the request promises.
struct NotUnderstood {};

// A strict dump throws on text that is not valid UTF-8; `replace` writes U+FFFD for the bad bytes
// instead, so an odd name or description cannot stop a request from being built.
std::string Dump(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

// The reference points into `object`, so it is good only while that answer lives; the readers copy
// out what they keep. `find` is needed because `operator[]` on a const object has undefined
// behaviour for a key that is not there.
const json& Member(const json& object, const char* name) {
  if (!object.is_object()) throw NotUnderstood();
  auto found = object.find(name);
  if (found == object.end()) throw NotUnderstood();
  return *found;
}

std::string Text(const json& object, const char* name) {
  const json& value = Member(object, name);
  if (!value.is_string()) throw NotUnderstood();
  return value.get<std::string>();
}

// The parser stores non-negative integers as unsigned, so a large one must be checked before it is
// read as signed: 9223372036854775807 passes, 9223372036854775808 is refused. A number written as
// 3.0 is a floating one and is refused too.
int64_t Whole(const json& object, const char* name) {
  const json& value = Member(object, name);
  if (!value.is_number_integer() ||
      (value.is_number_unsigned() && value.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max())))
    throw NotUnderstood();
  return value.get<int64_t>();
}

bool Flag(const json& object, const char* name) {
  const json& value = Member(object, name);
  if (!value.is_boolean()) throw NotUnderstood();
  return value.get<bool>();
}

// One malformed entry fails the whole list; an empty array is a good answer with no entries. The
// order is the backend's.
std::vector<BackendLeaderboardEntry> Entries(const json& answer) {
  const json& list = Member(answer, "entries");
  if (!list.is_array()) throw NotUnderstood();
  std::vector<BackendLeaderboardEntry> entries;
  for (const json& item : list)
    entries.push_back(
        {Text(item, "playerId"), Text(item, "displayName"), Whole(item, "value"), Whole(item, "position")});
  return entries;
}

// All four members must be present, even when `exists` is false. It reads both the answer to
// cloud-open and the `stored` object inside the answer to cloud-write.
BackendCloudSave CloudSave(const json& object) {
  return {Flag(object, "exists"), Whole(object, "version"), Text(object, "description"),
          Whole(object, "playedSeconds")};
}

const char* ScopeName(BackendScope scope) { return scope == BackendScope::Today ? "today" : "allTime"; }

// Turns a raw answer into the request's result and hands it to `done`.
template <typename T, typename Read>
std::function<void(int, const std::string&)> Reader(std::function<void(const BackendResult<T>&)> done, Read read) {
  return [done = std::move(done), read](int status, const std::string& body) {
    BackendResult<T> result;
    // With exceptions off, broken text gives a discarded value instead of a throw. That fails a
    // 200 below, while a refusal whose body is not JSON still keeps its status.
    const json answer = json::parse(body, nullptr, false);
    if (status != 200) {
      // With status 0 the body is the transport's own reason and becomes the message. Otherwise a
      // 404 with {"error":"no such save"} gives {404, "no such save"}, and one without a string
      // there gives {404, "refused"}.
      std::string message = status == 0 ? body : "refused";
      if (status != 0 && answer.is_object())
        if (auto error = answer.find("error"); error != answer.end() && error->is_string()) message = *error;
      result.error = {status, message};
    } else {
      // Only `NotUnderstood` is turned into a result, so a reader has to check types through the
      // helpers above: an exception of the JSON library would pass through here to the queue.
      try {
        if (answer.is_discarded()) throw NotUnderstood();
        result.value = read(answer);
      } catch (const NotUnderstood&) {
        result.error = {0, "the answer was not understood"};
      }
    }
    if (done) done(result);
  };
}

// The content does not matter, but `Reader` has already required it to parse: a 200 with an empty
// body is still "not understood".
BackendNothing Nothing(const json&) { return {}; }

// Requests that only fetch something to show: a quit does not wait for them.
bool OnlyFetches(const std::string& request) {
  // "cloud-open" is left out on purpose: its answer can start the write of the save, so a quit has
  // to wait for it.
  return request == "top" || request == "around" || request == "user-data" || request == "cloud-read" ||
         request == "remote-values";
}

// How long the quit's wait sleeps between two pumps.
constexpr auto kOwedPumpPause = std::chrono::milliseconds(2);

}  // namespace

// One request from `Start` to its answer, shared by the callbacks that carry it. The body stays
// here after sending because a repeat after a new sign-in needs it again.
struct BackendClient::Pending {
  BackendRequestId id = 0;
  std::string request, body;
  bool signedInAgain = false;
  std::function<void(int, const std::string&)> handle;
};

BackendClient::BackendClient(std::unique_ptr<BackendTransport> transport, CallbackQueue& queue)
    : transport(std::move(transport)), queue(queue), alive(std::make_shared<bool>(true)) {}

// Callbacks hold their own copy of the `alive` pointer, so they can read the flag after the client
// is gone and return before they touch `this`.
BackendClient::~BackendClient() { *alive = false; }

BackendRequestId BackendClient::Start(const std::string& request, std::string body,
                                      std::function<void(int, const std::string&)> handle) {
  auto pending = std::make_shared<Pending>();
  pending->id = nextId++;
  pending->request = request;
  pending->body = std::move(body);
  pending->handle = std::move(handle);
  // The id is entered in both sets before sending, because `Finish` looks it up in `live` and the
  // posted answer removes it from both.
  live.insert(pending->id);
  if (!OnlyFetches(request)) owed.insert(pending->id);
  Send(pending);
  return pending->id;
}

void BackendClient::Send(const std::shared_ptr<Pending>& pending) {
  // The token is read at the moment of sending, not kept in `Pending`, so a repeated request
  // carries the new one. A login goes out with none.
  const std::string& carried = pending->request == "login" ? std::string() : token;
  transport->Send(pending->request, carried, pending->body,
                  [this, alive = alive, pending](int status, const std::string& body) {
                    if (*alive) Finish(pending, status, body);
                  });
}

// Takes a raw answer either to a new sign-in or to the callback queue. With an expired token the
// path is: 401, login, new token, `Send`, and `Finish` again with the second answer. A cancelled
// request is not repeated.
void BackendClient::Finish(const std::shared_ptr<Pending>& pending, int status, const std::string& body) {
  // An expired token: sign in again with the kept id and send the request once more.
  if (status == 401 && pending->request != "login" && !pending->signedInAgain && !customId.empty() &&
      live.count(pending->id)) {
    // Set before the login goes out, so that a second 401, or a failed login, falls through to the
    // queue instead of starting another round.
    pending->signedInAgain = true;
    const std::string login = Dump({{"customId", customId}, {"create", true}});
    // This login goes straight to the transport and has no id of its own. The request it serves
    // stays in `owed` meanwhile, so a quit waits for both.
    transport->Send(
        "login", "", login, [this, alive = alive, pending, status, body](int loginStatus, const std::string& answer) {
          if (!*alive) return;
          const json parsed = json::parse(answer, nullptr, false);
          if (loginStatus == 200 && parsed.is_object() && parsed.contains("token") && parsed["token"].is_string()) {
            token = parsed["token"].get<std::string>();
            Send(pending);
          } else {
            // The caller gets the first refusal, 401 and its body, not the login's error.
            Finish(pending, status, body);
          }
        });
    return;
  }
  // The checks run when the queue does, not now, so a `Cancel` or the client's end between the two
  // still stops the callback.
  queue.Post([this, alive = alive, pending, status, body] {
    if (!*alive) return;
    // Both ids go before the handler runs. If the handler starts another owed request, that one is
    // already in `owed` when the quit's loop looks again.
    owed.erase(pending->id);
    if (!live.erase(pending->id)) return;  // stopped meanwhile: the answer is dropped
    pending->handle(status, body);
  });
}

// Only forgets the request on this side; one already sent may still take effect on the backend. An
// unknown or finished id changes nothing.
void BackendClient::Cancel(BackendRequestId id) {
  live.erase(id);
  owed.erase(id);
}

void BackendClient::Update() { transport->Poll(); }

// Each round needs both steps: `Update` gets answers out of the transport, `Pump` runs the
// handlers that empty `owed`. A limit of zero skips the loop and just tells whether anything is
// owed.
bool BackendClient::FinishOwedRequests(std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!owed.empty() && std::chrono::steady_clock::now() < end) {
    Update();
    queue.Pump();
    if (!owed.empty()) std::this_thread::sleep_for(kOwedPumpPause);
  }
  return owed.empty();
}

std::string BackendClient::ErrorReport(const BackendError& error) {
  if (error.status == 0) return fmt::format("backend: no answer ({})", error.message);
  return fmt::format("backend: refused with {} ({})", error.status, error.message);
}

BackendRequestId BackendClient::LoginWithCustomId(const std::string& id, Callback<std::string> done) {
  return Start("login", Dump({{"customId", id}, {"create", true}}),
               Reader<std::string>(std::move(done), [this, id](const json& answer) {
                 // Both texts are read before a member changes, so a malformed answer leaves the
                 // earlier sign-in as it was. The members are set before `done` runs, so the
                 // callback already finds the client logged in.
                 std::string received = Text(answer, "token"), player = Text(answer, "playerId");
                 customId = id;
                 token = received;
                 playerId = player;
                 return player;
               }));
}

BackendRequestId BackendClient::LinkDevice(const BackendDevice& device, Callback<BackendNothing> done) {
  const json body = {
      {"model", device.model}, {"os", device.os}, {"deviceId", device.uniqueId}, {"force", device.forceLink}};
  return Start("link-device", Dump(body), Reader<BackendNothing>(std::move(done), Nothing));
}

BackendRequestId BackendClient::UpdateDisplayName(const std::string& name, Callback<std::string> done) {
  return Start("display-name", Dump({{"name", name}}),
               Reader<std::string>(std::move(done), [](const json& answer) { return Text(answer, "name"); }));
}

BackendRequestId BackendClient::UpdateStatistics(const std::vector<std::pair<std::string, int64_t>>& statistics,
                                                 Callback<BackendNothing> done) {
  // An explicit array, so that no statistics are sent as [] and not as null.
  json list = json::array();
  for (const auto& [name, value] : statistics) list.push_back({{"name", name}, {"value", value}});
  return Start("statistics", Dump({{"statistics", list}}), Reader<BackendNothing>(std::move(done), Nothing));
}

BackendRequestId BackendClient::SubmitScore(const std::string& board, int64_t score, Callback<BackendNothing> done) {
  return Start("score", Dump({{"board", board}, {"score", score}}), Reader<BackendNothing>(std::move(done), Nothing));
}

BackendRequestId BackendClient::GetTopEntries(const std::string& statistic, BackendScope scope, int start, int max,
                                              Callback<std::vector<BackendLeaderboardEntry>> done) {
  const json body = {{"statistic", statistic}, {"scope", ScopeName(scope)}, {"start", start}, {"max", max}};
  return Start("top", Dump(body), Reader<std::vector<BackendLeaderboardEntry>>(std::move(done), Entries));
}

BackendRequestId BackendClient::GetEntriesAroundPlayer(const std::string& statistic, BackendScope scope, int max,
                                                       Callback<std::vector<BackendLeaderboardEntry>> done) {
  const json body = {{"statistic", statistic}, {"scope", ScopeName(scope)}, {"max", max}};
  return Start("around", Dump(body), Reader<std::vector<BackendLeaderboardEntry>>(std::move(done), Entries));
}

BackendRequestId BackendClient::GetUserData(const std::vector<std::string>& keys,
                                            Callback<std::map<std::string, BackendUserDataValue>> done) {
  return Start("user-data", Dump({{"keys", keys}}),
               Reader<std::map<std::string, BackendUserDataValue>>(std::move(done), [](const json& answer) {
                 const json& data = Member(answer, "data");
                 if (!data.is_object()) throw NotUnderstood();
                 std::map<std::string, BackendUserDataValue> values;
                 // A malformed value fails the whole answer. A key the backend does not return is
                 // simply missing from the map.
                 for (auto item = data.begin(); item != data.end(); ++item)
                   values[item.key()] = {Text(*item, "value"), Whole(*item, "version")};
                 return values;
               }));
}

BackendRequestId BackendClient::UpdateUserData(const std::vector<BackendUserDataChange>& changes,
                                               Callback<BackendNothing> done) {
  json list = json::array();
  for (const auto& change : changes) {
    // A null value asks for the key's deletion. An empty string is a value and is sent as "", so
    // the two stay apart.
    json item = {{"key", change.key}, {"value", nullptr}};
    if (change.value) item["value"] = *change.value;
    // Left out when not set, which makes the change unconditional.
    if (change.ifVersion) item["ifVersion"] = *change.ifVersion;
    list.push_back(item);
  }
  return Start("update-user-data", Dump({{"changes", list}}), Reader<BackendNothing>(std::move(done), Nothing));
}

BackendRequestId BackendClient::OpenCloudSave(const std::string& name, Callback<BackendCloudSave> done) {
  return Start("cloud-open", Dump({{"name", name}}), Reader<BackendCloudSave>(std::move(done), CloudSave));
}

BackendRequestId BackendClient::ReadCloudSave(const std::string& name, Callback<std::string> done) {
  return Start("cloud-read", Dump({{"name", name}}), Reader<std::string>(std::move(done), [](const json& answer) {
                 const std::string text = Text(answer, "data");
                 // Four characters of base64 hold at most three bytes, so the buffer is large
                 // enough for the text: 8 characters give a buffer of 9 for at most 6 bytes.
                 // `length` then tells the real size.
                 std::string data(text.size() / 4 * 3 + 3, '\0');
                 size_t length = 0;
                 if (sodium_base642bin(reinterpret_cast<unsigned char*>(data.data()), data.size(), text.data(),
                                       text.size(), nullptr, &length, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0)
                   throw NotUnderstood();
                 data.resize(length);
                 return data;
               }));
}

BackendRequestId BackendClient::WriteCloudSave(const std::string& name, const std::string& data,
                                               const std::string& description, int64_t playedSeconds,
                                               std::optional<int64_t> baseVersion, bool force,
                                               Callback<BackendCloudWrite> done) {
  // The length counts a terminating zero: 3 bytes of data make 4 characters and a size of 5, cut
  // back to 4 below so that the zero does not travel in the JSON.
  std::string text(sodium_base64_encoded_len(data.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(data.data()), data.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  text.pop_back();  // the terminating zero
  json body = {
      {"name", name}, {"data", text}, {"description", description}, {"playedSeconds", playedSeconds}, {"force", force}};
  if (baseVersion) body["baseVersion"] = *baseVersion;
  return Start("cloud-write", Dump(body), Reader<BackendCloudWrite>(std::move(done), [](const json& answer) {
                 // A copy the backend did not take is still a successful result, with `written`
                 // false and `stored` describing what it kept.
                 return BackendCloudWrite{Flag(answer, "written"), CloudSave(Member(answer, "stored"))};
               }));
}

BackendRequestId BackendClient::GetRemoteValues(Callback<std::map<std::string, std::string>> done) {
  return Start("remote-values", "{}",
               Reader<std::map<std::string, std::string>>(std::move(done), [](const json& answer) {
                 const json& values = Member(answer, "values");
                 if (!values.is_object()) throw NotUnderstood();
                 std::map<std::string, std::string> result;
                 for (auto item = values.begin(); item != values.end(); ++item) {
                   // Values must be strings: a single number or boolean among them fails the whole
                   // answer.
                   if (!item->is_string()) throw NotUnderstood();
                   result[item.key()] = item->get<std::string>();
                 }
                 return result;
               }));
}

}  // namespace platform
