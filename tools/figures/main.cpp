// pawtallow-figures RESULTS.json...: prints every figure of the game beside its target, as the bench's runs
// (--benchmark_out=RESULTS.json) measured it.
#include <exception>
#include <fstream>
#include <iostream>

#include "figures/figures.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: pawtallow-figures RESULTS.json... (the bench's --benchmark_out, one file a run)\n";
    return 2;
  }
  // The runs of every file, as if from one.
  nlohmann::json results = {{"benchmarks", nlohmann::json::array()}};
  for (int i = 1; i < argc; ++i) {
    try {
      std::ifstream in(argv[i]);
      const nlohmann::json run = nlohmann::json::parse(in);
      for (const nlohmann::json& benchmark : run.at("benchmarks")) results["benchmarks"].push_back(benchmark);
    } catch (const std::exception& failure) {
      std::cerr << "pawtallow-figures: " << argv[i] << " is not the bench's JSON results: " << failure.what() << "\n";
      return 1;
    }
  }
  std::cout << figures::Table(figures::Rows(results, figures::GameFigures()));
  return 0;
}
