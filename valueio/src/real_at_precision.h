// SPDX-License-Identifier: MIT
// A real at a precision, exactly as printf's "%.<p><letter>" writes it,
// without printf's cost: the text that each trial of the decimals a real
// needs reads back, and the fallback of every real text.
#ifndef VALUEIO_SRC_REAL_AT_PRECISION_H
#define VALUEIO_SRC_REAL_AT_PRECISION_H

#include <cstddef>

namespace valueio::detail {

// The largest precision that format_real accepts, and room for any text it
// writes: a sign, the 309 integer digits of the largest double, the point and
// the decimals.
inline constexpr int kMaxRealPrecision = 17;
inline constexpr std::size_t kRealTextCapacity = 1 + 309 + 1 + kMaxRealPrecision + 8;

// Writes v with precision decimals (clamped to 0..kMaxRealPrecision) in the
// notation of letter ('f', 'F', 'e', 'E', 'g' or 'G'; any other is taken as
// 'f') into out, which holds kRealTextCapacity characters. Returns the length;
// nothing is terminated.
std::size_t format_real(char* out, double v, char letter, int precision);

}  // namespace valueio::detail

#endif  // VALUEIO_SRC_REAL_AT_PRECISION_H
