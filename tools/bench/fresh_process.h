// Running one bench in a process of its own. The benches run before it in the same process leave the graphics
// driver loaded and the heap grown, so a figure read against an empty GL context's cost (the start, the
// resident memory) would be read against a floor that is no longer there. Such a bench starts this program
// afresh on itself alone, which measures and sends its figures back over a pipe.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace benchmark {
class State;
}

namespace bench {

using Figures = std::map<std::string, double>;
// Measures into the figures; false, with the error told, when it could not.
using Measure = std::function<bool(Figures&, std::string&)>;

// In the fresh process (the one started by MeasureInFreshProcess), runs `measure` and sends what it gives,
// and returns true; anywhere else does nothing and returns false.
bool MeasureHereIfFresh(const Measure& measure);

// Starts this program afresh on the one benchmark `name` and reads back the figures its MeasureHereIfFresh sent;
// false, with `error` told, when it could not be started or measured nothing.
bool MeasureInFreshProcess(const std::string& name, Figures& figures, std::string& error);

// The whole of such a bench, `name`, for its loop: in the fresh process measures and sends; started by the
// bench program, starts the fresh process and gives what it measured as the bench's counters, with the label
// `overLimit` when `over` finds a figure past its limit, or skips with the error.
void RunFresh(benchmark::State& state, const std::string& name, const Measure& measure,
              const std::function<bool(const Figures&)>& over, const char* overLimit);

}  // namespace bench
