// fivestack-drive: the headless driver. Reads one command a line on standard
// input and answers one JSON object a line. Options: --store DIR, --seed N.
#include <cstdlib>
#include <iostream>
#include <string>

#include "driver/Driver.h"

int main(int argc, char** argv) {
  std::string store;
  std::uint64_t seed = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--store" && i + 1 < argc) {
      store = argv[++i];
    } else if (arg == "--seed" && i + 1 < argc) {
      seed = std::strtoull(argv[++i], nullptr, 10);
    } else {
      std::cerr << "usage: fivestack-drive [--store DIR] [--seed N]\n";
      return 2;
    }
  }
  fs::Driver driver(store, seed);
  std::string line;
  while (!driver.exitCode() && std::getline(std::cin, line)) {
    if (line.empty()) continue;
    std::cout << driver.handleLine(line) << std::endl;
  }
  return driver.exitCode().value_or(0);
}
