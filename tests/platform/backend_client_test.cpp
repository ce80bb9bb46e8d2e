/*
 * Exercises BackendClient over its two transports, an embedded database file and HTTP, first with
 * the real backend behind both and then with scripted servers that are slow, refuse a token or
 * answer nonsense. Requests return at once and their callbacks run later: Frames stands for the
 * game's loop, pumping the client and then the queue until an answer has come, and keeps the
 * longest frame to compare with kFrameBudget. The servers listen on loopback ports chosen by the
 * system, and the databases are temporary files named after the process and the test.
 */
#include "platform/backend_client.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include <nlohmann/json.hpp>

#include "backend/http_service.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A pump that waited for the network would take at least the shortest time limit below (400 ms); this bound
// catches that and leaves room for a machine that is busy with other work. The frame's own cost is measured
// by the bench, not here.
constexpr auto kFrameBudget = std::chrono::milliseconds(200);

// The process id and the test's name keep runs at the same time apart. Call it only from inside a
// running test, since outside one there is no current test info to take the name from.
fs::path TemporaryFile(const std::string& name) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const fs::path file =
      fs::temp_directory_path() / ("pawtallow-client-" + std::to_string(::getpid()) + "-" + info->name() + "-" + name);
  // SQLite's side files go too: a write-ahead log left by an earlier run must not meet a new
  // database. Removing a file that does not exist is no error.
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix);
  return file;
}

// Runs frames (the client's pump, then the callback queue) until `done` holds or `limit` passes; records
// the longest frame.
struct Frames {
  BackendClient& client;
  CallbackQueue& queue;
  Clock::duration longest{};

  // Gives back whether `done` holds at the end, asked once more after the loop so that an answer
  // brought by the very last frame counts. When it holds from the start, no frame runs.
  bool Until(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto end = Clock::now() + limit;
    while (!done() && Clock::now() < end) Frame();
    return done();
  }
  void For(std::chrono::milliseconds time) {
    // A condition that never holds keeps the frames running for the whole time.
    Until([] { return false; }, time);
  }
  void Frame() {
    const auto start = Clock::now();
    // The client goes first, so an answer it hands to the queue now can reach its callback in this
    // same frame.
    client.Update();
    queue.Pump();
    // Measured before the pause below, which is there to let the network threads work and is no
    // part of a frame's cost.
    longest = std::max(longest, Clock::now() - start);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
};

// The backend running behind pawtallow-server's HTTP service, on a loopback port of its own.
struct Server {
  explicit Server(const fs::path& file) : service("sqlite3:" + file.string(), 2), api(service), http(api) {
    // Port 0 lets the system pick a free port, and Bind returns the one it picked.
    port = http.Bind("127.0.0.1", 0);
    http.Start();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }
  // The order of these members matters: each is built from the one before, and they are destroyed
  // in reverse, so the HTTP service goes before the backend it serves from.
  backend::Backend service;
  backend::Api api;
  backend::HttpService http;
  int port = 0;
};

// The same requests, in order, with what each answered written as text that holds no random ids.
std::vector<std::string> PlayTheScript(BackendClient& client, CallbackQueue& queue) {
  Frames frames{client, queue};
  std::vector<std::string> seen;
  bool waiting = false;
  auto wait = [&] {
    // One flag is enough because the script has a single request under way at a time. An answer
    // that does not come within ten seconds is reported with the number of answers seen so far.
    EXPECT_TRUE(frames.Until([&] { return !waiting; })) << "no answer after " << seen.size() << " requests";
  };
  auto note = [&](std::string text) {
    seen.push_back(std::move(text));
    waiting = false;
  };
  // A failed request is written as its status number, such as 403, so both transports have to
  // agree on the kind of failure too.
  auto status = [](const auto& result) { return result ? std::string("ok") : std::to_string(result.error.status); };
  // Writes each entry as name/value@position. Player ids are random and would differ between two
  // runs, so a star marks the player's own entry instead: 30 points in first place read "BARK INN
  // 🐶/30@0*".
  auto entries = [&](const BackendResult<std::vector<BackendLeaderboardEntry>>& result) {
    std::string text = status(result);
    if (result)
      for (const auto& e : *result)
        text += " " + e.displayName + "/" + std::to_string(e.value) + "@" + std::to_string(e.position) +
                (e.playerId == client.PlayerId() ? "*" : "");
    return text;
  };

  // Set before the request and not after it: a callback that ran within the call would otherwise
  // have its answer forgotten, and the wait would run into its limit.
  waiting = true;
  client.LoginWithCustomId("a-secret-custom-id-0123456789", [&](const auto& r) {
    note("login " + status(r) + (r && *r == client.PlayerId() ? " me" : ""));
  });
  wait();
  waiting = true;
  // The dog takes several bytes in UTF-8, so the name also shows that such text survives both ways
  // through each transport.
  client.UpdateDisplayName("BARK INN 🐶",
                           [&](const auto& r) { note("name " + status(r) + " " + r.value.value_or("")); });
  wait();
  waiting = true;
  client.UpdateStatistics({{"DogShowHighScorerunning", 30}, {"DogShowTodayScorerunning", 12}},
                          [&](const auto& r) { note("statistics " + status(r)); });
  wait();
  waiting = true;
  client.GetTopEntries("DogShowHighScorerunning", BackendScope::AllTime, 0, 1,
                       [&](const auto& r) { note("top " + entries(r)); });
  wait();
  waiting = true;
  client.GetEntriesAroundPlayer("DogShowTodayScorerunning", BackendScope::AllTime, 25,
                                [&](const auto& r) { note("around " + entries(r)); });
  wait();
  waiting = true;
  client.SubmitScore("Dog Trivia Quiz", 7, [&](const auto& r) { note("score " + status(r)); });
  wait();
  waiting = true;
  client.GetTopEntries("Dog Trivia Quiz", BackendScope::Today, 0, 5,
                       [&](const auto& r) { note("quiz " + entries(r)); });
  wait();
  waiting = true;
  // Players may not write this key themselves; the refusal is expected as 403.
  client.UpdateUserData({{"GrantedByDeveloper", "{\"Gem\":\"50\"}", std::nullopt}},
                        [&](const auto& r) { note("grant " + status(r)); });
  wait();
  waiting = true;
  client.UpdateUserData({{"Note", "kept", std::nullopt}}, [&](const auto& r) { note("write " + status(r)); });
  wait();
  waiting = true;
  // Asks for both keys and expects one back: the size of 1 shows that the refused write left
  // nothing behind.
  client.GetUserData({"Note", "GrantedByDeveloper"}, [&](const auto& r) {
    note("read " + status(r) + (r && r->count("Note") ? " " + r->at("Note").value : "") +
         (r ? " " + std::to_string(r->size()) : ""));
  });
  wait();
  waiting = true;
  // Nothing has been saved yet, so the answer is ok but without " exists".
  client.OpenCloudSave("CloudSave",
                       [&](const auto& r) { note("open " + status(r) + (r && r->exists ? " exists" : "")); });
  wait();
  // The length is given because the text holds a zero byte, at which a plain literal would end
  // after "save". The byte 0xff is never valid in UTF-8, so the save has to travel as raw bytes
  // and not as text. The space after it also ends the escape, which would otherwise take in the b.
  const std::string bytes("save\0\xff bytes", 12);
  waiting = true;
  client.WriteCloudSave("CloudSave", bytes, "Renovation3", 3600, std::nullopt, false,
                        [&](const auto& r) { note("save " + status(r) + (r && r->written ? " written" : "")); });
  wait();
  waiting = true;
  // A save with 60 seconds played does not replace one with 3600. This is no error: the request
  // succeeds with `written` false and returns what is stored.
  client.WriteCloudSave("CloudSave", "older", "Renovation1", 60, std::nullopt, false, [&](const auto& r) {
    note("older " + status(r) + (r && !r->written ? " kept " + std::to_string(r->stored.playedSeconds) : ""));
  });
  wait();
  waiting = true;
  // Comes after the refused write, so equal bytes also prove that the older save changed nothing.
  client.ReadCloudSave("CloudSave",
                       [&](const auto& r) { note("load " + status(r) + (r && *r == bytes ? " same" : "")); });
  wait();
  waiting = true;
  client.ReadCloudSave("Elsewhere", [&](const auto& r) { note("missing " + status(r)); });
  wait();
  waiting = true;
  client.GetRemoteValues([&](const auto& r) { note("remote " + status(r) + (r ? " " + r->at("earningSpeed") : "")); });
  wait();
  waiting = true;
  client.LinkDevice({"Desktop", "Linux", "device-0123", true}, [&](const auto& r) { note("link " + status(r)); });
  wait();
  waiting = true;
  // The value is made as a 64-bit number because shifting a plain int by 40 is undefined. Two to
  // the 40th is beyond what a statistic takes, and the answer is 400.
  client.UpdateStatistics({{"Score", int64_t{1} << 40}}, [&](const auto& r) { note("huge " + status(r)); });
  wait();
  EXPECT_LT(frames.longest, kFrameBudget);
  return seen;
}

TEST(BackendClient, EmbeddedAndHttpFormsAnswerAlike) {
  const fs::path embeddedFile = TemporaryFile("embedded"), serverFile = TemporaryFile("server");
  {
    // In a block of its own, so this connection to the file is closed before the client's
    // transport opens it.
    backend::Backend setup("sqlite3:" + embeddedFile.string());
    setup.SetRemoteValue("earningSpeed", "1.2");
  }
  Server server(serverFile);
  server.service.SetRemoteValue("earningSpeed", "1.2");

  CallbackQueue embeddedQueue, httpQueue;
  BackendClient embedded(MakeEmbeddedBackendTransport(embeddedFile.string()), embeddedQueue);
  BackendClient http(MakeHttpBackendTransport(server.Url()), httpQueue);
  const auto expected = PlayTheScript(embedded, embeddedQueue);
  // The two transports are compared with each other before the wanted list, so a failure tells a
  // difference between them from a change in the backend itself.
  EXPECT_EQ(PlayTheScript(http, httpQueue), expected);
  const std::vector<std::string> wanted = {"login ok me",
                                           "name ok BARK INN 🐶",
                                           "statistics ok",
                                           "top ok BARK INN 🐶/30@0*",
                                           "around ok BARK INN 🐶/12@0*",
                                           "score ok",
                                           "quiz ok BARK INN 🐶/7@0*",
                                           "grant 403",
                                           "write ok",
                                           "read ok kept 1",
                                           "open ok",
                                           "save ok written",
                                           "older ok kept 3600",
                                           "load ok same",
                                           "missing 404",
                                           "remote ok 1.2",
                                           "link ok",
                                           "huge 400"};
  EXPECT_EQ(expected, wanted);
  for (const auto& file : {embeddedFile, serverFile})
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix);
}

// A file that cannot be opened for now (its folder is missing, another program holds it) fails the requests
// made meanwhile, and the first request once it can be opened goes through: the game need not restart.
TEST(BackendClient, TheEmbeddedBackendOpensItsFileOnceItCan) {
  const fs::path folder = TemporaryFile("later");
  // The folder has to be missing for the first sign-in, whatever an earlier run left.
  fs::remove_all(folder);
  CallbackQueue queue;
  BackendClient client(MakeEmbeddedBackendTransport((folder / "backend.sqlite").string()), queue);
  Frames frames{client, queue};
  std::optional<bool> signedIn;
  auto signIn = [&] {
    // Clears the previous outcome, or the second wait would end at once on the first sign-in's
    // answer.
    signedIn.reset();
    client.LoginWithCustomId("a-secret-custom-id-0123456789", [&](const auto& r) { signedIn = bool(r); });
    return frames.Until([&] { return signedIn.has_value(); });
  };
  ASSERT_TRUE(signIn());
  EXPECT_FALSE(*signedIn);
  fs::create_directory(folder);
  // The same client is used again: the file is tried anew for this request, with no new transport
  // made.
  ASSERT_TRUE(signIn());
  EXPECT_TRUE(*signedIn);
  fs::remove_all(folder);
}

// A scripted server for the faults a real one may show.
struct FakeServer {
  FakeServer() {
    // Bound here and not in the thread, so the port is known as soon as the constructor returns.
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
  }
  // Waits until the server runs, because a stop before that would have no effect and the join
  // would then wait forever on a server that keeps listening.
  ~FakeServer() {
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    server.stop();
    thread.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }
  httplib::Server server;
  int port = 0;
  std::thread thread;
};

TEST(BackendClient, SurvivesAServerThatIsDownSlowOrTalksNonsense) {
  FakeServer fake;
  // Well-formed JSON with the wrong types: a number for the player's id and a list for the token.
  fake.server.Post("/v1/login", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(R"({"playerId": 5, "token": ["no"]})", "application/json");
  });
  fake.server.Post("/v1/top", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("<html>surprise</html>", "text/html");
  });
  fake.server.Post("/v1/remote-values", [](const httplib::Request&, httplib::Response& response) {
    // Two MiB of text, twice what maxAnswerBytes below allows, so the answer is given up for its
    // size though it is valid JSON.
    response.set_content("{\"values\":{\"k\":\"" + std::string(2 << 20, 'x') + "\"}}", "application/json");
  });

  int closedPort = 0;
  {
    // Bound only to learn a port number and never set to serve, so a request sent there gets no
    // answer.
    httplib::Server closed;
    closedPort = closed.bind_to_any_port("127.0.0.1");
  }
  HttpBackendLimits limits;
  limits.totalMillis = 400;
  limits.maxAnswerBytes = 1 << 20;

  struct Case {
    std::string name, url;
  };
  for (const Case& c : {Case{"down", "http://127.0.0.1:" + std::to_string(closedPort)}, Case{"nonsense", fake.Url()}}) {
    CallbackQueue queue;
    BackendClient client(MakeHttpBackendTransport(c.url, limits), queue);
    Frames frames{client, queue};
    std::vector<BackendError> errors;
    // Generic because the three requests below have different result types; what they share is the
    // error.
    auto failed = [&](const auto& result) {
      EXPECT_FALSE(result) << c.name;
      errors.push_back(result.error);
    };
    client.LoginWithCustomId("a-secret-custom-id-0123456789", failed);
    client.GetTopEntries("Score", BackendScope::AllTime, 0, 1, failed);
    client.GetRemoteValues(failed);
    ASSERT_TRUE(frames.Until([&] { return errors.size() == 3; })) << c.name;
    EXPECT_FALSE(client.IsLoggedIn()) << c.name;
    for (const auto& error : errors) {
      // Status 0 stands for the lack of a usable answer, whether no server replied or a reply with
      // status 200 could not be read.
      EXPECT_EQ(error.status, 0) << c.name;
      EXPECT_FALSE(BackendClient::ErrorReport(error).empty());
    }
    EXPECT_LT(frames.longest, kFrameBudget) << c.name;
  }

  // Slow: the request gives up at its time limit, and no frame waits meanwhile.
  FakeServer slow;
  slow.server.Post("/v1/top", [](const httplib::Request&, httplib::Response& response) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    response.set_content(R"({"entries":[]})", "application/json");
  });
  CallbackQueue queue;
  BackendClient client(MakeHttpBackendTransport(slow.Url(), limits), queue);
  Frames frames{client, queue};
  std::optional<BackendError> error;
  const auto start = Clock::now();
  client.GetTopEntries("Score", BackendScope::AllTime, 0, 1, [&](const auto& r) { error = r.error; });
  ASSERT_TRUE(frames.Until([&] { return error.has_value(); }));
  EXPECT_EQ(error->status, 0);
  // The server answers after 1500 ms, so an error before 1200 ms can only come from the client's
  // own limit of 400 ms.
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(1200));
  EXPECT_LT(frames.longest, kFrameBudget);
}

TEST(BackendClient, AQuitWaitsForWhatItOwesTheBackendButNoLongerThanItsLimit) {
  // Embedded: a sign-in whose answer starts the cloud copy's write, as the quit's upload does. No frame
  // runs after the quit: only the wait pumps.
  const fs::path file = TemporaryFile("backend.sqlite");
  const std::string customId = "a-secret-custom-id-0123456789";
  {
    CallbackQueue queue;
    BackendClient client(MakeEmbeddedBackendTransport(file.string()), queue);
    // The write does not exist yet when the wait begins. The wait must deliver the sign-in's
    // answer, and then also stay for the request that its callback starts.
    client.LoginWithCustomId(customId, [&](const auto& result) {
      if (result) client.WriteCloudSave("CloudSave", "the save", "Renovation2", 60, std::nullopt, false, nullptr);
    });
    EXPECT_TRUE(client.HasOwedRequests());
    EXPECT_TRUE(client.FinishOwedRequests(std::chrono::seconds(10)));
  }
  // Opened after the client is gone, and by the same custom id, which leads to the same player:
  // what it reads was really stored in the file.
  backend::Backend service("sqlite3:" + file.string());
  EXPECT_EQ(service.ReadCloudSave(service.LoginWithCustomId(customId, false).playerId, "CloudSave"),
            std::string("the save"));

  // A slow server: a fetch does not hold the quit at all, an upload only up to the limit.
  FakeServer slow;
  for (const char* path : {"/v1/top", "/v1/statistics"})
    slow.server.Post(path, [](const httplib::Request&, httplib::Response& response) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1500));
      response.set_content("{}", "application/json");
    });
  CallbackQueue queue;
  BackendClient client(MakeHttpBackendTransport(slow.Url()), queue);
  client.GetTopEntries("Score", BackendScope::AllTime, 0, 1, nullptr);
  auto start = Clock::now();
  // The fetch is still under way for 1500 ms, but nobody needs its answer after a quit, so the
  // wait reports at once that nothing is owed.
  EXPECT_TRUE(client.FinishOwedRequests(std::chrono::seconds(5)));
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(100));
  client.UpdateStatistics({{"Score", 5}}, nullptr);
  start = Clock::now();
  // An upload is owed. The wait gives up after 300 ms and says so with false; the bound of 1000 ms
  // below lies under the server's 1500 ms, so waiting for the reply would fail the test.
  EXPECT_FALSE(client.FinishOwedRequests(std::chrono::milliseconds(300)));
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(1000));
}

TEST(BackendClient, DropsTheLateAnswerOfAStoppedFetchAndSignsInAgainWhenTheTokenExpires) {
  FakeServer fake;
  // Atomic because the server's threads count here while the test's own thread reads it at the
  // end.
  std::atomic<int> logins = 0;
  fake.server.Post("/v1/login", [&](const httplib::Request&, httplib::Response& response) {
    const int n = ++logins;
    response.set_content(
        R"({"playerId":"p1","token":"token-)" + std::to_string(n) + R"(","expiresAt":1,"created":false})",
        "application/json");
  });
  // The first token has expired by the time it is used.
  fake.server.Post("/v1/top", [](const httplib::Request& request, httplib::Response& response) {
    // Keeps the first fetch unanswered for longer than the 20 ms after which it is stopped.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (request.get_header_value("Authorization") == "Bearer token-1") {
      response.status = 401;
      response.set_content(R"({"error":"the token has expired"})", "application/json");
      return;
    }
    // The asked board comes back as the entry's name, so what `shown` holds tells which fetch was
    // answered.
    const std::string board = nlohmann::json::parse(request.body)["statistic"];
    response.set_content(R"({"entries":[{"playerId":"p2","displayName":")" + board + R"(","value":9,"position":0}]})",
                         "application/json");
  });

  CallbackQueue queue;
  BackendClient client(MakeHttpBackendTransport(fake.Url()), queue);
  Frames frames{client, queue};
  bool signedIn = false;
  client.LoginWithCustomId("a-secret-custom-id-0123456789", [&](const auto& r) { signedIn = bool(r); });
  ASSERT_TRUE(frames.Until([&] { return signedIn; }));

  // One tab's fetch is stopped when another tab is chosen: only the second fills the board. The stopped one
  // does not even sign in again when it is refused.
  std::vector<std::string> shown;
  auto show = [&](const BackendResult<std::vector<BackendLeaderboardEntry>>& r) {
    ASSERT_TRUE(r) << r.error.message;
    shown.push_back(r->at(0).displayName);
  };
  const BackendRequestId first = client.GetTopEntries("TabOne", BackendScope::AllTime, 0, 1, show);
  frames.For(std::chrono::milliseconds(20));
  client.Cancel(first);
  client.GetTopEntries("TabTwo", BackendScope::AllTime, 0, 1, show);
  ASSERT_TRUE(frames.Until([&] { return !shown.empty(); }));
  // Goes on long after the answer is in, to give the stopped fetch the chance to show up if it
  // were not dropped.
  frames.For(std::chrono::milliseconds(400));
  EXPECT_EQ(shown, std::vector<std::string>{"TabTwo"});
  // The sign-in at the start gave token-1, and the refusal of TabTwo's fetch led to the second
  // login, whose token-2 is accepted. A third would mean that the stopped fetch had signed in as
  // well.
  EXPECT_EQ(logins, 2);
}

}  // namespace
}  // namespace platform
