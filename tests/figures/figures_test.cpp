// The figures' table read from a small bench result: a figure that holds and one that does not, a counter
// scaled to its unit, a time converted from the run's unit, a skipped run, one never run, one whose figure
// needs a condition the run did not meet, and a figure the bench does not measure.
#include "figures/figures.h"

#include <gtest/gtest.h>

namespace figures {
namespace {

const nlohmann::json kResults = nlohmann::json::parse(R"({"benchmarks": [
  {"name": "Tween/500", "run_type": "iteration", "real_time": 5.8, "time_unit": "ns", "s_per_step": 6e-9},
  {"name": "Frame/iterations:1/real_time", "run_type": "iteration", "real_time": 3, "time_unit": "s",
   "calls": 180},
  {"name": "Frame/iterations:1/real_time_mean", "run_type": "aggregate", "calls": 1},
  {"name": "Startup/iterations:1", "run_type": "iteration", "error_occurred": true, "error_message": "no GPU"},
  {"name": "Board/iterations:1000/real_time", "run_type": "iteration", "p99": 3, "postgres": 0}
]})");

TEST(FiguresTest, EachFigureIsReadFromItsRunAndHeldToItsTarget) {
  const std::vector<Figure> figures = {
      {"2", "tween step", "Tween/500", "s_per_step", Rule::AtMost, 10, "ns", 1e9},
      {"5", "frame calls", "Frame", "calls", Rule::AtMost, 150, ""},
      {"5", "frame time", "Frame", "real_time", Rule::AtMost, 2000, "ms"},
      {"4", "start", "Startup", "x", Rule::AtMost, 3, "x"},
      {"6", "never", "Missing", "x", Rule::AtLeast, 50, "x"},
      {"11", "board", "Board", "p99", Rule::AtMost, 50, "ms", 1, "postgres", "needs PostgreSQL"},
      {"12", "test time", "", "", Rule::AtMost, 10, "min", 1, "", "time scripts/test"},
  };
  const std::vector<Row> rows = Rows(kResults, figures);
  ASSERT_EQ(rows.size(), figures.size());
  struct Expected {
    const char *target, *measured, *holds;
  };
  const Expected expected[] = {
      {"<= 10 ns", "6.00 ns", "yes"},          {"<= 150", "180", "no"},  // the iteration's counter, not the aggregate's
      {"<= 2000 ms", "3000 ms", "no"},         {"<= 3 x", "skipped: no GPU", "-"},
      {">= 50 x", "not run (Missing)", "-"},   {"<= 50 ms", "3.00 ms (needs PostgreSQL)", "-"},
      {"<= 10 min", "time scripts/test", "-"},
  };
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(figures[i].what);
    EXPECT_EQ(rows[i].target, expected[i].target);
    EXPECT_EQ(rows[i].measured, expected[i].measured);
    EXPECT_EQ(rows[i].holds, expected[i].holds);
  }
}

TEST(FiguresTest, TheTablePadsItsColumnsToTheWidestCell) {
  const std::vector<Row> rows = {{"2   a", "<= 10 µs", "6.00 µs", "yes"}, {"12  a longer one", "-", "-", "-"}};
  const std::string table = Table(rows);
  EXPECT_EQ(table,
            "Issue and figure  Target    Measured  Holds\n"
            "2   a             <= 10 µs  6.00 µs   yes\n"
            "12  a longer one  -         -         -\n");
}

}  // namespace
}  // namespace figures
