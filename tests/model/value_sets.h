// SPDX-License-Identifier: MIT
// Sets of values that the printer meets, for comparing it with the model and
// for timing it: everyday few-decimal values, arbitrary reals, values placed
// right at the tolerance, edge cases, and integers. Every set is drawn from a
// seed, so a run can be repeated exactly.
#ifndef TESTS_MODEL_VALUE_SETS_H
#define TESTS_MODEL_VALUE_SETS_H

#include <cstddef>
#include <cstdint>
#include <vector>

namespace value_sets {

// 0.25, 1234.5678, 3.14159 and 0.001, and values of up to 10^4 rounded to 0
// to 6 decimals, either sign.
std::vector<double> typical(std::size_t count, std::uint64_t seed);

// Half of them any finite bit pattern, half a random significand at an
// ordinary magnitude (2^-40 to 2^60), either sign.
std::vector<double> arbitrary(std::size_t count, std::uint64_t seed);

// k·10^-i and (k + 1/2)·10^-i, for i from 0 to 9, moved by 10^-9 either way
// and then by up to four units in the last place: the texts of these values
// miss by about the tolerance, or round at a tie.
std::vector<double> at_the_tolerance(std::size_t count, std::uint64_t seed);

// The same for 32-bit values, where the tolerance matters below 2^-6.
std::vector<float> at_the_tolerance_32(std::size_t count, std::uint64_t seed);

// Zeros, 10^-9 itself, 1/3, 2^23 ± 1/2, the powers of ten from 10^15 to
// 10^22, the largest finite real, the smallest normal and subnormal ones,
// infinities and a NaN, with their neighbours.
std::vector<double> edge_cases();
std::vector<float> edge_cases_32();

// The 32-bit reals nearest to the values (an infinity beyond the range).
std::vector<float> nearest_floats(const std::vector<double>& values);

// Integers of 16 and 32 bits, small ones and ones over the whole range.
std::vector<std::int32_t> integers(std::size_t count, std::uint64_t seed);

}  // namespace value_sets

#endif  // TESTS_MODEL_VALUE_SETS_H
