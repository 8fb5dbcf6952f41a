// SPDX-License-Identifier: MIT
// How the reference model reads decimal text back, in the plainest terms:
// the decimal number at the start of a text found by a loop over its
// characters, then strtod or strtof of just that number; integers digit by
// digit; and a real rounded to 32 bits by the rule of IEEE 754.
#ifndef TESTS_MODEL_DECIMAL_SCAN_H
#define TESTS_MODEL_DECIMAL_SCAN_H

#include <cstdint>
#include <optional>
#include <string_view>

namespace model {

// The decimal real at the start of text after white space: an optional sign,
// digits with an optional point (one digit at least), an optional exponent.
// Empty when no number begins the text; "inf" and "nan" are not numbers here.
std::string_view decimal_prefix(std::string_view text);

// strtod and strtof of the decimal prefix; nullopt when there is none.
std::optional<double> scan_double(std::string_view text);
std::optional<float> scan_float(std::string_view text);

// The decimal integer at the start of text after white space, modulo 2^64;
// nullopt when none begins it.
std::optional<std::uint64_t> scan_integer(std::string_view text);

// The 32-bit real nearest to v, ties to even: an infinity from halfway
// between the largest float and 2^128 on.
float nearest_float(double v);

}  // namespace model

#endif  // TESTS_MODEL_DECIMAL_SCAN_H
