// The backend served over HTTP: `POST /v1/NAME` with a JSON body and `Authorization: Bearer TOKEN` runs the
// request NAME of `Api`. Plain HTTP on the address given: TLS is the job of a reverse proxy in front of it.
// Requests are logged by name and status only, never with their ids, tokens or bodies. Lives until
// stopped; `pawtallow-server` runs one, and tests start one on a free loopback port.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "backend/api.h"

namespace httplib {
class Server;
}

namespace backend {

// Connections served at once: each client that keeps its connection open holds one.
constexpr size_t kHttpThreads = 64;

class HttpService {
 public:
  explicit HttpService(Api& api);
  ~HttpService();

  // Binds to HOST and PORT (0 picks a free port); the port bound, or -1.
  int Bind(const std::string& host, int port);
  // Serves until `Stop`, on this thread or on one of its own.
  void Run();
  void Start();
  void Stop();

  // Called after each request with its name, status and time in microseconds (from several threads).
  std::function<void(const std::string& request, int status, int64_t micros)> onRequest;

 private:
  std::unique_ptr<httplib::Server> server;
  std::thread thread;
};

// Sets `server` up to answer the backend's requests through `api`: its limits, the one route and the
// refusals in JSON. `onRequest` is called after each request with its name, status and time in microseconds.
// HttpService serves with it; the request fuzzer feeds raw requests through it without a socket.
void ServeApi(httplib::Server& server, Api& api,
              std::function<void(const std::string& request, int status, int64_t micros)> onRequest);

// Splits "HOST:PORT" ("[::1]:8080" for IPv6); false when it is not of that form.
bool ParseListenAddress(const std::string& text, std::string& host, int& port);

}  // namespace backend
