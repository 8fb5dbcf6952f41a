// SPDX-License-Identifier: MIT
// Scanning integers and reals from text in base ten, as strtoul and strtod
// read them in the C locale, and the rounding of a double to a float.
#include "number_scan.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "decimal_to_real.h"
#include "characters.h"

namespace valueio::detail {
namespace {

// The span of a decimal real at the start of text and what from_chars needs
// to know about it when the value falls outside the type's range.
struct DecimalSpan {
  const char* first;  // from the minus sign, or the first digit or point
  const char* last;
  bool negative;
  bool below_one;  // the number's magnitude is less than 1
};

std::optional<DecimalSpan> find_decimal(std::string_view text) {
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p != end && is_space(*p)) ++p;

  DecimalSpan span{p, p, false, false};
  if (p != end && (*p == '+' || *p == '-')) {
    span.negative = *p == '-';
    ++p;
    if (!span.negative) span.first = p;  // from_chars takes no plus sign
  }

  // Digits and an optional point; note where the first significant digit
  // stands relative to the point, to tell an underflow from an overflow.
  long digits_before_point = 0;
  long first_significant = -1;  // index among all mantissa digits
  long digit_count = 0;
  bool seen_point = false;
  for (; p != end; ++p) {
    if (is_digit(*p)) {
      if (first_significant < 0 && *p != '0') first_significant = digit_count;
      ++digit_count;
      if (!seen_point) ++digits_before_point;
    } else if (*p == '.' && !seen_point) {
      seen_point = true;
    } else {
      break;
    }
  }
  if (digit_count == 0) return std::nullopt;
  span.last = p;

  long exponent = 0;
  if (p != end && (*p == 'e' || *p == 'E')) {
    const char* q = p + 1;
    bool exponent_negative = false;
    if (q != end && (*q == '+' || *q == '-')) exponent_negative = *q++ == '-';
    if (q != end && is_digit(*q)) {
      for (; q != end && is_digit(*q); ++q) {
        if (exponent < 100000) exponent = exponent * 10 + (*q - '0');
      }
      if (exponent_negative) exponent = -exponent;
      span.last = q;
    }
  }
  span.below_one = first_significant >= 0 &&
                   digits_before_point - first_significant + exponent <= 0;
  return span;
}

template <class T>
std::optional<ScannedReal<T>> scan_real(std::string_view text) {
  const auto span = find_decimal(text);
  if (!span) return std::nullopt;
  T value{};
  const auto result = decimal_to_real(span->first, span->last, value);
  if (result.ec == std::errc::result_out_of_range) {
    // from_chars leaves the value alone where strtod would give zero or an
    // infinity; the magnitude of the text tells which.
    const T magnitude = span->below_one ? T(0) : std::numeric_limits<T>::infinity();
    return ScannedReal<T>{span->negative ? -magnitude : magnitude, !span->below_one};
  }
  return ScannedReal<T>{value, false};
}

}  // namespace

std::optional<std::uint64_t> scan_integer(const char* text) {
  while (is_space(*text)) ++text;
  bool negative = false;
  if (*text == '+' || *text == '-') negative = *text++ == '-';
  if (!is_digit(*text)) return std::nullopt;
  std::uint64_t value = 0;  // unsigned arithmetic wraps, exactly modulo 2^64
  for (; is_digit(*text); ++text) value = value * 10 + static_cast<unsigned>(*text - '0');
  return negative ? 0 - value : value;
}

std::optional<ScannedReal<double>> scan_double(std::string_view text) {
  return scan_real<double>(text);
}

std::optional<ScannedReal<float>> scan_float(std::string_view text) {
  return scan_real<float>(text);
}

float nearest_float(double v) {
  // Halfway between the largest float and the next power of two: from there
  // on, rounding to nearest gives an infinity.
  constexpr double kOverflowThreshold = 0x1.ffffffp127;
  if (std::fabs(v) >= kOverflowThreshold) {
    return std::signbit(v) ? -std::numeric_limits<float>::infinity()
                           : std::numeric_limits<float>::infinity();
  }
  return static_cast<float>(v);
}

double read_back(std::string_view text) {
  const auto scanned = scan_double(text);
  return scanned ? scanned->value : 0.0;
}

}  // namespace valueio::detail
