// SPDX-License-Identifier: MIT
// Reading decimal text back: loops over characters, then the C library.
#include "decimal_scan.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace model {
namespace {

// Scans characters to find where a number ends, then converts just that slice. scan_double and
// scan_float both take their slice from decimal_prefix, so the C library never sees forms it would
// also accept, such as "inf" or hexadecimal: "0x10" reaches it as "0". scan_integer builds its
// value digit by digit instead, and nearest_float narrows a double that is already parsed.
bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::size_t skip_digits(std::string_view text, std::size_t i) {
  while (i < text.size() && is_digit(text[i])) ++i;
  return i;
}

}  // namespace

std::string_view decimal_prefix(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && is_space(text[i])) ++i;
  const std::size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t integer_end = skip_digits(text, i);
  std::size_t end = integer_end;
  // Digits on both sides of the point are counted together, so "5." and ".5" are numbers while "."
  // and "+" are not.
  std::size_t digits = integer_end - i;
  if (end < text.size() && text[end] == '.') {
    const std::size_t fraction_end = skip_digits(text, end + 1);
    digits += fraction_end - (end + 1);
    end = fraction_end;
  }
  if (digits == 0) return {};
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    std::size_t j = end + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    const std::size_t exponent_end = skip_digits(text, j);
    // An exponent belongs to the number only if it has a digit: "1e+" gives "1".
    if (exponent_end > j) end = exponent_end;
  }
  return text.substr(start, end - start);
}

std::optional<double> scan_double(std::string_view text) {
  // The copy ends in a NUL, which strtod needs and a string_view does not promise.
  const std::string number(decimal_prefix(text));
  if (number.empty()) return std::nullopt;
  return std::strtod(number.c_str(), nullptr);
}

std::optional<float> scan_float(std::string_view text) {
  const std::string number(decimal_prefix(text));
  if (number.empty()) return std::nullopt;
  return std::strtof(number.c_str(), nullptr);
}

std::optional<std::uint64_t> scan_integer(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && is_space(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size() || !is_digit(text[i])) return std::nullopt;
  std::uint64_t value = 0;
  for (; i < text.size() && is_digit(text[i]); ++i) {
    value = value * 10u + static_cast<std::uint64_t>(text[i] - '0');
  }
  // Unsigned arithmetic wraps, so the sign is applied modulo 2^64: "-1" gives 2^64 - 1.
  return negative ? ~value + 1u : value;
}

float nearest_float(double v) {
  // From halfway between the largest float and 2^128 on, the nearest is an
  // infinity; below that the conversion rounds to nearest.
  if (std::fabs(v) >= 0x1.ffffffp127) return std::signbit(v) ? -INFINITY : INFINITY;
  return static_cast<float>(v);
}

}  // namespace model
