/*
 * Checks the size before each line goes in, so a line is never split between files; a missing file
 * just skips the move.
 */
#include "platform/event_log.h"

#include <fstream>
#include <system_error>

namespace platform {

void EventLog::Append(const std::string& jsonLine) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (!error && size + jsonLine.size() + 1 > capBytes) {
    auto aside = path;
    aside += ".1";
    std::filesystem::rename(path, aside, error);
  }
  std::ofstream out(path, std::ios::app);
  out << jsonLine << '\n';
}

}  // namespace platform
