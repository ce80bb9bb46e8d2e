// One driver session: reads commands a line at a time, acts on the target, and answers each with one
// line of JSON, {"ok":true,...} or {"ok":false,"error":"..."}. Lives for one run of pawtallow-drive.
#pragma once

#include <string>

#include "drive/drive_target.h"

namespace drive {

class Session {
 public:
  explicit Session(DriveTarget& target) : target(target) {}

  // Acts on one line and returns its answer, or an empty string for a blank or comment line ("# ...").
  std::string Execute(const std::string& line);

  bool AnyFailed() const { return anyFailed; }
  bool QuitAsked() const { return quitAsked; }

 private:
  DriveTarget& target;
  bool anyFailed = false;
  bool quitAsked = false;
};

// How long a tap holds the finger down, and the step of a swipe's moves: one frame at 60 a second.
constexpr double kFrameSeconds = 1.0 / 60.0;

}  // namespace drive
