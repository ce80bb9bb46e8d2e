// A file of JSON lines with a size cap, where the desktop keeps what a phone would send to its analytics
// and attribution services. When the file reaches its cap it is moved aside to NAME.1 (replacing the
// previous one) and a new file begins, so the two never hold more than twice the cap.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {

class EventLog {
 public:
  EventLog(std::filesystem::path path, uintmax_t capBytes) : path(std::move(path)), capBytes(capBytes) {}

  // Appends one line (a JSON object, without its newline). Failures to write are dropped: events never
  // stop play.
  void Append(const std::string& jsonLine);

  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
  uintmax_t capBytes;
};

}  // namespace platform
