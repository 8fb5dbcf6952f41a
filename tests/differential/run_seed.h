// SPDX-License-Identifier: MIT
// The seeds of one run of the differential tests: a fixed set, so that every
// run draws the same values and a fault is found, or missed, the same way
// each time. KEYWAY_DIFFERENTIAL_SEED=<seed> runs that seed alone, to repeat
// a failure; KEYWAY_DIFFERENTIAL_SEED=fresh one drawn afresh.
#ifndef TESTS_DIFFERENTIAL_RUN_SEED_H
#define TESTS_DIFFERENTIAL_RUN_SEED_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace differential {

// Calls check once for each seed of the run, with run_seed() giving that
// seed and every failure naming it.
void for_each_run_seed(const std::function<void()>& check);

// The seed that the check in progress draws from.
std::uint64_t run_seed();

// A share of count, the values that each seed draws: the run's seeds
// together draw about count values.
std::size_t share(std::size_t count);

// What a failure says so that the run can be repeated.
std::string how_to_repeat();

}  // namespace differential

#endif  // TESTS_DIFFERENTIAL_RUN_SEED_H
