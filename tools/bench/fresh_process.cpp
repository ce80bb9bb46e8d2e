/*
 * Runs the same benchmark function in two processes, telling them apart by an environment
 * variable. The parent spawns its own executable with a filter and a pipe descriptor number in
 * that variable; the child reaches the same RunFresh, finds the variable, measures and writes text
 * lines. The parent reads until the pipe closes, parses the lines and turns them into counters.
 */
#include "fresh_process.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <sstream>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {
namespace {

// The environment variable that tells the fresh process to measure and where to write: the number of the file
// descriptor that takes a line "name value" for each figure, or one line "error ..." instead.
constexpr const char* kFiguresTo = "PAWTALLOW_BENCH_FIGURES_FD";

void Send(int out, const std::string& text) {
  for (size_t sent = 0; sent < text.size();) {
    // A pipe may take only part of the text, so each write resumes at the first unsent byte.
    const ssize_t wrote = ::write(out, text.data() + sent, text.size() - sent);
    if (wrote <= 0) break;
    sent += static_cast<size_t>(wrote);
  }
}

}  // namespace

bool MeasureHereIfFresh(const Measure& measure) {
  const char* out = std::getenv(kFiguresTo);
  if (out == nullptr) return false;
  const int fd = std::atoi(out);
  Figures figures;
  std::string error;
  std::ostringstream lines;
  if (measure(figures, error)) {
    // Seventeen significant digits bring a double back unchanged from its text.
    lines.precision(17);
    for (const auto& [name, value] : figures) lines << name << ' ' << value << '\n';
  } else {
    lines << "error " << error << '\n';
  }
  Send(fd, lines.str());
  ::close(fd);
  return true;
}

bool MeasureInFreshProcess(const std::string& name, Figures& figures, std::string& error) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) {
    error = "no pipe for the measuring process";
    return false;
  }
  // The writing end goes to the child under its own number, open across the exec.
  const int childEnd = ::fcntl(ends[1], F_DUPFD, 3);
  ::close(ends[1]);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's own benchmark report is dropped, so it doesn't mix with the parent's.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  // "GameMemory" gives "^GameMemory/", which matches "GameMemory/iterations:1"; the slash needs a
  // bench registered with an argument or a fixed iteration count.
  std::string program = "/proc/self/exe", filter = "--benchmark_filter=^" + name + "/";
  char* arguments[] = {program.data(), filter.data(), nullptr};
  const std::string key = std::string(kFiguresTo) + "=";
  std::vector<std::string> environment{key + std::to_string(childEnd)};
  for (char** variable = environ; *variable != nullptr; ++variable)
    if (std::string(*variable).rfind(key, 0) != 0) environment.emplace_back(*variable);
  std::vector<char*> variables;
  variables.reserve(environment.size() + 1);
  // These pointers lead into the strings of `environment`, which must not change until the spawn
  // returns.
  for (std::string& variable : environment) variables.push_back(variable.data());
  variables.push_back(nullptr);
  pid_t child = 0;
  const int spawned = ::posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, variables.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(childEnd);
  if (spawned != 0) {
    ::close(ends[0]);
    error = "the measuring process could not be started";
    return false;
  }
  std::string text;
  char buffer[4096];
  // Read to the end before waiting: a child blocked on a full pipe would never exit. The end comes
  // only because the parent has closed its own copies of the writing end.
  for (ssize_t got; (got = ::read(ends[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(got));
  ::close(ends[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  std::istringstream lines(text);
  std::string figure;
  double value = 0;
  while (lines >> figure) {
    if (figure == "error") {
      std::getline(lines >> std::ws, error);
      return false;
    }
    if (lines >> value) figures[figure] = value;
  }
  // Tests the caller's map, so it must be passed in empty.
  if (figures.empty()) {
    error = "the measuring process sent no figures (exit status " + std::to_string(status) + ")";
    return false;
  }
  return true;
}

void RunFresh(benchmark::State& state, const std::string& name, const Measure& measure,
              const std::function<bool(const Figures&)>& over, const char* overLimit) {
  for (auto _ : state) {
    if (MeasureHereIfFresh(measure)) continue;
    Figures figures;
    std::string error;
    if (!MeasureInFreshProcess(name, figures, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    for (const auto& [figure, value] : figures) state.counters[figure] = value;
    if (over(figures)) state.SetLabel(overLimit);
  }
}

}  // namespace bench
