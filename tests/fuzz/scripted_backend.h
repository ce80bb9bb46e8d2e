// A backend transport for the fuzz targets: each request is answered at the next Poll by the answer the
// target scripted for its name (404 for a name it did not script), and every request is recorded. Lives as
// long as the client that owns it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend_client.h"

namespace fuzzing {

class ScriptedTransport : public platform::BackendTransport {
 public:
  struct Answer {
    int status = 200;
    std::string body;
  };
  struct Sent {
    std::string request, body;
  };

  std::map<std::string, std::function<Answer(const std::string& body)>> answers;
  std::vector<Sent> sent;

  void Send(const std::string& request, const std::string&, std::string body, Done done) override {
    sent.push_back({request, body});
    waiting.push_back({request, std::move(body), std::move(done)});
  }
  void Poll() override {
    std::vector<Waiting> now;
    now.swap(waiting);
    for (Waiting& request : now) {
      auto found = answers.find(request.request);
      const Answer answer =
          found == answers.end() ? Answer{404, R"({"error":"no such request"})"} : found->second(request.body);
      request.done(answer.status, answer.body);
    }
  }

 private:
  struct Waiting {
    std::string request, body;
    Done done;
  };
  std::vector<Waiting> waiting;
};

}  // namespace fuzzing
