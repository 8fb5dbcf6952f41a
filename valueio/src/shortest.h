// SPDX-License-Identifier: MIT
// A real's shortest digits: the fewest significant digits that read back to
// the very same real in its own type (float or double), taken once per
// value. The decimals a real needs and the text it prints with are both
// worked out from these digits by integer arithmetic, where that is exact.
#ifndef VALUEIO_SRC_SHORTEST_H
#define VALUEIO_SRC_SHORTEST_H

#include <cstdint>

#include "kinds.h"

namespace valueio::detail {

// Digits and the place of their point: the magnitude
// 0.d1 d2 ... d_count × 10^point; count 0 is a zero.
struct Digits {
  int count;
  int point;  // the power of ten just above the first digit
  char digits[24];
};

// A real of its kind (Kind::float32 widened to a double, or Kind::float64)
// and, when it is finite and not zero, its shortest digits: 1 to 17 of
// them, the first and the last not zero, |value| rounded to them. Of
// several shortest ones they are those nearest the value.
struct Shortest : Digits {
  double value;
  Kind kind;
  bool has_digits;  // value is finite and not zero
  bool negative;
};

Shortest shortest(double value, Kind kind);

// d1 ... d_count as an integer.
std::uint64_t significand_of(const Shortest& s);

// Digits rounded from the shortest ones. tie is set when the dropped digits
// were exactly half a unit, which rounds the way only the real's exact value
// can tell.
struct Rounded : Digits {
  bool tie;
};

// Keeps the first keep significant digits of s, rounding half a unit up;
// keep may be zero or negative (a number rounded above its first digit) or
// beyond count (nothing is dropped).
Rounded round_to(const Shortest& s, int keep);

// Whether the reals of s's type next to s's value, below and above it, lie
// equally far from it (only a power of two has a nearer one below).
bool evenly_spaced(const Shortest& s);

// Whether s's shortest digits are its value itself, as for every small
// integer and for 0.25.
bool is_exact(const Shortest& s);

// Whether all digits at least as near the value as its shortest digits read
// back to the value: the neighbours are evenly spaced, or the shortest
// digits are exact.
inline bool nearer_reads_back(const Shortest& s) { return evenly_spaced(s) || is_exact(s); }

// The distance from the value to the next real of its type away from zero.
double spacing_above(const Shortest& s);

// The library's one table of powers of ten: 10^k as the double nearest to
// it, for -26 <= k <= 22. From 10^0 to 10^22 these are exact.
inline constexpr double kPowersOfTen[] = {
    1e-26, 1e-25, 1e-24, 1e-23, 1e-22, 1e-21, 1e-20, 1e-19, 1e-18, 1e-17,
    1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9,  1e-8,  1e-7,
    1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,   1e2,   1e3,
    1e4,   1e5,   1e6,   1e7,   1e8,   1e9,   1e10,  1e11,  1e12,  1e13,
    1e14,  1e15,  1e16,  1e17,  1e18,  1e19,  1e20,  1e21,  1e22};

inline constexpr double power_of_ten(int k) { return kPowersOfTen[k + 26]; }

// 10^k as an integer, for 0 <= k <= 19; exact, as the table is there.
inline constexpr std::uint64_t integer_power_of_ten(int k) {
  return static_cast<std::uint64_t>(power_of_ten(k));
}
static_assert(integer_power_of_ten(19) == 10000000000000000000ull);

}  // namespace valueio::detail

#endif  // VALUEIO_SRC_SHORTEST_H
