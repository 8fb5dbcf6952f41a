// SPDX-License-Identifier: MIT
// A real at a precision through std::to_chars, which formats exactly as
// printf does in the C locale, but without the locale and several times
// faster.
#include "real_at_precision.h"

#include <algorithm>
#include <charconv>

#include "letters.h"

namespace valueio::detail {
namespace {

std::chars_format notation_of(char letter) {
  if (is_scientific_letter(letter)) return std::chars_format::scientific;
  if (is_general_letter(letter)) return std::chars_format::general;
  return std::chars_format::fixed;
}

}  // namespace

std::size_t format_real(char* out, double v, char letter, int precision) {
  precision = std::clamp(precision, 0, kMaxRealPrecision);
  const auto result = std::to_chars(out, out + kRealTextCapacity, v,
                                    notation_of(letter), precision);
  const auto length = static_cast<std::size_t>(result.ptr - out);
  if (is_capital_letter(letter)) {
    std::transform(out, out + length, out, [](char c) {
      return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    });
  }
  return length;
}

}  // namespace valueio::detail
