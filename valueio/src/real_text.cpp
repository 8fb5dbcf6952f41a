// SPDX-License-Identifier: MIT
// A real's text with the decimals it needs. Where the real's shortest
// digits already hold the text's digits, they are written from them without
// a formatter at all; the rest is formatted at that precision.
//
// Most fixed texts need not even the shortest digits. printf's fixed text of
// x at precision p is the integer N nearest x·10^p written with its last p
// digits after the point (zeros before them where N has fewer, "0" before the
// point where it has no more), after a "-" when x is negative. An integral x
// below 2^53 is its own N at precision 0, and decimals.cpp finds N by
// arithmetic for the values that stay below 2^40 at each precision. Grouped,
// the integer digits are significant (printf writes no leading zero but a
// lone "0"), and a comma goes before every three of them counted from the
// point. So the grouped text is written from N alone, from its last digit
// back: the p decimals, the point, then the integer digits with their commas,
// then the sign; its length, known beforehand, comes from the number of
// digits of N.

#include "real_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

#include "decimals.h"
#include "grouping.h"
#include "letters.h"
#include "real_at_precision.h"

namespace valueio::detail {
namespace {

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
const Digits* text_digits(const Shortest& s, int shown, Rounded& rounded) {
  const int dropped = s.count - shown;
  if (dropped > 0) {
    rounded = round_to(s, shown);
    return rounded.tie ? nullptr : &rounded;
  }
  return (dropped == 0 ? nearer_reads_back(s) : is_exact(s)) ? &s : nullptr;
}

char digit_at(const Digits& r, int index) {
  return index >= 0 && index < r.count ? r.digits[index] : '0';
}

// r in fixed notation with the given number of decimals.
char* write_fixed(char* p, const Digits& r, int decimals) {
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
char* write_scientific(char* p, const Digits& r, int decimals, bool upper, bool trim) {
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

// How the text at a precision looks: its notation and the significant
// digits it shows. For "g", the precision (at least one); for "e", one more
// than the precision; for "f", the integer digits and the decimals.
struct TextShape {
  int precision;
  int shown;
  bool general;
  bool scientific;
  bool upper;
};

TextShape shape_of(const Shortest& s, char letter, int precision) {
  TextShape shape{};
  shape.precision = std::clamp(precision, 0, kMaxRealPrecision);
  shape.general = is_general_letter(letter);
  shape.scientific = is_scientific_letter(letter);
  shape.upper = is_capital_letter(letter);
  shape.shown = shape.general ? std::max(shape.precision, 1)
                : shape.scientific ? shape.precision + 1
                                   : s.point + shape.precision;
  return shape;
}

// Writes the text whose significant digits are r, with a minus sign when
// negative is set.
std::size_t write_digits(char* out, bool negative, const Digits& r, const TextShape& shape) {
  char* p = out;
  if (negative) *p++ = '-';
  if (shape.general) {
    // Fixed notation when the exponent lies from -4 to one below the
    // precision, then without trailing zeros.
    const int exponent = r.point - 1;
    if (exponent >= -4 && exponent < shape.shown) {
      p = drop_trailing_zeros(p, write_fixed(p, r, shape.shown - 1 - exponent));
    } else {
      p = write_scientific(p, r, shape.shown - 1, shape.upper, true);
    }
  } else if (shape.scientific) {
    p = write_scientific(p, r, shape.precision, shape.upper, false);
  } else {
    p = write_fixed(p, r, shape.precision);
  }
  return static_cast<std::size_t>(p - out);
}

// Writes the fixed text whose digits are fixed.scaled, fixed.precision of
// them after the point.
std::size_t write_scaled(char* out, bool negative, const FixedDigits& fixed) {
  char digits[24];
  char* const digits_end = std::to_chars(digits, digits + sizeof digits, fixed.scaled).ptr;
  auto count = static_cast<int>(digits_end - digits);
  char* p = out;
  if (negative) *p++ = '-';
  // The integer part: the digits before the last `precision`, or "0".
  const int integer_digits = count - fixed.precision;
  if (integer_digits > 0) {
    std::memcpy(p, digits, static_cast<std::size_t>(integer_digits));
    p += integer_digits;
  } else {
    *p++ = '0';
  }
  if (fixed.precision > 0) {
    *p++ = '.';
    for (int i = integer_digits; i < 0; ++i) *p++ = '0';
    const int from = std::max(integer_digits, 0);
    std::memcpy(p, digits + from, static_cast<std::size_t>(count - from));
    p += count - from;
  }
  return static_cast<std::size_t>(p - out);
}

// The number of decimal digits of n, at least one; n below 2^53. 1233 / 4096
// lies just below log10(2): the guess from n's bits is the number of digits
// or one less, and n >= 10^guess tells which.
int decimal_digits(std::uint64_t n) {
  const int guess = (static_cast<int>(std::bit_width(n | 1)) * 1233) >> 12;
  return guess + ((n | 1) >= integer_power_of_ten(guess) ? 1 : 0);
}

// "00" to "99".
struct DigitPairs {
  char text[200];
  constexpr DigitPairs() : text() {
    for (std::size_t i = 0; i < 100; ++i) {
      text[2 * i] = static_cast<char>('0' + i / 10);
      text[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
  }
};
constexpr DigitPairs kDigitPairs;

// Writes the two digits of n, below 100, at p.
void write_pair(char* p, std::uint64_t n) { std::memcpy(p, kDigitPairs.text + 2 * n, 2); }

// Writes the fixed text whose digits are scaled, precision of them after the
// point, grouped: what write_scaled writes, with group_plain_number's
// commas, in one pass from its last character back. scaled is below 2^53.
std::size_t write_scaled_grouped(char* out, bool negative, std::uint64_t scaled,
                                 int precision) {
  const int integer_digits = std::max(decimal_digits(scaled) - precision, 1);
  const int commas = (integer_digits - 1) / 3;
  // NOLINTNEXTLINE(bugprone-misplaced-widening-cast): a text of 40 characters at most
  const auto length = static_cast<std::size_t>((negative ? 1 : 0) + integer_digits + commas +
                                               (precision > 0 ? precision + 1 : 0));
  char* p = out + length;
  std::uint64_t n = scaled;
  // The decimals, two at a time; zeros first where scaled has fewer digits.
  int decimals = precision;
  for (; decimals >= 2; decimals -= 2) {
    p -= 2;
    write_pair(p, n % 100);
    n /= 100;
  }
  if (decimals == 1) {
    *--p = static_cast<char>('0' + n % 10);
    n /= 10;
  }
  if (precision > 0) *--p = '.';
  // The integer digits, three at a time with a comma before each three but
  // the first, and then the first one to three ("0" when there are none).
  int left = integer_digits;
  for (; left > 3; left -= 3) {
    const std::uint64_t three = n % 1000;
    n /= 1000;
    p -= 3;
    p[0] = static_cast<char>('0' + three / 100);
    write_pair(p + 1, three % 100);
    *--p = ',';
  }
  if (left == 3) {
    p -= 3;
    p[0] = static_cast<char>('0' + n / 100);
    write_pair(p + 1, n % 100);
  } else if (left == 2) {
    p -= 2;
    write_pair(p, n);
  } else {
    *--p = static_cast<char>('0' + n);
  }
  if (negative) *--p = '-';
  return length;
}

}  // namespace

std::size_t real_text(char* out, double v, Kind kind, char letter) {
  // In fixed notation an integer needs no decimals, and below 2^53 its text
  // is its digits.
  const double magnitude = std::fabs(v);
  if (is_fixed_letter(letter) && magnitude < 0x1p53 && is_integral(v)) {
    char* p = out;
    if (std::signbit(v)) *p++ = '-';
    p = std::to_chars(p, out + kRealTextCapacity, static_cast<std::int64_t>(magnitude)).ptr;
    return static_cast<std::size_t>(p - out);
  }

  // In fixed notation, a value that stays small at each precision has its
  // text worked out by arithmetic: the digits of |v| times 10^precision.
  if (is_fixed_letter(letter)) {
    if (const auto fixed = fixed_digits_by_arithmetic(v, kind)) {
      return write_scaled(out, std::signbit(v), *fixed);
    }
  }

  // The shortest digits tell the decimals needed, and mostly the text's
  // digits too: the shortest digits rounded off, or all of them shown.
  const Shortest s = shortest(v, kind);
  const int precision = decimals_needed(s, letter);
  if (s.has_digits) {
    const TextShape shape = shape_of(s, letter, precision);
    Rounded rounded;
    if (const Digits* r = text_digits(s, shape.shown, rounded)) {
      return write_digits(out, s.negative, *r, shape);
    }
  }
  // The rest (infinities, not-a-number, zeros, and texts whose digits S
  // cannot tell) from the formatter.
  return format_real(out, v, letter, precision);
}

std::size_t grouped_fixed_real_text(char* out, double v, Kind kind, char letter) {
  const double magnitude = std::fabs(v);
  if (magnitude < 0x1p53 && is_integral(v)) {
    return write_scaled_grouped(out, std::signbit(v), static_cast<std::uint64_t>(magnitude), 0);
  }
  if (const auto fixed = fixed_digits_by_arithmetic(v, kind)) {
    return write_scaled_grouped(out, std::signbit(v), fixed->scaled, fixed->precision);
  }
  char text[kRealTextCapacity];
  const std::size_t length = real_text(text, v, kind, letter);
  if (!std::isfinite(v)) {  // "inf", "nan": nothing to group
    std::memcpy(out, text, length);
    return length;
  }
  return group_plain_number(text, length, out);
}

}  // namespace valueio::detail
