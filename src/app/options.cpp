/*
 * Turns the command line into checked values. ParseOptions lets CLI11 collect the texts, then
 * hands the time and the size to ParseTime and ParseSize, whose nullopt it turns into exit code 2
 * with a message naming the option. A seed, time or size that was not given stays unset in
 * Options, while a missing data folder is filled in by DefaultDataFolder.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <ctime>
#include <regex>

namespace paw::app {
namespace {

constexpr int kMinSide = 64;
constexpr int kMaxSide = 8192;

}  // namespace

std::optional<std::chrono::system_clock::time_point> ParseTime(const std::string& text) {
  static const std::regex pattern(R"((\d{4})-(\d{2})-(\d{2})[T ](\d{2}):(\d{2})(?::(\d{2}))?(Z?))");
  std::smatch match;
  if (!std::regex_match(text, match, pattern)) return std::nullopt;
  std::tm parts{};
  // std::tm counts years from 1900 and months from 0: 2026-12 becomes 126 and 11.
  parts.tm_year = std::stoi(match[1]) - 1900;
  parts.tm_mon = std::stoi(match[2]) - 1;
  parts.tm_mday = std::stoi(match[3]);
  parts.tm_hour = std::stoi(match[4]);
  parts.tm_min = std::stoi(match[5]);
  // The seconds are optional, and stoi would throw on the empty group.
  parts.tm_sec = match[6].matched ? std::stoi(match[6]) : 0;
  // mktime and timegm would carry a field that is out of range over, month 13 into the next
  // January, so such fields are refused first.
  if (parts.tm_mon > 11 || parts.tm_mday < 1 || parts.tm_mday > 31 || parts.tm_hour > 23 || parts.tm_min > 59 ||
      parts.tm_sec > 60)
    return std::nullopt;
  const bool utc = match[7].length() > 0;
  // A negative value lets mktime work out whether daylight saving applies to a local time.
  parts.tm_isdst = -1;
  const std::time_t seconds = utc ? timegm(&parts) : std::mktime(&parts);
  if (seconds == -1) return std::nullopt;
  return std::chrono::system_clock::from_time_t(seconds);
}

std::optional<Size> ParseSize(const std::string& text) {
  // Five digits at most keep stoi in range: 99999x540 still converts and is then refused by the
  // limits below.
  static const std::regex pattern(R"((\d{1,5})x(\d{1,5}))");
  std::smatch match;
  if (!std::regex_match(text, match, pattern)) return std::nullopt;
  Size size{std::stoi(match[1]), std::stoi(match[2])};
  if (size.width < kMinSide || size.height < kMinSide || size.width > kMaxSide || size.height > kMaxSide)
    return std::nullopt;
  return size;
}

std::filesystem::path DefaultDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "pawtallow";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "pawtallow";
  return std::filesystem::current_path() / "pawtallow-data";
}

ParseResult ParseOptions(Program program, const std::vector<std::string>& arguments) {
  const bool driver = program == Program::Driver;
  CLI::App cli(driver ? "Runs Pawtallow off screen, one command a line, and answers each in JSON."
                      : "Pawtallow: run a hotel for dogs.",
               driver ? "pawtallow-drive" : "pawtallow");
  std::string data, now, size, server, script;
  uint64_t seed = 0;
  cli.add_option("--data", data, "Folder of the save file and settings");
  auto* seedOption = cli.add_option("--seed", seed, "Seed of every random draw");
  cli.add_option("--now", now, "Wall clock at start, as 2026-12-29T12:00:00Z (UTC) or without Z (local)");
  cli.add_option("--size", size, "Size in pixels, as 540x960");
  cli.add_option("--server", server, "URL of a Pawtallow server; the embedded backend otherwise");
  if (driver) cli.add_option("script", script, "Script of commands; standard input otherwise");

  // CLI11 wants argv with the program's name first, last argument first in its own vector form.
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  // CallForHelp derives from ParseError, so it has to be caught first; otherwise a request for
  // help would end with code 2.
  try {
    cli.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    return {std::nullopt, 0, cli.help()};
  } catch (const CLI::ParseError& error) {
    return {std::nullopt, 2, error.what()};
  }

  Options options;
  options.dataFolder = data.empty() ? DefaultDataFolder() : std::filesystem::path(data);
  // Tests whether --seed was given, not its value, so that --seed 0 counts as a seed.
  if (*seedOption) options.seed = seed;
  if (!now.empty()) {
    options.now = ParseTime(now);
    if (!options.now) return {std::nullopt, 2, "--now: not a time like 2026-12-29T12:00:00Z: " + now};
  }
  if (!size.empty()) {
    options.size = ParseSize(size);
    if (!options.size) return {std::nullopt, 2, "--size: not a size like 540x960: " + size};
  }
  // rfind from position 0 can match only at the start, which makes it a test of the prefix.
  if (!server.empty() && server.rfind("http://", 0) != 0 && server.rfind("https://", 0) != 0)
    return {std::nullopt, 2, "--server: not an http:// or https:// URL: " + server};
  options.server = server;
  options.script = script;
  return {options, 0, ""};
}

}  // namespace paw::app
