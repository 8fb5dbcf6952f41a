// SPDX-License-Identifier: MIT
// The seed of one run of the differential tests: drawn afresh for every run,
// or taken from KEYWAY_DIFFERENTIAL_SEED to repeat a run that failed.
#ifndef TESTS_DIFFERENTIAL_RUN_SEED_H
#define TESTS_DIFFERENTIAL_RUN_SEED_H

#include <cstdint>
#include <string>

namespace differential {

// The same for every call of one run.
std::uint64_t run_seed();

// What a failure says so that the run can be repeated.
std::string how_to_repeat();

}  // namespace differential

#endif  // TESTS_DIFFERENTIAL_RUN_SEED_H
