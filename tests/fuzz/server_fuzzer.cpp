// Fuzzes the server's requests: the bytes are what a client sends on one connection, read by the same HTTP
// server and routes that pawtallow-server runs, without a socket, on a fresh database in memory that holds
// two players, a statistic, a grant, a cloud save and a remote value. "@TOKEN@" in the bytes stands for the
// first player's token, which no input could guess. Properties, for every request on the connection: the
// answer is a JSON object; no request fails inside the server (5xx); and a refused request (4xx) leaves
// every table as it was.
#include <httplib.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "backend/api.h"
#include "backend/http_service.h"
#include "backend/sql.h"
#include "fuzz/fuzz_check.h"

namespace {

constexpr int64_t kNow = int64_t{1798500000} * 1000000;  // a fixed moment, so that day boards do not move
constexpr int kMaxRequestsPerInput = 8;
constexpr std::string_view kTokenMark = "@TOKEN@";

// One connection's bytes in, the answers out.
class Connection : public httplib::Stream {
 public:
  explicit Connection(std::string_view bytes) : in(bytes) {}

  bool is_readable() const override { return true; }
  bool is_writable() const override { return true; }
  ssize_t read(char* to, size_t size) override {
    const size_t count = std::min(size, in.size() - at);
    std::memcpy(to, in.data() + at, count);
    at += count;
    return static_cast<ssize_t>(count);
  }
  ssize_t write(const char* from, size_t size) override {
    out.append(from, size);
    return static_cast<ssize_t>(size);
  }
  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    ip = "127.0.0.1";
    port = 40000;
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    ip = "127.0.0.1";
    port = 8080;
  }
  socket_t socket() const override { return INVALID_SOCKET; }

  bool Exhausted() const { return at >= in.size(); }

  std::string_view in;
  size_t at = 0;
  std::string out;
};

// The server, its request loop opened to the fuzzer.
class Server : public httplib::Server {
 public:
  bool Serve(Connection& connection, bool& closed) { return process_request(connection, false, closed, nullptr); }
};

// Every row of every table, as text, each table's rows in order of their text.
std::string Snapshot(backend::Backend& service) {
  backend::sql::Lease session(service.Pool());
  std::vector<std::string> tables;
  soci::rowset<std::string> names = session.prepare
                                    << "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name";
  for (const std::string& name : names) tables.push_back(name);
  std::string text;
  for (const std::string& table : tables) {
    std::vector<std::string> lines;
    soci::rowset<soci::row> rows = session.prepare << "SELECT * FROM " << table;
    for (const soci::row& row : rows) {
      std::string line;
      for (size_t i = 0; i < row.size(); ++i) {
        if (row.get_indicator(i) == soci::i_null) {
          line += "null";
        } else {
          switch (row.get_properties(i).get_data_type()) {
            case soci::dt_string: line += "'" + row.get<std::string>(i) + "'"; break;
            case soci::dt_double: line += std::to_string(row.get<double>(i)); break;
            case soci::dt_integer: line += std::to_string(row.get<int>(i)); break;
            case soci::dt_long_long: line += std::to_string(row.get<long long>(i)); break;
            case soci::dt_unsigned_long_long: line += std::to_string(row.get<unsigned long long>(i)); break;
            default: line += "?"; break;
          }
        }
        line += ",";
      }
      lines.push_back(std::move(line));
    }
    std::sort(lines.begin(), lines.end());
    text += table + "\n";
    for (const std::string& line : lines) text += line + "\n";
  }
  return text;
}

// The final answer's status ("HTTP/1.1 200 OK"), after any "100 Continue" that came first.
int Status(std::string& answer) {
  while (true) {
    if (answer.size() < 12 || answer.compare(0, 5, "HTTP/") != 0) return 0;
    const int status = std::atoi(answer.c_str() + 9);
    const size_t end = answer.find("\r\n\r\n");
    if (status >= 200 || end == std::string::npos) return status;
    answer.erase(0, end + 4);
  }
}

std::string Body(const std::string& answer) {
  const size_t end = answer.find("\r\n\r\n");
  return end == std::string::npos ? std::string() : answer.substr(end + 4);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    spdlog::set_level(spdlog::level::off);
    return true;
  }();
  (void)quiet;
  backend::Backend service("sqlite3::memory:", 1, [] { return kNow; });
  const backend::Login player = service.LoginWithCustomId("fuzzing-player-0001", true);
  const backend::Login other = service.LoginWithCustomId("fuzzing-player-0002", true);
  service.UpdateDisplayName(other.playerId, "BARK INN");
  service.UpdateStatistics(other.playerId, {{"Score", 40}, {"ScoreToday", 7}});
  service.Grant(player.playerId, "Gem", 50);
  service.WriteCloudSave(player.playerId, {"CloudSave", "{\"Gem\":1}", "Renovation2", 60, std::nullopt, false});
  service.SetRemoteValue("earningSpeed", "1.5");

  std::string bytes(reinterpret_cast<const char*>(data), size);
  for (size_t mark = bytes.find(kTokenMark); mark != std::string::npos; mark = bytes.find(kTokenMark, mark))
    bytes.replace(mark, kTokenMark.size(), player.token);

  backend::Api api(service);
  Server server;
  backend::ServeApi(server, api, nullptr);
  Connection connection(bytes);
  bool closed = false;
  for (int i = 0; i < kMaxRequestsPerInput && !closed && !connection.Exhausted(); ++i) {
    const std::string before = Snapshot(service);
    connection.out.clear();
    const bool served = server.Serve(connection, closed);
    if (connection.out.empty()) break;  // the bytes ended inside a request: nothing was answered
    const int status = Status(connection.out);
    FUZZ_CHECK(status >= 200 && status < 500, "no request fails inside the server");
    const std::string body = Body(connection.out);
    // An answer to HEAD has no body.
    FUZZ_CHECK(body.empty() || nlohmann::json::parse(body, nullptr, false).is_object(),
               "every answer is a JSON object");
    if (status >= 400) FUZZ_CHECK(Snapshot(service) == before, "a refused request changes nothing");
    if (!served) break;
  }
  return 0;
}
