/*
 * Turns one line of text into one action on the target and one line of JSON. Execute trims the
 * line, splits off the verb and goes down a chain of tests until one fits, checks the arguments,
 * acts and returns. Exceptions thrown on the way become failure answers, so a bad command does not
 * end the session. Tap, swipe, back and type run frames after acting, so that the next command
 * meets the result; down, move and up leave that to a later wait.
 */
#include "drive/session.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

namespace drive {
namespace {

using nlohmann::json;

// Answers keep their members in the order written, so that "ok" always comes first.
std::string Ok(const json& extra = json::object()) {
  // Plain json holds its members sorted by name, so those of extra follow ok in that order, not in
  // the order the caller wrote them.
  nlohmann::ordered_json answer = {{"ok", true}};
  for (const auto& [key, value] : extra.items()) answer[key] = nlohmann::ordered_json(value);
  return answer.dump();
}

std::string Failure(const std::string& error) { return nlohmann::ordered_json{{"ok", false}, {"error", error}}.dump(); }

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// Splits "verb rest of line" at the first run of blanks.
std::pair<std::string, std::string> SplitFirst(const std::string& text) {
  const auto space = text.find_first_of(" \t");
  if (space == std::string::npos) return {text, ""};
  return {text.substr(0, space), Trim(text.substr(space))};
}

// Reads exactly `count` finite numbers from `text`, or fails.
bool ReadNumbers(const std::string& text, size_t count, std::vector<double>& numbers) {
  std::istringstream in(text);
  numbers.clear();
  double value;
  while (in >> value) {
    if (!std::isfinite(value)) return false;
    numbers.push_back(value);
  }
  // The loop ends at the end of the text or at something that is no number. On "3 s" it stops at
  // the s with eof() still false, so the read fails although one number was found.
  return in.eof() && numbers.size() == count;
}

constexpr double kLongestWait = 24 * 3600;  // a script that waits longer is surely mistaken

}  // namespace

std::string Session::Execute(const std::string& rawLine) {
  const std::string line = Trim(rawLine);
  if (line.empty() || line.front() == '#') return "";
  auto [verb, rest] = SplitFirst(line);
  std::vector<double> n;
  std::string answer;

  // Sets the flag that makes the program exit with 1, however many later commands succeed.
  auto fail = [&](const std::string& error) {
    anyFailed = true;
    return Failure(error);
  };
  // A frame runs between down and up so that the game steps once with the finger held, and another
  // after it so that the release is handled before the answer.
  auto tapAt = [&](Point at) {
    target.FingerDown(at);
    target.RunFor(kFrameSeconds);
    target.FingerUp();
    target.RunFor(kFrameSeconds);
  };

  // Nothing runs any more: a command after the game quit would test nothing.
  if (target.HasQuit() && verb != "quit") return fail("the game has quit");

  try {
    if (verb == "wait") {
      if (!ReadNumbers(rest, 1, n) || n[0] < 0 || n[0] > kLongestWait) return fail("usage: wait SECONDS");
      target.RunFor(n[0]);
      return Ok();
    }
    if (verb == "tap") {
      if (rest.empty()) return fail("usage: tap NAME or tap X Y");
      // Two numbers are tried before names, so "tap 100 200" is a point, while "tap 100" is looked
      // up as a name.
      if (ReadNumbers(rest, 2, n)) {
        tapAt({float(n[0]), float(n[1])});
        return Ok();
      }
      for (const json& control : target.Controls()) {
        if (control.value("name", "") == rest) {
          Point at{control.value("x", 0.f), control.value("y", 0.f)};
          tapAt(at);
          return Ok({{"x", at.x}, {"y", at.y}});
        }
      }
      return fail("no control named '" + rest + "' can be reached now");
    }
    if (verb == "down" || verb == "move") {
      if (!ReadNumbers(rest, 2, n)) return fail("usage: " + verb + " X Y");
      if (verb == "down")
        target.FingerDown({float(n[0]), float(n[1])});
      else
        target.FingerMove({float(n[0]), float(n[1])});
      return Ok();
    }
    if (verb == "up") {
      target.FingerUp();
      return Ok();
    }
    if (verb == "swipe") {
      if (!ReadNumbers(rest, 5, n) || n[4] <= 0 || n[4] > kLongestWait) return fail("usage: swipe X1 Y1 X2 Y2 SECONDS");
      // At 60 frames a second 0.5 s makes 30 steps; 0.001 s rounds to 0 and is raised to 1, so
      // that the finger still moves to the end point.
      const int steps = std::max(1, int(std::lround(n[4] / kFrameSeconds)));
      target.FingerDown({float(n[0]), float(n[1])});
      for (int step = 1; step <= steps; ++step) {
        const double t = double(step) / steps;
        target.RunFor(kFrameSeconds);
        target.FingerMove({float(n[0] + (n[2] - n[0]) * t), float(n[1] + (n[3] - n[1]) * t)});
      }
      // The last move has t = 1 and lands on the end point; this frame lets the game run with the
      // finger there before the release.
      target.RunFor(kFrameSeconds);
      target.FingerUp();
      target.RunFor(kFrameSeconds);
      return Ok();
    }
    if (verb == "back") {
      target.Back();
      target.RunFor(kFrameSeconds);
      return Ok();
    }
    if (verb == "type") {
      target.Type(rest);
      target.RunFor(kFrameSeconds);
      return Ok();
    }
    if (verb == "away") {
      if (!ReadNumbers(rest, 1, n) || std::abs(n[0]) > 400 * 24 * 3600.0) return fail("usage: away SECONDS");
      target.Away(n[0]);
      return Ok();
    }
    if (verb == "room") {
      if (!ReadNumbers(rest, 1, n)) return fail("usage: room NUMBER");
      if (!target.LookAtRoom(int(n[0]))) return fail("no room " + rest + " to look at");
      return Ok();
    }
    if (verb == "controls") return Ok({{"controls", target.Controls()}});
    if (verb == "texts") return Ok({{"texts", target.Texts()}});
    if (verb == "state") return Ok({{"state", target.State()}});
    if (verb == "expect" || verb == "until") {
      auto [pointerText, valueText] = SplitFirst(rest);
      double limit = 0;
      if (verb == "until") {
        // The limit is whatever follows the last blank, so the JSON may hold blanks itself: "until
        // /a [1, 2] 5" waits up to 5 s for [1, 2].
        const auto space = valueText.find_last_of(" \t");
        if (space == std::string::npos || !ReadNumbers(valueText.substr(space + 1), 1, n) || n[0] < 0 ||
            n[0] > kLongestWait)
          return fail("usage: until POINTER JSON SECONDS");
        limit = n[0];
        valueText = Trim(valueText.substr(0, space));
      }
      if (pointerText.empty() || valueText.empty()) return fail("usage: " + verb + " POINTER JSON");
      // This line and the next throw on malformed text, such as a pointer without its leading
      // slash or a string without quotes, and the first handler below answers.
      const json::json_pointer pointer(pointerText);
      const json wanted = json::parse(valueText);
      json value;
      bool present = false;
      auto check = [&] {
        json state = target.State();
        // Asking contains first keeps at() from throwing on a path that does not exist yet, which
        // until may be waiting for.
        present = state.contains(pointer);
        if (present) value = state.at(pointer);
        return present && value == wanted;
      };
      if (check()) return Ok();
      // The state is tested after each frame. Waiting goes in whole frames, so a limit of 0.02 s
      // runs up to two, and a limit of 0 runs none beyond the test above.
      for (double waited = 0; verb == "until" && waited < limit; waited += kFrameSeconds) {
        target.RunFor(kFrameSeconds);
        if (check()) return Ok({{"waited", waited + kFrameSeconds}});
      }
      return fail(pointerText + " is " + (present ? value.dump() : std::string("absent")) + ", not " + wanted.dump() +
                  (verb == "until" ? fmt::format(" within {} s", limit) : ""));
    }
    if (verb == "shot") {
      if (rest.empty() || !rest.ends_with(".png")) return fail("usage: shot FILE.png");
      std::string error;
      if (!target.Shot(rest, error)) return fail("shot: " + error);
      return Ok({{"file", rest}});
    }
    if (verb == "quit") {
      // Set before the call, so the session ends even if Quit throws.
      quitAsked = true;
      target.Quit();
      return Ok();
    }
  } catch (const json::exception& error) {
    // json::exception derives from std::exception, so its handler has to come first.
    return fail(std::string("bad JSON or pointer: ") + error.what());
  } catch (const std::exception& error) {
    return fail(std::string("the game failed: ") + error.what());
  }
  return fail("unknown command '" + verb + "'");
}

}  // namespace drive
