/*
 * Drives the backend through real HTTP requests on the loopback interface and checks the status
 * codes and what ends up stored. Requests go in through the server, while the tests look at the
 * result directly through the service behind it, so an answer that claims one thing and a store
 * that holds another would show. Tokens come from a login request and decide which player a
 * request acts for.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "backend/http_service.h"
#include "test_database.h"

namespace backend {
namespace {

using nlohmann::json;

// A server on a free loopback port, on a fresh database.
class HttpTest : public ::testing::Test {
 protected:
  // Port 0 lets the system choose a free port. Bind returns the chosen one, which the clients
  // need, so it comes before Start and before the first request.
  HttpTest() : database(testing::CurrentTestName()), service(database.url, 2), api(service), http(api) {
    port = http.Bind("127.0.0.1", 0);
    http.Start();
  }

  // An empty token sends no Authorization header at all, which is how the tests make a request
  // that is not signed in.
  httplib::Result Post(const std::string& request, const std::string& token, const std::string& body) {
    httplib::Client client("127.0.0.1", port);
    httplib::Headers headers;
    if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
    return client.Post(("/v1/" + request).c_str(), headers, body, "application/json");
  }

  std::string SignIn(const std::string& customId) {
    auto result = Post("login", "", json{{"customId", customId}}.dump());
    return json::parse(result->body)["token"].get<std::string>();
  }

  // The order matters: each member is built from the one above it and destroyed before it, so the
  // server goes first and the database last.
  testing::TestDatabase database;
  Backend service;
  Api api;
  HttpService http;
  int port = 0;
};

TEST_F(HttpTest, BadRequestsGetA4xxAndChangeNothing) {
  ASSERT_GT(port, 0);
  const std::string token = SignIn("custom-id-of-the-player");
  const std::string player = service.Authenticate(token);
  ASSERT_EQ(Post("statistics", token, R"({"statistics":[{"name":"Score","value":10}]})")->status, 200);
  ASSERT_EQ(Post("display-name", token, R"({"name":"BARK INN"})")->status, 200);

  // Each of the 33 entries is valid by itself, so it is their number that earns the 413. The
  // refused writes carry 99, above the stored 10: had one been accepted, the board would show it
  // at the end.
  json many = json::array();
  for (int i = 0; i < 33; ++i) many.push_back({{"name", "Score"}, {"value", 99}});
  const std::string validStatistics = R"({"statistics":[{"name":"Score","value":99}]})";
  struct Case {
    const char* request;
    std::string token, body;
    int status;
  };
  // The numbers probe different limits: 1099511627776 is 2^40, which fits an int64 and is still
  // refused, while 18446744073709551615 is 2^64 - 1 and does not fit one. The body of spaces is
  // not JSON either, yet must give 413 and not 400, so its size counts before its content.
  const std::vector<Case> cases = {
      {"statistics", token, "{\"statistics\":[", 400},
      {"statistics", token, "[]", 400},
      {"statistics", token, R"({"statistics":[{"name":"Score","value":"99"}]})", 400},
      {"statistics", token, R"({"statistics":[{"name":"Score","value":99.5}]})", 400},
      {"statistics", token, R"({"statistics":[{"name":"Score","value":1099511627776}]})", 400},
      {"statistics", token, R"({"statistics":[{"name":"Score","value":18446744073709551615}]})", 400},
      {"statistics", token, json{{"statistics", many}}.dump(), 413},
      {"statistics", token, std::string(kMaxRequestBytes + 1, ' '), 413},
      {"statistics", "", validStatistics, 401},
      {"statistics", std::string(64, 'a'), validStatistics, 401},
      {"statistics-everything", token, validStatistics, 404},
      {"display-name", token, json{{"name", std::string(26, 'A')}}.dump(), 400},
      {"update-user-data", token, R"({"changes":[{"key":"GrantedByDeveloper","value":"{\"Gem\":\"9\"}"}]})", 403},
      {"cloud-write", token, R"({"name":"CloudSave","data":"not base64!","description":"","playedSeconds":1})", 400},
      {"login", "", R"({"customId":"short"})", 400},
  };
  for (const Case& c : cases) {
    auto result = Post(c.request, c.token, c.body);
    ASSERT_TRUE(result) << c.request;
    EXPECT_EQ(result->status, c.status) << c.request << " " << c.body.substr(0, 80);
    // With exceptions turned off, parse gives a discarded value for a body that is not JSON. That
    // is no object, so the check fails with the request's name instead of ending the test by a
    // throw.
    EXPECT_TRUE(json::parse(result->body, nullptr, false).is_object()) << c.request;
  }
  httplib::Client client("127.0.0.1", port);
  EXPECT_GE(client.Get("/v1/statistics")->status, 400);

  const auto top = service.Top("Score", Scope::AllTime, 0, 10);
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(top[0].value, 10);
  EXPECT_EQ(top[0].displayName, "BARK INN");
  EXPECT_TRUE(service.GetUserData(player, {kGrantKey}).empty());
  EXPECT_FALSE(service.OpenCloudSave(player, "CloudSave").exists);
}

TEST_F(HttpTest, APlayerWritesOnlyTheirOwnValues) {
  const std::string mine = SignIn("custom-id-of-the-player"), theirs = SignIn("custom-id-of-another-player");
  const std::string other = service.Authenticate(theirs);
  // The other player's 5 is the value that the next request, sent with a different token, must
  // leave alone.
  ASSERT_EQ(Post("statistics", theirs, R"({"statistics":[{"name":"Score","value":5}]})")->status, 200);
  // Naming another player in the body changes nothing: a request acts for its token's player only.
  const json stranger = {{"playerId", other}, {"statistics", {{{"name", "Score"}, {"value", 500}}}}};
  ASSERT_EQ(Post("statistics", mine, stranger.dump())->status, 200);
  ASSERT_EQ(
      Post(
          "cloud-write", mine,
          json{{"playerId", other}, {"name", "CloudSave"}, {"data", "AAEC"}, {"description", ""}, {"playedSeconds", 99}}
              .dump())
          ->status,
      200);
  // The 500 went to the sender, who therefore ranks first; the other player stays second with 5.
  const auto board = service.Top("Score", Scope::AllTime, 0, 10);
  ASSERT_EQ(board.size(), 2u);
  EXPECT_EQ(board[1].playerId, other);
  EXPECT_EQ(board[1].value, 5);
  EXPECT_FALSE(service.OpenCloudSave(other, "CloudSave").exists);
  // "AAEC" is base64 for the bytes 0, 1, 2. The length is given because the first byte is a NUL,
  // at which a plain C string would end.
  EXPECT_EQ(service.ReadCloudSave(service.Authenticate(mine), "CloudSave"), std::string("\0\1\2", 3));
}

TEST_F(HttpTest, AGrantLeftAfterTheGamesReadComesAsARecordOfItsOwn) {
  const std::string token = SignIn("custom-id-of-the-player");
  const std::string player = service.Authenticate(token);
  const std::string readGrants = json{{"keys", {kGrantKey}}}.dump();
  // The subscript on a missing key yields null, so a player without a grant record gets a null
  // here, as the last check expects.
  const auto grantRecord = [&] { return json::parse(Post("user-data", token, readGrants)->body)["data"][kGrantKey]; };
  const auto deleteRecord = [&](const json& record) {
    return Post("update-user-data", token,
                json{{"changes", {{{"key", kGrantKey}, {"value", nullptr}, {"ifVersion", record["version"]}}}}}.dump())
        ->status;
  };
  service.Grant(player, "Gem", 50);
  const json first = grantRecord();
  // Reading has fixed the first record at 50, so these 7 must neither change its version, or the
  // delete below would fail, nor vanish with it.
  service.Grant(player, "Gem", 7);  // between the game's read and its delete
  EXPECT_EQ(deleteRecord(first), 200);
  const json second = grantRecord();
  EXPECT_EQ(second["value"], R"({"Gem":"7"})");
  // Deleting by the old version again must not touch the newer record: it answers 409, and the
  // delete by the right version still succeeds after it.
  EXPECT_EQ(deleteRecord(first), 409);
  EXPECT_EQ(deleteRecord(second), 200);
  EXPECT_TRUE(grantRecord().is_null());
}

}  // namespace
}  // namespace backend
