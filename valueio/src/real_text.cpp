// SPDX-License-Identifier: MIT
// Reals to text and back. std::to_chars with a precision formats exactly as
// printf does in the C locale, and std::from_chars reads exactly as strtod,
// but neither depends on the locale and both are several times faster.
#include "real_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include "characters.h"

namespace valueio::detail {
namespace {

std::chars_format notation_of(char letter) {
  switch (letter) {
    case 'e': case 'E': return std::chars_format::scientific;
    case 'g': case 'G': return std::chars_format::general;
    default: return std::chars_format::fixed;
  }
}

bool is_upper_letter(char letter) {
  return letter == 'E' || letter == 'F' || letter == 'G';
}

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
  const auto result = std::from_chars(span->first, span->last, value,
                                      std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    // from_chars leaves the value alone where strtod would give zero or an
    // infinity; the magnitude of the text tells which.
    const T magnitude = span->below_one ? T(0) : std::numeric_limits<T>::infinity();
    return ScannedReal<T>{span->negative ? -magnitude : magnitude, !span->below_one};
  }
  return ScannedReal<T>{value, false};
}

// Drops the zeros that end the decimals of text[first, last), and the point
// when no decimal is left; a text without a point is left as it is.
char* drop_trailing_zeros(char* first, char* last) {
  char* point = std::find(first, last, '.');
  if (point == last) return last;
  while (last[-1] == '0') --last;
  if (last - 1 == point) --last;
  return last;
}

// The digits of the text that shows `shown` significant digits of the real
// of s, when s tells them: S rounded off (into rounded), or S itself when the
// text can lie no nearer the value than S (the reals around it are evenly
// spaced, or S is exact), or S with zeros after it when S is exact. nullptr
// otherwise.
const Decimal* text_digits(const Shortest& s, int shown, Rounded& rounded) {
  const int dropped = s.count - shown;
  if (dropped > 0) {
    rounded = round_to(s, shown);
    return rounded.tie ? nullptr : &rounded;
  }
  return (dropped == 0 ? nearer_reads_back(s) : is_exact(s)) ? &s : nullptr;
}

char digit_at(const Decimal& r, int index) {
  return index >= 0 && index < r.count ? r.digits[index] : '0';
}

// r in fixed notation with the given number of decimals.
char* write_fixed(char* p, const Decimal& r, int decimals) {
  if (r.count == 0 || r.point <= 0) {
    *p++ = '0';
  } else {
    for (int i = 0; i < r.point; ++i) *p++ = digit_at(r, i);
  }
  if (decimals > 0) {
    *p++ = '.';
    for (int i = 0; i < decimals; ++i) *p++ = digit_at(r, r.point + i);
  }
  return p;
}

// r as one digit, the point and `decimals` more, then the exponent of at
// least two digits; without trailing zeros after the point when trim is set.
char* write_scientific(char* p, const Decimal& r, int decimals, bool upper, bool trim) {
  *p++ = digit_at(r, 0);
  if (decimals > 0) {
    char* const point = p;
    *p++ = '.';
    for (int i = 1; i <= decimals; ++i) *p++ = digit_at(r, i);
    if (trim) p = drop_trailing_zeros(point, p);
  }
  *p++ = upper ? 'E' : 'e';
  int exponent = r.point - 1;
  *p++ = exponent < 0 ? '-' : '+';
  if (exponent < 0) exponent = -exponent;
  if (exponent < 10) *p++ = '0';
  return std::to_chars(p, p + 4, exponent).ptr;
}

}  // namespace

std::size_t format_real(char* out, double v, char letter, int precision) {
  precision = std::clamp(precision, 0, kMaxRealPrecision);
  const auto result = std::to_chars(out, out + kRealTextCapacity, v,
                                    notation_of(letter), precision);
  const auto length = static_cast<std::size_t>(result.ptr - out);
  if (is_upper_letter(letter)) {
    std::transform(out, out + length, out, [](char c) {
      return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    });
  }
  return length;
}

std::size_t format_shortest(char* out, const Shortest& s, char letter, int precision) {
  if (!s.has_digits) return format_real(out, s.value, letter, precision);
  precision = std::clamp(precision, 0, kMaxRealPrecision);
  const bool upper = is_upper_letter(letter);
  const bool general = letter == 'g' || letter == 'G';
  const bool scientific = letter == 'e' || letter == 'E';

  // Significant digits the text shows: for "g", the precision (at least
  // one); for "e", one more than the precision; for "f", the integer digits
  // and the decimals.
  const int shown = general ? std::max(precision, 1)
                    : scientific ? precision + 1
                                 : s.point + precision;
  Rounded rounded;
  const Decimal* r = text_digits(s, shown, rounded);
  if (r == nullptr) return format_real(out, s.value, letter, precision);

  char* p = out;
  if (s.negative) *p++ = '-';
  if (general) {
    // Fixed notation when the exponent lies from -4 to one below the
    // precision, then without trailing zeros.
    const int exponent = r->point - 1;
    if (exponent >= -4 && exponent < shown) {
      p = drop_trailing_zeros(p, write_fixed(p, *r, shown - 1 - exponent));
    } else {
      p = write_scientific(p, *r, shown - 1, upper, true);
    }
  } else if (scientific) {
    p = write_scientific(p, *r, precision, upper, false);
  } else {
    p = write_fixed(p, *r, precision);
  }
  return static_cast<std::size_t>(p - out);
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

double read_real(bool is_float, const void* value) {
  if (is_float) {
    float f;
    std::memcpy(&f, value, sizeof f);
    return f;
  }
  double d;
  std::memcpy(&d, value, sizeof d);
  return d;
}

double read_back(std::string_view text) {
  const auto scanned = scan_double(text);
  return scanned ? scanned->value : 0.0;
}

}  // namespace valueio::detail
