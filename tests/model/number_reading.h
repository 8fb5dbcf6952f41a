// SPDX-License-Identifier: MIT
// The reference model of how an answer's number is read: each form a
// regular expression, the longest match wins, and strtod, strtof or a digit
// loop converts it. Written from the reading rules alone.
#ifndef TESTS_MODEL_NUMBER_READING_H
#define TESTS_MODEL_NUMBER_READING_H

#include <cstdint>
#include <optional>
#include <string_view>

namespace model {

// What an answer's number reads as.
template <class T>
struct Reading {
  bool overflow = false;  // a real beyond the type's range: no value
  T value{};
};

// After white space: plain, grouped ("1,234.5"), engineering ("12.5 E-3")
// and fraction ("1/4", "1-1/4", "1 1/4") forms for reals, plain and grouped
// for integers; nullopt when none begins the text, or the number is followed
// by a digit, or by "," or "/" and a digit.
std::optional<Reading<double>> read_double(std::string_view answer);
std::optional<Reading<float>> read_float(std::string_view answer);
std::optional<std::uint64_t> read_integer(std::string_view answer);

}  // namespace model

#endif  // TESTS_MODEL_NUMBER_READING_H
