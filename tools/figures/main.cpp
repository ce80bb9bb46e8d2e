// pawtallow-figures RESULTS.json: prints every figure of the game beside its target, as one run of the
// bench (--benchmark_out=RESULTS.json) measured it.
#include <cstdio>
#include <fstream>
#include <iostream>

#include "figures/figures.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: pawtallow-figures RESULTS.json (the bench's --benchmark_out)\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  const nlohmann::json results = nlohmann::json::parse(in, nullptr, false);
  if (!in || results.is_discarded()) {
    std::cerr << "pawtallow-figures: " << argv[1] << " is not the bench's JSON results\n";
    return 1;
  }
  std::cout << figures::Table(figures::Rows(results, figures::GameFigures()));
  return 0;
}
