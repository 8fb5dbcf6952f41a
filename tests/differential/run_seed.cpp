// SPDX-License-Identifier: MIT
// The seeds of one run of the differential tests.
#include "run_seed.h"

#include <cstdlib>
#include <iterator>
#include <random>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace differential {
namespace {

// The seeds of a run that names none.
constexpr std::uint64_t kFixedSeeds[] = {0x6b657977'61790001, 0x6b657977'61790002,
                                         0x6b657977'61790003, 0x6b657977'61790004};

std::vector<std::uint64_t> seeds_of_run() {
  const char* given = std::getenv("KEYWAY_DIFFERENTIAL_SEED");
  if (given == nullptr || *given == '\0') {
    return {std::begin(kFixedSeeds), std::end(kFixedSeeds)};
  }
  if (std::string_view(given) == "fresh") {
    std::random_device device;
    return {(static_cast<std::uint64_t>(device()) << 32) | device()};
  }
  // Base 0 takes decimal, as how_to_repeat prints it, and also hexadecimal with a 0x prefix.
  return {static_cast<std::uint64_t>(std::strtoull(given, nullptr, 0))};
}

// Worked out once and kept: with "fresh", a second draw would give another seed, and every test of
// the process must share one list.
const std::vector<std::uint64_t>& run_seeds() {
  static const std::vector<std::uint64_t> seeds = seeds_of_run();
  return seeds;
}

// Stays 0 until for_each_run_seed sets it, and keeps the last seed after the loop.
std::uint64_t current_seed = 0;

}  // namespace

void for_each_run_seed(const std::function<void()>& check) {
  for (const std::uint64_t seed : run_seeds()) {
    current_seed = seed;
    // Must follow the assignment above, since how_to_repeat reads current_seed.
    SCOPED_TRACE(how_to_repeat());
    check();
  }
}

std::uint64_t run_seed() { return current_seed; }

std::size_t share(std::size_t count) {
  const std::size_t seeds = run_seeds().size();
  // Rounds down but never to 0: with four seeds, 20000 gives 5000 each, 10 gives 2, and 3 gives 1.
  return count > seeds ? count / seeds : 1;
}

std::string how_to_repeat() {
  const std::string seed = std::to_string(run_seed());
  return "run seed " + seed + " (KEYWAY_DIFFERENTIAL_SEED=" + seed + " repeats it)";
}

}  // namespace differential
