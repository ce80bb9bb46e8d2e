/*
 * Puts `Api` behind an httplib server. `ServeApi` gives a server its limits, its one route and its
 * JSON refusals; `HttpService` owns such a server and its thread. `Bind` must succeed first, then
 * either `Run` serves on the caller's thread or `Start` on a new one, and `Stop` ends both.
 * Requests are handled on the pool's threads, so `api` and the callback are used from several at
 * once.
 */
#include "backend/http_service.h"

#include <httplib.h>

#include <charconv>
#include <chrono>

namespace backend {
namespace {

constexpr time_t kSocketTimeoutSeconds = 10;  // a client that stalls mid-request loses its connection
constexpr size_t kKeepAliveRequests = 1000;

// "Bearer abc" gives "abc". A missing header or another scheme gives an empty token, which is
// normal for a login.
std::string BearerToken(const httplib::Request& request) {
  const std::string header = request.get_header_value("Authorization");
  const std::string prefix = "Bearer ";
  return header.rfind(prefix, 0) == 0 ? header.substr(prefix.size()) : std::string();
}

}  // namespace

void ServeApi(httplib::Server& server, Api& api,
              std::function<void(const std::string& request, int status, int64_t micros)> onRequest) {
  server.set_tcp_nodelay(true);
  // The same limit that `Api::Handle` checks, applied here while the body is still being received.
  server.set_payload_max_length(kMaxRequestBytes);
  server.set_read_timeout(kSocketTimeoutSeconds);
  server.set_write_timeout(kSocketTimeoutSeconds);
  server.set_keep_alive_max_count(kKeepAliveRequests);
  // `api` is captured by reference and must outlive the server; the callback is copied.
  server.Post(R"(/v1/([a-z-]{1,32}))", [&api, onRequest](const httplib::Request& request, httplib::Response& response) {
    const auto start = std::chrono::steady_clock::now();
    const std::string name = request.matches[1];
    const Reply reply = api.Handle(name, BearerToken(request), request.body);
    response.status = reply.status;
    response.set_content(reply.body, "application/json");
    if (onRequest)
      onRequest(
          name, reply.status,
          std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count());
  });
  // Refusals that httplib makes itself (unknown path, too large a body) answer in JSON too.
  server.set_error_handler([](const httplib::Request&, httplib::Response& response) {
    // httplib calls this for every error status, including those that `Api` answered. The test for
    // an empty body keeps their own messages.
    if (response.body.empty()) response.set_content(R"({"error":"refused"})", "application/json");
  });
  server.set_exception_handler([](const httplib::Request&, httplib::Response& response, const std::exception_ptr&) {
    response.status = 500;
    response.set_content(R"({"error":"internal error"})", "application/json");
  });
}

HttpService::HttpService(Api& api) : server(std::make_unique<httplib::Server>()) {
  // httplib takes ownership of the pool returned here and deletes it.
  server->new_task_queue = [] { return new httplib::ThreadPool(kHttpThreads); };
  // Looks at the member on each request, so a callback assigned after construction is still used.
  // Assign it before serving starts, because the pool's threads read it without a lock.
  ServeApi(*server, api, [this](const std::string& request, int status, int64_t micros) {
    if (onRequest) onRequest(request, status, micros);
  });
}

HttpService::~HttpService() { Stop(); }

int HttpService::Bind(const std::string& host, int port) {
  if (port == 0) return server->bind_to_any_port(host);
  return server->bind_to_port(host, port) ? port : -1;
}

// Needs an earlier successful `Bind`, and blocks until `Stop` is called from another thread.
void HttpService::Run() { server->listen_after_bind(); }

void HttpService::Start() {
  // The socket listens from `Bind` on, so a client may connect before this thread accepts.
  thread = std::thread([this] { Run(); });
}

// Waits only for a thread made by `Start`, for 1000 pauses of a millisecond, about one second. A
// second call, as from the destructor, finds the thread already joined and does nothing more.
void HttpService::Stop() {
  // A stop that comes before the serving thread has begun would be lost: wait for it, briefly.
  for (int i = 0; thread.joinable() && !server->is_running() && i < 1000; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  server->stop();
  if (thread.joinable()) thread.join();
}

// Splits at the last colon, so "[::1]:8080" gives "::1" and 8080. `host` and `port` may already be
// changed when the result is false.
bool ParseListenAddress(const std::string& text, std::string& host, int& port) {
  const size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  host = text.substr(0, colon);
  if (host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  const std::string digits = text.substr(colon + 1);
  const auto [end, problem] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
  // The number must use up all the digits: "80x" stops early, an empty port does not parse, and -1
  // and 70000 are out of range. A host of "[]" is empty by now and fails too.
  return !host.empty() && problem == std::errc() && end == digits.data() + digits.size() && port >= 0 && port <= 65535;
}

}  // namespace backend
