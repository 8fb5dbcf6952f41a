// SPDX-License-Identifier: MIT
// Number scanning: the integers and reals at the start of a text, read in
// base ten without the locale, as vin reads an answer and ndp reads a text
// back, and the rounding of a double to the float nearest it.
#ifndef VALUEIO_SRC_NUMBER_SCAN_H
#define VALUEIO_SRC_NUMBER_SCAN_H

#include <cstdint>
#include <optional>
#include <string_view>

namespace valueio::detail {

// The decimal integer at the start of text after white space: an optional
// sign and at least one digit, reduced modulo 2^64 (so modulo 2^N for any
// fewer bits), a minus sign negating it in that arithmetic. nullopt when no
// number begins the text.
std::optional<std::uint64_t> scan_integer(const char* text);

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
// std::from_chars reads exactly as strtod does, without the locale.
std::optional<ScannedReal<double>> scan_double(std::string_view text);
std::optional<ScannedReal<float>> scan_float(std::string_view text);

// The number that a decimal reading of the text gives: 0 when no number
// begins it, an infinity when it lies beyond the double's range.
double read_back(std::string_view text);

// The float nearest to v, ties to even; an infinity of v's sign when v lies
// beyond the float's range.
float nearest_float(double v);

}  // namespace valueio::detail

#endif  // VALUEIO_SRC_NUMBER_SCAN_H
