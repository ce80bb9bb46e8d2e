/*
 * Runs the command-line and time parsers on fixed texts and checks both what they accept and how
 * they refuse. A good line fills the optional options; a bad one leaves them empty and gives a
 * non-zero exit code with a message.
 */
#include "app/options.h"

#include <gtest/gtest.h>

namespace paw::app {
namespace {

TEST(Options, ReadsEveryOptionOfTheDriver) {
  auto result = ParseOptions(Program::Driver, {"--data", "/tmp/x", "--seed", "7", "--now", "2026-12-29T12:30:00Z",
                                               "--size", "540x960", "--server", "http://127.0.0.1:8080", "play.txt"});
  ASSERT_TRUE(result.options) << result.message;
  const Options& options = *result.options;
  EXPECT_EQ(options.dataFolder, "/tmp/x");
  EXPECT_EQ(options.seed, 7u);
  EXPECT_EQ(std::chrono::system_clock::to_time_t(*options.now), 1798547400);
  EXPECT_EQ(options.size->width, 540);
  EXPECT_EQ(options.size->height, 960);
  EXPECT_EQ(options.server, "http://127.0.0.1:8080");
  EXPECT_EQ(options.script, "play.txt");
}

TEST(Options, RefusesBadInputWithOneLine) {
  struct Case {
    std::vector<std::string> arguments;
  };
  // The last case is a bare script name, which the driver accepts above but the game refuses.
  for (const Case& bad : std::vector<Case>{{{"--frobnicate"}},
                                           {{"--size", "wide"}},
                                           {{"--size", "10x10"}},
                                           {{"--now", "yesterday"}},
                                           {{"--now", "2026-13-01T00:00Z"}},
                                           {{"--server", "file:///etc/passwd"}},
                                           {{"--seed", "many"}},
                                           {{"script.txt"}}}) {
    auto result = ParseOptions(Program::Game, bad.arguments);
    EXPECT_FALSE(result.options) << bad.arguments.front();
    EXPECT_NE(result.exitCode, 0);
    // Drops trailing newlines, so that a break found below lies inside the message. For an empty
    // or all-newline message npos + 1 wraps to 0, and the empty line fails the next check.
    const std::string line = result.message.substr(0, result.message.find_last_not_of('\n') + 1);
    EXPECT_FALSE(line.empty());
    EXPECT_EQ(line.find('\n'), std::string::npos) << result.message;
  }
}

TEST(Options, LocalAndUtcTimesDifferByTheZone) {
  auto utc = ParseTime("2026-06-01T08:00Z");
  auto local = ParseTime("2026-06-01T08:00");
  ASSERT_TRUE(utc && local);
  // Without a Z the time is in the machine's zone, so the hour is checked through localtime_r and
  // the test holds in whatever zone it runs.
  std::time_t t = std::chrono::system_clock::to_time_t(*local);
  std::tm parts{};
  localtime_r(&t, &parts);
  EXPECT_EQ(parts.tm_hour, 8);
  EXPECT_EQ(std::chrono::system_clock::to_time_t(*utc), 1780300800);
}

}  // namespace
}  // namespace paw::app
