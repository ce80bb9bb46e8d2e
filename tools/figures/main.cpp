// pawtallow-figures RESULTS.json: prints every figure of the game beside its target, as one run of the
// bench (--benchmark_out=RESULTS.json) measured it.
#include <exception>
#include <fstream>
#include <iostream>

#include "figures/figures.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: pawtallow-figures RESULTS.json (the bench's --benchmark_out)\n";
    return 2;
  }
  try {
    std::ifstream in(argv[1]);
    const nlohmann::json results = nlohmann::json::parse(in);
    std::cout << figures::Table(figures::Rows(results, figures::GameFigures()));
    return 0;
  } catch (const std::exception& failure) {
    std::cerr << "pawtallow-figures: " << argv[1] << " is not the bench's JSON results: " << failure.what() << "\n";
    return 1;
  }
}
