// SPDX-License-Identifier: MIT
// A real's shortest decimal: the fewest significant digits that read back to
// the very same real at its own width, taken once per value. The decimals a
// real needs and the text it prints with are both worked out from these
// digits by integer arithmetic, where that is exact.
#ifndef VALUEIO_SRC_SHORTEST_H
#define VALUEIO_SRC_SHORTEST_H

#include <cstdint>

namespace valueio::detail {

// A decimal magnitude 0.d1 d2 ... d_count × 10^point; count 0 is a zero.
struct Decimal {
  int count;
  int point;  // the power of ten just above the first digit
  char digits[24];
};

// A real at its width (a 32-bit value widened to 64 bits, with is_float set)
// and, when it is finite and not zero, its shortest decimal: 1 to 17
// digits, the first and the last not zero, |value| rounded to them. Of
// several shortest decimals it is the one nearest the value.
struct Shortest : Decimal {
  double value;
  bool is_float;
  bool has_digits;  // value is finite and not zero
  bool negative;
};

Shortest shortest(double value, bool is_float);

// d1 ... d_count as an integer.
std::uint64_t significand_of(const Shortest& s);

// A decimal rounded from a shortest one. tie is set when the dropped digits
// were exactly half a unit, which rounds the way only the real's exact value
// can tell.
struct Rounded : Decimal {
  bool tie;
};

// Keeps the first keep significant digits of s, rounding half a unit up;
// keep may be zero or negative (a number rounded above its first digit) or
// beyond count (nothing is dropped).
Rounded round_to(const Shortest& s, int keep);

// Whether the reals of s's width next to s's value, below and above it, lie
// equally far from it (only a power of two has a nearer one below).
bool evenly_spaced(const Shortest& s);

// Whether s's shortest decimal is its value itself, as for every small
// integer and for 0.25.
bool is_exact(const Shortest& s);

// Whether every decimal at least as near the value as its shortest decimal
// reads back to the value: the neighbours are evenly spaced, or the
// shortest decimal is exact.
inline bool nearer_reads_back(const Shortest& s) { return evenly_spaced(s) || is_exact(s); }

// The distance from the value to the next real of its width away from zero.
double spacing_above(const Shortest& s);

// 10^k as the double nearest to it, for -26 <= k <= 22.
double power_of_ten(int k);

}  // namespace valueio::detail

#endif  // VALUEIO_SRC_SHORTEST_H
