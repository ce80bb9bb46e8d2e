// The backend's figures: leaderboard reads at any rank of a board of a million players, statistic updates
// from 32 clients through one server, and what a killed server had confirmed.
//
// The database is PAWTALLOW_BENCH_DATABASE (a PostgreSQL database kept for benches: its bench rows are
// replaced), or else a temporary SQLite file with a smaller board. PAWTALLOW_BENCH_PLAYERS sets the
// board's size. Every request goes to a server on 127.0.0.1; every loop is bounded in count and time.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <random>
#include <thread>

#include "backend/http_service.h"
#include "backend/sql.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int64_t kPostgresPlayers = 1000000;
constexpr int64_t kSqlitePlayers = 100000;
constexpr int64_t kDistinctScores = 100000;  // scores spread over 0 .. this - 1
constexpr const char* kBoard = "BenchScore";
constexpr int kClients = 32;
constexpr auto kLoadTime = std::chrono::seconds(5);
constexpr int kMaxUpdatesPerClient = 50000;

std::string DatabaseUrl() {
  if (const char* url = std::getenv("PAWTALLOW_BENCH_DATABASE"); url && *url) return url;
  static const std::string file = (fs::temp_directory_path() / "pawtallow-backend-bench.sqlite").string();
  return "sqlite3:" + file;
}

bool OnPostgres() { return DatabaseUrl().rfind("sqlite3:", 0) != 0; }

int64_t Players() {
  if (const char* count = std::getenv("PAWTALLOW_BENCH_PLAYERS"); count && *count) return std::atoll(count);
  return OnPostgres() ? kPostgresPlayers : kSqlitePlayers;
}

std::string BenchPlayer(int64_t n) { return "bench" + std::to_string(n); }

// Fills the board with `players` players, unless it already holds exactly that many.
void SeedBoard(backend::Backend& service, int64_t players) {
  soci::session session(service.Pool());
  int64_t present = 0;
  const std::string board = kBoard;
  session << "SELECT COUNT(*) FROM statistics WHERE name = :n AND day = 0", soci::into(present), soci::use(board);
  if (present == players) return;
  session << "DELETE FROM statistics WHERE name = :n", soci::use(board);
  session << "DELETE FROM statistic_counts WHERE name = :n", soci::use(board);
  session << "DELETE FROM accounts WHERE id LIKE 'bench%'";
  const std::string series =
      service.IsPostgres()
          ? "SELECT g AS x FROM generate_series(1, :p) g"
          : "WITH RECURSIVE s(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM s WHERE x < :p) SELECT x FROM s";
  const std::string random = service.IsPostgres() ? "floor(random() * :d)" : "abs(random()) % :d";
  session << "INSERT INTO accounts (id, custom_hash, display_name, created_at) SELECT 'bench' || x,"
             " 'bench-hash-' || x, 'PLAYER ' || x, 0 FROM (" +
                 series + ") AS series",
      soci::use(players);
  session << "INSERT INTO statistics (name, day, account, value, rank_key) SELECT :n, 0, 'bench' || x, CAST(" + random +
                 " AS BIGINT), -x FROM (" + series + ") AS series",
      soci::use(board), soci::use(kDistinctScores), soci::use(players);
  session << "INSERT INTO statistic_counts (name, day, value, players) SELECT name, day, value, COUNT(*)"
             " FROM statistics WHERE name = :n GROUP BY name, day, value",
      soci::use(board);
  session << (service.IsPostgres() ? "VACUUM ANALYZE statistics" : "ANALYZE");
  if (service.IsPostgres()) session << "VACUUM ANALYZE statistic_counts";
}

// Starts the update benches on an empty statistic, so that no value of an earlier run passes for one of
// this run.
void ClearUpdates(backend::Backend& service) {
  soci::session session(service.Pool());
  session << "DELETE FROM statistics WHERE name = 'BenchUpdates'";
  session << "DELETE FROM statistic_counts WHERE name = 'BenchUpdates'";
}

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, size_t(fraction * double(values.size())))];
}

// The leader's row and the 25 entries around a player chosen at random, as a leaderboard tab asks them.
void BM_BackendLeaderboardAtAnyRank(benchmark::State& state) {
  backend::Backend service(DatabaseUrl(), 1);
  const int64_t players = Players();
  SeedBoard(service, players);
  std::mt19937_64 random(7);
  std::uniform_int_distribution<int64_t> pick(1, players);
  std::vector<double> millis;
  for (auto _ : state) {
    const std::string player = BenchPlayer(pick(random));
    const auto start = Clock::now();
    auto top = service.Top(kBoard, backend::Scope::AllTime, 0, 1);
    auto around = service.AroundPlayer(player, kBoard, backend::Scope::AllTime, 25);
    millis.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    benchmark::DoNotOptimize(top);
    if (around.size() != 25) state.SkipWithError("the board answered short");
  }
  state.counters["players"] = double(players);
  state.counters["postgres"] = OnPostgres() ? 1 : 0;  // the figures are PostgreSQL's
  state.counters["p50_ms"] = Percentile(millis, 0.50);
  state.counters["p99_ms"] = Percentile(millis, 0.99);
  state.counters["max_ms"] = Percentile(millis, 1.0);
}
BENCHMARK(BM_BackendLeaderboardAtAnyRank)->Iterations(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

// 32 clients, each signed in, sending one statistic update after another to one server until `until` or
// until they have sent their share. Returns the values each client saw confirmed.
struct Load {
  std::atomic<int64_t> confirmed = 0, failed = 0;
  std::mutex mutex;
  std::map<std::string, int64_t> highestConfirmed;  // by token
};

void RunClients(int port, Load& load, Clock::time_point until) {
  std::vector<std::thread> clients;
  clients.reserve(kClients);
  for (int c = 0; c < kClients; ++c) {
    clients.emplace_back([&, c] {
      httplib::Client client("127.0.0.1", port);
      client.set_tcp_nodelay(true);
      client.set_keep_alive(true);
      client.set_connection_timeout(2);
      client.set_read_timeout(5);
      auto login =
          client.Post("/v1/login", R"({"customId":"bench-load-client-)" + std::to_string(c) + R"(-0123456789"})",
                      "application/json");
      if (!login || login->status != 200) return;
      const std::string token = login->body.substr(login->body.find("\"token\":\"") + 9, 64);
      const httplib::Headers headers = {{"Authorization", "Bearer " + token}};
      int64_t highest = 0;
      for (int i = 1; i <= kMaxUpdatesPerClient && Clock::now() < until; ++i) {
        const std::string body = R"({"statistics":[{"name":"BenchUpdates","value":)" + std::to_string(i) + "}]}";
        auto answer = client.Post("/v1/statistics", headers, body, "application/json");
        if (answer && answer->status == 200) {
          highest = i;
          ++load.confirmed;
        } else {
          ++load.failed;
          if (!answer) break;  // the server is gone
        }
      }
      std::lock_guard lock(load.mutex);
      load.highestConfirmed[token] = highest;
    });
  }
  for (auto& client : clients) client.join();
}

void BM_BackendStatisticUpdatesFrom32Clients(benchmark::State& state) {
  for (auto _ : state) {
    backend::Backend service(DatabaseUrl(), OnPostgres() ? 16 : 4);
    ClearUpdates(service);
    backend::Api api(service);
    backend::HttpService http(api);
    const int port = http.Bind("127.0.0.1", 0);
    http.Start();
    Load load;
    const auto start = Clock::now();
    RunClients(port, load, start + kLoadTime);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.counters["updates_per_s"] = double(load.confirmed) / seconds;
    state.counters["postgres"] = OnPostgres() ? 1 : 0;
    state.counters["failed"] = double(load.failed);
  }
}
BENCHMARK(BM_BackendStatisticUpdatesFrom32Clients)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The same load on a pawtallow-server process, killed with SIGKILL halfway; then every update that it
// confirmed must be in the database.
void BM_BackendKilledServerKeepsWhatItConfirmed(benchmark::State& state) {
  const fs::path server = fs::read_symlink("/proc/self/exe").parent_path() / "pawtallow-server";
  for (auto _ : state) {
    int output[2];
    if (!fs::exists(server) || pipe(output) != 0) {
      state.SkipWithError("pawtallow-server is not built");
      return;
    }
    const std::string database = DatabaseUrl();
    {
      backend::Backend service(database, 1);
      ClearUpdates(service);
    }
    const pid_t child = fork();
    if (child == 0) {
      dup2(output[1], STDOUT_FILENO);
      close(output[0]);
      execl(server.c_str(), server.c_str(), "--listen", "127.0.0.1:0", "--database", database.c_str(), nullptr);
      _exit(127);
    }
    close(output[1]);
    std::string line;
    char c;
    while (line.size() < 200 && read(output[0], &c, 1) == 1 && c != '\n') line.push_back(c);
    close(output[0]);
    const int port = std::atoi(line.substr(line.rfind(':') + 1).c_str());
    if (port <= 0) {
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
      state.SkipWithError("the server did not start");
      return;
    }
    Load load;
    std::thread killer([&] {
      std::this_thread::sleep_for(kLoadTime / 2);
      kill(child, SIGKILL);
    });
    RunClients(port, load, Clock::now() + kLoadTime);
    killer.join();
    waitpid(child, nullptr, 0);

    backend::Backend check(database, 1);
    int64_t lost = 0;
    for (const auto& [token, highest] : load.highestConfirmed) {
      if (highest == 0) continue;
      const std::string player = check.Authenticate(token);
      const auto mine = check.AroundPlayer(player, "BenchUpdates", backend::Scope::AllTime, 1);
      if (mine.empty() || mine[0].playerId != player || mine[0].value < highest) ++lost;
    }
    state.counters["confirmed"] = double(load.confirmed);
    state.counters["postgres"] = OnPostgres() ? 1 : 0;
    state.counters["clients_losing_updates"] = double(lost);
  }
}
BENCHMARK(BM_BackendKilledServerKeepsWhatItConfirmed)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
