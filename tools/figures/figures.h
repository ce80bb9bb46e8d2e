// The figures the game is held to, each with its target and where the bench measures it, and the table that
// sets them beside what one run of the bench measured. The measured values come from the JSON the bench
// writes (--benchmark_out); a figure the bench does not measure names what does.
#pragma once

#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace figures {

enum class Rule { AtMost, AtLeast };

struct Figure {
  std::string issue;      // where the figure was asked for
  std::string what;       // the figure, in a few words
  std::string benchmark;  // the benchmark's name, without the run's own suffixes; empty: not in the bench
  std::string counter;    // one of its counters, or "real_time"
  Rule rule = Rule::AtMost;
  double limit = 0;
  std::string unit;  // as printed; real_time is converted to it from the run's time unit
  double scale = 1;  // a counter's value times this is in `unit`
  // A counter that must be non-zero for the figure to count (the backend's PostgreSQL), and what to do
  // otherwise; or, for a figure not in the bench, where it is measured.
  std::string needs;
  std::string otherwise;
};

struct Row {
  std::string figure, target, measured, holds;
};

// Every figure of the game, in the order of the issues that asked for them.
const std::vector<Figure>& GameFigures();

// One row a figure, read from the bench's JSON results.
std::vector<Row> Rows(const nlohmann::json& results, std::span<const Figure> figures);

// The rows as a plain table with a heading, columns padded to their widest cell.
std::string Table(std::span<const Row> rows);

}  // namespace figures
