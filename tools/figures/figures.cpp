/*
 * Compares benchmark results, given as JSON, with a fixed list of figures and lays them out as a
 * text table. GameFigures holds the list, Rows turns each figure into a row of finished text, and
 * Table lines the rows up. RowOf does the judging: FindRun picks the benchmark's run, Measured
 * converts its value to the figure's unit, and the rule and limit decide the last column. A figure
 * without a usable value still gets its row, with the reason in place of the number.
 */
#include "figures/figures.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace figures {
namespace {

using nlohmann::json;

constexpr const char* kNone = "-";

// A benchmark's name without the parts the run adds to it ("iterations:1", "real_time", ...).
std::string BareName(const std::string& name) {
  // Works through the parts between slashes and joins those it keeps.
  // FloatTweenStep/500/iterations:1/real_time becomes FloatTweenStep/500, while fps:30 and full:0
  // stay, since they tell one run of WindowFramePacing from another.
  std::string bare;
  size_t start = 0;
  while (start <= name.size()) {
    // Without another slash find gives npos, which min turns into the length; start then becomes
    // length + 1 and the loop ends after the last part.
    const size_t end = std::min(name.find('/', start), name.size());
    const std::string part = name.substr(start, end - start);
    const bool added = part == "real_time" || part == "process_time" || part.rfind("iterations:", 0) == 0 ||
                       part.rfind("min_time:", 0) == 0 || part.rfind("repeats:", 0) == 0 ||
                       part.rfind("threads:", 0) == 0;
    if (!added) bare += (bare.empty() ? "" : "/") + part;
    start = end + 1;
  }
  return bare;
}

// Returns a pointer into results, which must outlive it, or null when no run matches.
const json* FindRun(const json& results, const std::string& benchmark) {
  // Reading a missing key of a const json through [] is undefined, so the key is tested first.
  if (!results.contains("benchmarks")) return nullptr;
  for (const json& run : results["benchmarks"]) {
    // Repeated benchmarks also report aggregates such as the mean; these are passed over. An entry
    // without run_type counts as a plain run, and the first match is taken.
    if (run.value("run_type", "iteration") != "iteration") continue;
    if (BareName(run.value("name", "")) == benchmark) return &run;
  }
  return nullptr;
}

// Seconds in one of the run's time units.
double SecondsPer(const std::string& unit) {
  if (unit == "ns") return 1e-9;
  if (unit == "us") return 1e-6;
  if (unit == "ms") return 1e-3;
  return 1;
}

// The figures write microseconds as µs where the results write us, hence a second function. Any
// other unit, even none, counts as seconds.
double UnitSeconds(const std::string& unit) {
  if (unit == "ns") return 1e-9;
  if (unit == "µs") return 1e-6;
  if (unit == "ms") return 1e-3;
  return 1;
}

std::optional<double> Measured(const json& run, const Figure& figure) {
  if (figure.counter == "real_time") {
    if (!run.contains("real_time")) return std::nullopt;
    // Converts by way of seconds: 2.5 in us for a figure in ns gives 2.5 * 1e-6 / 1e-9 = 2500. The
    // figure's scale plays no part here.
    const double seconds = run["real_time"].get<double>() * SecondsPer(run.value("time_unit", "ns"));
    return seconds / UnitSeconds(figure.unit);
  }
  if (!run.contains(figure.counter) || !run[figure.counter].is_number()) return std::nullopt;
  // A counter comes without a time unit, so the figure's scale converts it: 8e-9 s a step times
  // 1e9 is 8 ns.
  return run[figure.counter].get<double>() * figure.scale;
}

// Shows fewer decimals as the size grows: 0.00123 gives 0.0012, 0.5 gives 0.50, 12.34 gives 12.3,
// 123.4 gives 123 and 1234567 gives 1.23e+06. The absolute value picks the format, so a negative
// number is shown like its positive twin.
std::string Number(double value) {
  if (value == 0) return "0";
  const double size = std::abs(value);
  if (size >= 1e6) return fmt::format("{:.3g}", value);
  if (size >= 100) return fmt::format("{:.0f}", value);
  if (size >= 10) return fmt::format("{:.1f}", value);
  if (size >= 0.01) return fmt::format("{:.2f}", value);
  return fmt::format("{:.2g}", value);
}

std::string WithUnit(double value, const std::string& unit) {
  return unit.empty() ? Number(value) : Number(value) + " " + unit;
}

// Starts with no verdict and returns early from each case that cannot be judged, so only a value
// that passes all the tests reaches the comparison at the end.
Row RowOf(const json& results, const Figure& figure) {
  Row row;
  // Padding the issue to three characters starts the descriptions in one column for 4 and 11
  // alike.
  row.figure = fmt::format("{:<3} {}", figure.issue, figure.what);
  if (figure.limit != figure.limit) {  // NaN: reported, held to nothing
    row.target = kNone;
  } else {
    // The general format drops needless zeros: 28.5 stays 28.5, 10 is 10, and 1e6 becomes 1e+06.
    const std::string limit = fmt::format("{:g}", figure.limit);
    row.target =
        (figure.rule == Rule::AtMost ? "<= " : ">= ") + (figure.unit.empty() ? limit : limit + " " + figure.unit);
  }
  row.holds = kNone;
  // A figure with no benchmark shows its fixed text; a limit it has still appears as the target,
  // but the last column stays "-".
  if (figure.benchmark.empty()) {
    row.measured = figure.otherwise;
    return row;
  }
  const json* run = FindRun(results, figure.benchmark);
  if (run == nullptr) {
    row.measured = "not run (" + figure.benchmark + ")";
    return row;
  }
  // Google Benchmark sets this when a benchmark skips itself with an error; the run is still
  // listed, but without a result to judge.
  if (run->value("error_occurred", false)) {
    row.measured = "skipped: " + run->value("error_message", std::string("no reason given"));
    return row;
  }
  const std::optional<double> value = Measured(*run, figure);
  if (!value) {
    row.measured = "no " + figure.counter + " in " + figure.benchmark;
    return row;
  }
  row.measured = WithUnit(*value, figure.unit);
  // The counter named by needs has to be present and not zero for the figure to count. Otherwise
  // the value is shown with the reason after it, as in "12.0 ms (reason)", and is not held to the
  // limit.
  if (!figure.needs.empty() && !(run->contains(figure.needs) && (*run)[figure.needs].get<double>() != 0)) {
    row.measured += " (" + figure.otherwise + ")";
    return row;
  }
  // True for every number but NaN. The unrounded value is compared: 8.001 against at most 8 shows
  // as 8.00 yet gives "no".
  if (figure.limit == figure.limit) {
    const bool holds = figure.rule == Rule::AtMost ? *value <= figure.limit : *value >= figure.limit;
    row.holds = holds ? "yes" : "no";
  }
  return row;
}

// As a limit this marks a figure that is shown but not judged; RowOf knows it by its being unequal
// to itself.
constexpr double kReported = NAN;

}  // namespace

// Built on the first call and kept until the program ends, so the reference stays valid. Entries
// are filled by position: issue, text, benchmark, counter, rule, limit, unit, scale, needs,
// otherwise; a scale of 1 is written out where a later field has to be reached. The benchmark must
// be spelled as BareName leaves it, arguments included, or the row reads "not run".
const std::vector<Figure>& GameFigures() {
  static const std::string postgres =
      "on SQLite, not the figure: set PAWTALLOW_BENCH_DATABASE to a PostgreSQL database's URL";
  static const std::vector<Figure> figures = {
      {"2", "a running float tween's step, 500 running", "FloatTweenStep/500", "s_per_tween_step", Rule::AtMost, 10,
       "ns", 1e9},
      {"2", "a running float tween's step, 5,000 running", "FloatTweenStep/5000", "s_per_tween_step", Rule::AtMost, 10,
       "ns", 1e9},
      {"2", "allocations a frame: running tweens, waiting routines", "FrameAllocations", "allocations_per_frame",
       Rule::AtMost, 0, ""},
      {"2", "allocations a frame: an unchanged canvas", "CanvasSteadyFrame", "allocations_per_frame", Rule::AtMost, 0,
       ""},
      {"2", "an inactive subtree costs nothing", "", "", Rule::AtMost, kReported, "", 1, "",
       "not in the bench: LifecycleTest (scripts/test)"},
      {"2", "the floor: a clear and one full-screen quad, 540 x 960", "RenderFloor", "real_time", Rule::AtMost,
       kReported, "ms"},
      {"3", "the main screen's interface, draw calls", "", "", Rule::AtMost, 12, "", 1, "",
       "not in the bench: MainScreen tests (scripts/test)"},
      {"3", "any panel, draw calls; a hidden one costs nothing", "", "", Rule::AtMost, 30, "", 1, "",
       "not in the bench: Panels tests (scripts/test)"},
      {"4", "big numbers: add (income to cash)", "BM_OmbrixAdd/0", "real_time", Rule::AtMost, 10, "ns"},
      {"4", "big numbers: add (any powers)", "BM_OmbrixAdd/1", "real_time", Rule::AtMost, 10, "ns"},
      {"4", "big numbers: multiply", "BM_OmbrixMultiply", "real_time", Rule::AtMost, 10, "ns"},
      {"4", "big numbers: compare", "BM_OmbrixCompare", "real_time", Rule::AtMost, 10, "ns"},
      {"4", "big numbers: allocations an add", "BM_OmbrixAdd/1", "allocs/op", Rule::AtMost, 0, ""},
      {"4", "big numbers: allocations a multiply", "BM_OmbrixMultiply", "allocs/op", Rule::AtMost, 0, ""},
      {"4", "big numbers: allocations a compare", "BM_OmbrixCompare", "allocs/op", Rule::AtMost, 0, ""},
      {"4", "Refresh with ten rooms", "HubRefreshTenRooms", "s_per_refresh", Rule::AtMost, 20, "µs", 1e6},
      {"4", "texts an unchanged Refresh lays out again", "HubRefreshTenRooms", "texts_relaid_by_a_refresh",
       Rule::AtMost, 0, ""},
      {"4", "first frame, times an empty window's", "StartUp", "first_frame_x", Rule::AtMost, 3, "x"},
      {"4", "game scene loaded, times an empty window's", "StartUp", "game_loaded_x", Rule::AtMost, 8, "x"},
      {"5", "full hotel frame, camera moving, times the floor", "FullHotelFrame", "moving_x", Rule::AtMost, 35, "x"},
      {"5", "full hotel frame, camera resting, times the floor", "FullHotelFrame", "resting_x", Rule::AtMost, 20, "x"},
      {"5", "full hotel frame, camera moving, draw calls", "FullHotelFrame", "moving_draw_calls", Rule::AtMost, 150,
       ""},
      {"5", "full hotel frame, camera resting, draw calls", "FullHotelFrame", "resting_draw_calls", Rule::AtMost, 150,
       ""},
      {"5", "a clean bake; an unchanged one; its output", "", "", Rule::AtMost, kReported, "", 1, "",
       "not in the bench: time the bake of a fresh build folder (<= 90 s, 0 s, 60 MB)"},
      {"6", "full hotel without drawing, times real time at 60 fps", "FullHotelFrame", "realtime_x", Rule::AtLeast, 50,
       "x"},
      {"6", "guests' frame cost, 80 against 10 guests", "GuestsCostGrowth", "ratio", Rule::AtMost, 8, "x"},
      {"6", "idle dogs of the pool cost nothing", "", "", Rule::AtMost, kReported, "", 1, "", "not in the bench"},
      {"7", "opening a panel, the dearest", "PanelOpening", "ms_dearest_opening", Rule::AtMost, 8, "ms"},
      {"7", "the renovation's frame", "RenovationFrames", "ms_renovation_step", Rule::AtMost, 8, "ms"},
      {"7", "the frame after the renovation", "RenovationFrames", "ms_next_frame", Rule::AtMost, 8, "ms"},
      {"8", "opening the gallery (the dogs' panel)", "PanelOpening", "ms_ButtonDogs", Rule::AtMost, 8, "ms"},
      {"8", "changing the breed in a 3D preview", "", "", Rule::AtMost, 8, "ms", 1, "", "not in the bench"},
      {"11", "leaderboard, top and 25 around, 99th percentile", "BM_BackendLeaderboardAtAnyRank", "p99_ms",
       Rule::AtMost, 50, "ms", 1, "postgres", postgres},
      {"11", "leaderboard board size", "BM_BackendLeaderboardAtAnyRank", "players", Rule::AtLeast, 1e6, "", 1,
       "postgres", postgres},
      {"11", "statistic updates a second from 32 clients", "BM_BackendStatisticUpdatesFrom32Clients", "updates_per_s",
       Rule::AtLeast, 1000, "", 1, "postgres", postgres},
      {"11", "clients losing confirmed updates to a kill", "BM_BackendKilledServerKeepsWhatItConfirmed",
       "clients_losing_updates", Rule::AtMost, 0, "", 1, "postgres", postgres},
      {"12", "resident memory above an empty GL window, peak", "GameMemory", "peak_above_floor_mib", Rule::AtMost, 150,
       "MiB"},
      {"12", "resident memory growth over eight hours", "GameMemory", "growth_mib", Rule::AtMost, 8, "MiB"},
      {"12", "frames a second held at 30, small hotel", "WindowFramePacing/fps:30/full:0", "fps_held", Rule::AtLeast,
       28.5, ""},
      {"12", "frames a second held at 60, small hotel", "WindowFramePacing/fps:60/full:0", "fps_held", Rule::AtLeast,
       57, ""},
      {"12", "frames a second held at 30, full hotel", "WindowFramePacing/fps:30/full:1", "fps_held", Rule::AtLeast,
       28.5, ""},
      {"12", "frames a second held at 60, full hotel", "WindowFramePacing/fps:60/full:1", "fps_held", Rule::AtLeast, 57,
       ""},
      {"12", "game thread's busy share at 30, small hotel", "WindowFramePacing/fps:30/full:0", "game_thread_busy",
       Rule::AtMost, 0.9, ""},
      {"12", "game thread's busy share at 60, small hotel", "WindowFramePacing/fps:60/full:0", "game_thread_busy",
       Rule::AtMost, 0.9, ""},
      {"12", "game thread's busy share at 30, full hotel", "WindowFramePacing/fps:30/full:1", "game_thread_busy",
       Rule::AtMost, 0.9, ""},
      {"12", "game thread's busy share at 60, full hotel", "WindowFramePacing/fps:60/full:1", "game_thread_busy",
       Rule::AtMost, 0.9, ""},
      {"12", "processor time a frame at 60, full hotel", "WindowFramePacing/fps:60/full:1", "cpu_ms_per_frame",
       Rule::AtMost, kReported, "ms"},
      {"12", "a core's share while minimised, small hotel", "WindowFramePacing/fps:30/full:0", "minimised_cpu_pct",
       Rule::AtMost, 1, "%"},
      {"12", "a core's share while minimised, full hotel", "WindowFramePacing/fps:60/full:1", "minimised_cpu_pct",
       Rule::AtMost, 1, "%"},
      {"12", "a clean scripts/test on 8 cores", "", "", Rule::AtMost, 10, "min", 1, "",
       "not in the bench: time scripts/test on a fresh build folder"},
  };
  return figures;
}

// Gives one row for each figure, in the same order, so a benchmark that did not run still shows in
// the table.
std::vector<Row> Rows(const nlohmann::json& results, std::span<const Figure> figures) {
  std::vector<Row> rows;
  rows.reserve(figures.size());
  for (const Figure& figure : figures) rows.push_back(RowOf(results, figure));
  return rows;
}

std::string Table(std::span<const Row> rows) {
  const Row heading{"Issue and figure", "Target", "Measured", "Holds"};
  // Widths in characters, not bytes: the units hold a few that take two.
  const auto width = [](const std::string& text) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are left out: "20 µs" is 6 bytes but 5
    // characters.
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
  };
  // Starting from the headings keeps the columns wide enough for them when the cells are shorter
  // or there are no rows.
  size_t columns[3] = {width(heading.figure), width(heading.target), width(heading.measured)};
  for (const Row& row : rows) {
    columns[0] = std::max(columns[0], width(row.figure));
    columns[1] = std::max(columns[1], width(row.target));
    columns[2] = std::max(columns[2], width(row.measured));
  }
  std::string table;
  const auto line = [&](const Row& row) {
    const auto cell = [&](const std::string& text, size_t column) {
      // A column is at least as wide as its widest cell, so the unsigned subtraction cannot wrap;
      // two blanks part it from the next.
      return text + std::string(columns[column] - width(text) + 2, ' ');
    };
    table += cell(row.figure, 0) + cell(row.target, 1) + cell(row.measured, 2) + row.holds + "\n";
  };
  line(heading);
  for (const Row& row : rows) line(row);
  return table;
}

}  // namespace figures
