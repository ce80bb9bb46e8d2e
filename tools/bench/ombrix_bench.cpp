// Ombrix figures: adding, multiplying and comparing amounts, in nanoseconds each, with the allocations
// that one operation makes (the budget is 10 ns and none).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "allocation_counter.h"
#include "game/core/game_manager.h"
#include "game/core/ombrix.h"

namespace {

using paw::Ombrix;

constexpr size_t kAmounts = 1024;  // a power of two, so that the index wraps with a mask

// Amounts spread over powers 0 to 6, as a hotel's cash, prices and income are.
std::vector<Ombrix> Amounts(uint32_t seed, int maxPower) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> mantissa(1, 999);
  std::uniform_int_distribution<int> power(0, maxPower);
  std::vector<Ombrix> amounts;
  for (size_t i = 0; i < kAmounts; ++i) amounts.emplace_back(mantissa(random), power(random));
  return amounts;
}

void ReportAllocations(benchmark::State& state, int64_t before) {
  state.counters["allocs/op"] =
      benchmark::Counter(static_cast<double>(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
}

// Income added to cash: the second operand at the first's power or one or two below it.
std::vector<Ombrix> Below(const std::vector<Ombrix>& amounts, uint32_t seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> mantissa(1, 999);
  std::uniform_int_distribution<int> drop(0, 2);
  std::vector<Ombrix> below;
  below.reserve(amounts.size());
  for (const Ombrix& amount : amounts)
    below.emplace_back(mantissa(random), std::max<int64_t>(amount.kPow - drop(random), 0));
  return below;
}

// The loop alone (one amount read and kept), to subtract from the figures below.
void BM_OmbrixLoopAlone(benchmark::State& state) {
  auto a = Amounts(0, 6);
  size_t i = 0;
  for (auto _ : state) {
    Ombrix copy = a[i];
    benchmark::DoNotOptimize(copy);
    i = (i + 1) & (kAmounts - 1);
  }
}
BENCHMARK(BM_OmbrixLoopAlone);

void BM_OmbrixAdd(benchmark::State& state) {
  auto a = Amounts(1, 6);
  auto b = state.range(0) == 0 ? Below(a, 2) : Amounts(2, 6);
  size_t i = 0;
  int64_t before = bench::Allocations();
  for (auto _ : state) {
    Ombrix sum = a[i] + b[i];
    benchmark::DoNotOptimize(sum);
    i = (i + 1) & (kAmounts - 1);
  }
  ReportAllocations(state, before);
}
// 0: income added to cash (powers close); 1: both operands spread over powers 0 to 6 at random.
BENCHMARK(BM_OmbrixAdd)->Arg(0)->Arg(1);

void BM_OmbrixSubtract(benchmark::State& state) {
  auto a = Amounts(3, 6), b = Amounts(4, 6);
  size_t i = 0;
  int64_t before = bench::Allocations();
  for (auto _ : state) {
    Ombrix difference = a[i] - b[i];
    benchmark::DoNotOptimize(difference);
    i = (i + 1) & (kAmounts - 1);
  }
  ReportAllocations(state, before);
}
BENCHMARK(BM_OmbrixSubtract);

void BM_OmbrixMultiply(benchmark::State& state) {
  auto a = Amounts(5, 6);
  const double factors[] = {1.07, 0.75, 2.0, 1500.0};
  size_t i = 0;
  int64_t before = bench::Allocations();
  for (auto _ : state) {
    Ombrix product = a[i] * factors[i & 3];
    benchmark::DoNotOptimize(product);
    i = (i + 1) & (kAmounts - 1);
  }
  ReportAllocations(state, before);
}
BENCHMARK(BM_OmbrixMultiply);

void BM_OmbrixCompare(benchmark::State& state) {
  auto a = Amounts(6, 6), b = Amounts(7, 6);
  size_t i = 0;
  int64_t before = bench::Allocations();
  for (auto _ : state) {
    bool affordable = a[i] >= b[i];
    benchmark::DoNotOptimize(affordable);
    i = (i + 1) & (kAmounts - 1);
  }
  ReportAllocations(state, before);
}
BENCHMARK(BM_OmbrixCompare);

void BM_OmbrixCompareWithWholeNumber(benchmark::State& state) {
  auto a = Amounts(8, 2);
  size_t i = 0;
  int64_t before = bench::Allocations();
  for (auto _ : state) {
    bool below = a[i] < 1000;
    benchmark::DoNotOptimize(below);
    i = (i + 1) & (kAmounts - 1);
  }
  ReportAllocations(state, before);
}
BENCHMARK(BM_OmbrixCompareWithWholeNumber);

// For comparison: the cash label builds a text and is expected to allocate.
void BM_FormatCashString(benchmark::State& state) {
  auto a = Amounts(9, 6);
  size_t i = 0;
  int64_t before = bench::Allocations();
  for (auto _ : state) {
    auto label = paw::GameManager::FormatCashString(a[i]);
    benchmark::DoNotOptimize(label);
    i = (i + 1) & (kAmounts - 1);
  }
  ReportAllocations(state, before);
}
BENCHMARK(BM_FormatCashString);

}  // namespace
