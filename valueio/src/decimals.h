// SPDX-License-Identifier: MIT
// The decimals a real needs: the least precision at which its text reads
// back within the library's tolerance.
#ifndef VALUEIO_SRC_DECIMALS_H
#define VALUEIO_SRC_DECIMALS_H

#include <cstdint>
#include <optional>

#include "shortest.h"

namespace valueio::detail {

// The absolute tolerance: the double nearest to 10^-9.
inline constexpr double kTolerance = 1e-9;

// The largest precision tried; one more means that none passed.
inline constexpr int kMaxDecimals = 9;

// The least precision from 0 to kMaxDecimals at which v, formatted with
// letter as printf does, reads back as strtod does closer to v than
// kTolerance; kMaxDecimals + 1 when none does. kind is the real's: a
// Kind::float32 value comes widened, and its read-back is rounded to 32 bits
// before it is compared.
int decimals_needed(double v, Kind kind, char letter);

// The same for a value whose shortest digits are already at hand. The answer
// comes from those digits where they decide it beyond doubt, and from real
// trials only where the text misses by about the tolerance.
int decimals_needed(const Shortest& s, char letter);

// Whether a finite v is an integer: in fixed notation its text is then its
// exact value, with no decimals. Every double from 2^52 up is one.
bool is_integral(double v);

// The digits of a real's fixed text at the precision it needs: the
// precision, and |v| times 10^precision rounded to an integer, which is the
// text's digits read as one integer.
struct FixedDigits {
  int precision;
  std::uint64_t scaled;
};

// Those digits worked out by arithmetic, exactly as a trial of each precision
// (format, read back, compare) finds it, where |v| times 10^precision stays
// below 2^40 and no rounding lies near a tie; nullopt otherwise, and when no
// precision up to kMaxDecimals passes. v must be finite.
std::optional<FixedDigits> fixed_digits_by_arithmetic(double v, Kind kind);

}  // namespace valueio::detail

#endif  // VALUEIO_SRC_DECIMALS_H
