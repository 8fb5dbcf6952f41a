// SPDX-License-Identifier: MIT
// The seed of one run of the differential tests.
#include "run_seed.h"

#include <cstdlib>
#include <random>

namespace differential {

std::uint64_t run_seed() {
  static const std::uint64_t seed = [] {
    if (const char* given = std::getenv("KEYWAY_DIFFERENTIAL_SEED")) {
      return static_cast<std::uint64_t>(std::strtoull(given, nullptr, 0));
    }
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) | device();
  }();
  return seed;
}

std::string how_to_repeat() {
  const std::string seed = std::to_string(run_seed());
  return "run seed " + seed + " (KEYWAY_DIFFERENTIAL_SEED=" + seed + " repeats it)";
}

}  // namespace differential
