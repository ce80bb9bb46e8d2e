// The backend's requests as JSON: one named request with a body, and the bearer token of a signed-in player
// for every request but the login. The HTTP server answers `POST /v1/NAME` with it, and the game's embedded
// backend runs the very same requests in its own process, so that both forms answer alike. Holds nothing
// but a reference to the backend; safe to call from several threads.
#pragma once

#include <string>

#include "backend/backend.h"

namespace backend {

struct Reply {
  int status = 200;
  std::string body;  // a JSON object; {"error": TEXT} when status is not 200
};

// The largest request body accepted: a cloud save at its limit, in base64, with room for its fields.
constexpr size_t kMaxRequestBytes = kMaxCloudSaveBytes / 3 * 4 + (64 << 10);

class Api {
 public:
  explicit Api(Backend& backend) : backend(backend) {}

  Reply Handle(const std::string& request, const std::string& token, const std::string& body);

 private:
  Backend& backend;
};

}  // namespace backend
