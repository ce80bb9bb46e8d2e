// pawtallow-server: serves the backend over HTTP on a database that several servers may share, and carries
// out the operator's commands on that database.
//
//   pawtallow-server --listen 127.0.0.1:8080 --database postgresql://pawtallow@localhost/pawtallow
//   pawtallow-server grant --database URL --player NAME_OR_ID --key Gem --amount 50
//   pawtallow-server remote --database URL --key earningSpeed --value 1.2
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <memory>

#include "backend/http_service.h"

namespace {

constexpr size_t kPostgresConnections = 16;  // requests that reach the database at once
constexpr size_t kSqliteConnections = 4;     // SQLite has one writer at a time anyway
constexpr int kLevels = 6;                   // renovation levels that a "Prestige" grant may name

// Set only while Serve is inside its run, and null otherwise, since the server it points to is a
// local of Serve.
backend::HttpService* running = nullptr;

void StopOnSignal(int) {
  if (running) running->Stop();
}

// Returns the process exit code: 2 for a malformed address, 1 when the port cannot be bound, 0
// after the server has stopped.
int Serve(const std::string& listen, const std::string& database) {
  std::string host;
  int port = 0;
  if (!backend::ParseListenAddress(listen, host, port)) {
    std::fprintf(stderr, "--listen takes HOST:PORT, such as 127.0.0.1:8080\n");
    return 2;
  }
  // rfind with position 0 tests the prefix alone. Whatever does not begin with "sqlite3:" counts
  // as PostgreSQL, so a mistyped scheme gets 16 connections too.
  const bool postgres = database.rfind("sqlite3:", 0) != 0;
  // These three are built on one another, and destruction in reverse order takes down http first
  // and the database last. Keep the order.
  backend::Backend service(database, postgres ? kPostgresConnections : kSqliteConnections);
  backend::Api api(service);
  backend::HttpService http(api);
  http.onRequest = [](const std::string& request, int status, int64_t micros) {
    if (status >= 500)
      std::fprintf(stderr, "%s answered %d after %lld us\n", request.c_str(), status, (long long)micros);
  };
  // The result is the port really bound, which differs from the requested one when that was 0; a
  // negative result means failure.
  const int bound = http.Bind(host, port);
  if (bound < 0) {
    std::fprintf(stderr, "cannot listen on %s\n", listen.c_str());
    return 1;
  }
  // Tests and scripts that asked for port 0 read the port from this line.
  std::printf("listening on %s:%d\n", host.c_str(), bound);
  // Output to a pipe is buffered, so without the flush a waiting script would not see the port
  // while Run blocks.
  std::fflush(stdout);
  // Set before the handlers are installed, so that the first signal already finds a server to
  // stop.
  running = &http;
  std::signal(SIGINT, StopOnSignal);
  std::signal(SIGTERM, StopOnSignal);
  http.Run();
  // Cleared before http is destroyed, so a late signal does nothing rather than reach a dead
  // object.
  running = nullptr;
  return 0;
}

int Grant(const std::string& database, const std::string& playerName, const std::string& key, int64_t amount) {
  // For Prestige the amount is a level, not a quantity: 6 passes, 7 ends with code 2 before the
  // database is opened.
  if (key == "Prestige" && (amount < 1 || amount > kLevels)) {
    std::fprintf(stderr, "a Prestige grant names a renovation level from 1 to %d\n", kLevels);
    return 2;
  }
  backend::Backend service(database);
  const std::string player = service.FindPlayer(playerName);
  if (player.empty()) {
    std::fprintf(stderr, "no single player has the id or name %s\n", playerName.c_str());
    return 1;
  }
  service.Grant(player, key, amount);
  std::printf("granted %lld %s to player %s\n", (long long)amount, key.c_str(), player.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) try {
  CLI::App app{"The game's backend, served over HTTP, and the operator's commands"};
  app.require_subcommand(0, 1);
  std::string listen, database;
  // Neither option is marked required, because the subcommands run without them; the check for
  // serving comes after parsing.
  app.add_option("--listen", listen, "HOST:PORT to serve on (port 0 picks a free one)");
  app.add_option("--database", database, "sqlite3:PATH or postgresql://...");

  CLI::App* grant = app.add_subcommand("grant", "leave a grant for a player, applied at their next sign-in");
  std::string grantDatabase, player, grantKey;
  int64_t amount = 0;
  grant->add_option("--database", grantDatabase, "sqlite3:PATH or postgresql://...")->required();
  grant->add_option("--player", player, "the player's id, or display name when only one player has it")->required();
  grant->add_option("--key", grantKey, "the save key to add to, such as Gem or Prestige")->required();
  grant->add_option("--amount", amount, "a positive whole number")
      ->required()
      ->check(CLI::Range(int64_t{1}, int64_t{2147483647}));

  CLI::App* remote = app.add_subcommand("remote", "set a remote tuning value that every player reads");
  std::string remoteDatabase, remoteKey, value;
  remote->add_option("--database", remoteDatabase, "sqlite3:PATH or postgresql://...")->required();
  remote->add_option("--key", remoteKey, "such as earningSpeed or packPrices")->required();
  remote->add_option("--value", value, "the value as text, such as 1.2 or 15:25:40")->required();

  // Returns from main by itself on a parse error or --help.
  CLI11_PARSE(app, argc, argv);
  // A subcommand converts to true when it was given on the command line.
  if (*grant) return Grant(grantDatabase, player, grantKey, amount);
  if (*remote) {
    backend::Backend service(remoteDatabase);
    service.SetRemoteValue(remoteKey, value);
    std::printf("%s is now %s\n", remoteKey.c_str(), value.c_str());
    return 0;
  }
  if (listen.empty() || database.empty()) {
    std::fprintf(stderr, "%s", app.help().c_str());
    return 2;
  }
  return Serve(listen, database);
} catch (const std::exception& error) {
  std::fprintf(stderr, "pawtallow-server: %s\n", error.what());
  return 1;
}
