// SPDX-License-Identifier: MIT
// Reals to text and back, exactly as printf's "%.<p><letter>" writes them and
// as a decimal scan reads them, without printf's or strtod's cost.
#ifndef VALUEIO_SRC_REAL_TEXT_H
#define VALUEIO_SRC_REAL_TEXT_H

#include <cstddef>
#include <optional>
#include <string_view>

#include "shortest.h"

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

// The same text for the real of s, written from its shortest digits when
// they are the text's digits (rounded off, or all shown and the text cannot
// lie nearer the value), else by format_real.
std::size_t format_shortest(char* out, const Shortest& s, char letter, int precision);

// What a decimal scan of text yields: the value, and whether the number's
// magnitude lay beyond the type's range (the value is then an infinity).
template <class T>
struct ScannedReal {
  T value;
  bool overflow;
};

// Skips leading white space, then reads the longest decimal real that
// begins there: an optional sign, digits with an optional point (at least one
// digit), and an optional exponent ("e" or "E", an optional sign, digits).
// No infinity, not-a-number or hexadecimal form. nullopt when no number
// begins the text. A number too small for the type reads as zero of its sign.
std::optional<ScannedReal<double>> scan_double(std::string_view text);
std::optional<ScannedReal<float>> scan_float(std::string_view text);

// The 32-bit real nearest to v, ties to even; an infinity of v's sign when v
// lies beyond the 32-bit range.
float nearest_float(double v);

// The real behind value, 32 bits wide when is_float is set and 64 otherwise,
// as a 64-bit real.
double read_real(bool is_float, const void* value);

// The number that a decimal reading of the text gives: 0 when no number
// begins it, an infinity when it lies beyond the 64-bit range.
double read_back(std::string_view text);

}  // namespace valueio::detail

#endif  // VALUEIO_SRC_REAL_TEXT_H
