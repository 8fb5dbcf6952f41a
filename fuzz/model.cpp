// SPDX-License-Identifier: MIT
// The reference models, in the plainest terms: the C library's printf and
// strtod, and loops over characters.
#include "model.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace model {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::size_t skip_digits(std::string_view text, std::size_t i) {
  while (i < text.size() && is_digit(text[i])) ++i;
  return i;
}

}  // namespace

char real_letter(std::string_view letters) {
  // The first match decides, so "lf" gives 'f'; letters with none of these give NUL.
  const std::size_t at = letters.find_first_of("eEfFgG");
  return at == std::string_view::npos ? '\0' : letters[at];
}

std::string printf_real(double v, char letter, int precision) {
  // The largest double has 309 digits before the point, so with sign, point and terminator this
  // holds up to 200 decimals.
  std::string text(512, '\0');
  int n = 0;
  switch (letter) {
    case 'e': n = std::snprintf(text.data(), text.size(), "%.*e", precision, v); break;
    case 'E': n = std::snprintf(text.data(), text.size(), "%.*E", precision, v); break;
    case 'g': n = std::snprintf(text.data(), text.size(), "%.*g", precision, v); break;
    case 'G': n = std::snprintf(text.data(), text.size(), "%.*G", precision, v); break;
    case 'F': n = std::snprintf(text.data(), text.size(), "%.*F", precision, v); break;
    default: n = std::snprintf(text.data(), text.size(), "%.*f", precision, v); break;
  }
  // snprintf's count leaves out the terminator, so this drops the unused room; a failed call gives
  // an empty text.
  text.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  return text;
}

// Finds the longest plain decimal after leading space, as a view into text. Hex, "inf" and "nan",
// which strtod itself would read, give an empty view.
std::string_view decimal_prefix(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && is_space(text[i])) ++i;
  const std::size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t integer_end = skip_digits(text, i);
  std::size_t end = integer_end;
  std::size_t digits = integer_end - i;
  if (end < text.size() && text[end] == '.') {
    const std::size_t fraction_end = skip_digits(text, end + 1);
    digits += fraction_end - (end + 1);
    end = fraction_end;
  }
  // Digits on either side of the point are enough: ".5" and "5." pass, while "-" and "." do not.
  if (digits == 0) return {};
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    std::size_t j = end + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    const std::size_t exponent_end = skip_digits(text, j);
    // An exponent counts only with a digit of its own, so "2e+" ends after the "2".
    if (exponent_end > j) end = exponent_end;
  }
  return text.substr(start, end - start);
}

std::optional<double> scan_double(std::string_view text) {
  const std::string number(decimal_prefix(text));
  if (number.empty()) return std::nullopt;
  // The copy holds the prefix alone and ends in a NUL, so strtod stops where decimal_prefix did. A
  // number too large comes back as an infinity.
  return std::strtod(number.c_str(), nullptr);
}

std::optional<float> scan_float(std::string_view text) {
  const std::string number(decimal_prefix(text));
  if (number.empty()) return std::nullopt;
  // Reads straight to float, since going through double would round twice and could give a
  // neighbouring float.
  return std::strtof(number.c_str(), nullptr);
}

std::optional<std::uint64_t> scan_integer(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && is_space(text[i])) ++i;
  bool negative = false;
  // The index moves on only when a sign is there; a second sign then fails the digit test below.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size() || !is_digit(text[i])) return std::nullopt;
  std::uint64_t value = 0;
  for (; i < text.size() && is_digit(text[i]); ++i) {
    // Unsigned arithmetic wraps modulo 2^64, so a number too long keeps its low 64 bits.
    value = value * 10u + static_cast<std::uint64_t>(text[i] - '0');
  }
  // Two's complement negation without signed overflow: "-1" gives 2^64 - 1, whose low bits are -1
  // at every narrower width.
  return negative ? ~value + 1u : value;
}

float to_float(double v) {
  // From halfway between the largest float and 2^128 on, the nearest is an
  // infinity.
  if (std::fabs(v) >= 0x1.ffffffp127) return std::signbit(v) ? -INFINITY : INFINITY;
  // A NaN compares false above and so is converted here.
  return static_cast<float>(v);
}

std::string without_commas(std::string_view text) {
  std::string plain;
  for (const char c : text) {
    if (c != ',') plain += c;
  }
  return plain;
}

bool well_grouped(std::string_view number) {
  std::size_t i = 0;
  if (i < number.size() && (number[i] == '-' || number[i] == '+')) ++i;
  const std::size_t point = number.find('.', i);
  const std::string_view integer =
      number.substr(i, point == std::string_view::npos ? std::string_view::npos : point - i);
  // Stripping the commas and grouping again must give the same text: "1,200" does, but "12,00" and
  // "1200" both come back as "1,200" and are refused.
  if (integer.empty() || grouped(without_commas(integer)) != integer) return false;
  if (point == std::string_view::npos) return true;
  const std::string_view fraction = number.substr(point + 1);
  // Only digits may follow the point, so a comma there fails, while an empty fraction as in "5."
  // passes.
  return skip_digits(fraction, 0) == fraction.size();
}

std::string grouped(std::string digits) {
  std::size_t first = 0;
  if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) first = 1;
  for (std::size_t i = 0, n = digits.size(); i < n; ++i) {
    if (!is_digit(digits[i]) && i >= first) return digits;  // not a plain integer
  }
  // Working from the right leaves the positions still to come unmoved: "-1234567" becomes
  // "-1234,567", then "-1,234,567". The bound keeps a comma from landing right after the sign or
  // at the start.
  for (std::size_t at = digits.size(); at > first + 3; at -= 3) digits.insert(at - 3, 1, ',');
  return digits;
}

// Takes one line off the front of input. Nullopt means the input had ended; a blank line gives an
// empty text instead.
std::optional<std::string> take_answer(std::string_view& input) {
  if (input.empty()) return std::nullopt;
  const std::size_t end = input.find('\n');
  std::string_view line = input.substr(0, end);
  // The whole line is consumed before it is shortened, so the tail of a long one is not left to be
  // read as the next answer.
  input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
  // A '\r' is dropped only as part of a line ending; on a last line without '\n' it stays in the
  // answer.
  if (end != std::string_view::npos && !line.empty() && line.back() == '\r') {
    line.remove_suffix(1);
  }
  line = line.substr(0, kMaxAnswer);
  // The answer ends at its first NUL, as a C string would, though the bytes after it have been
  // consumed.
  return std::string(line.substr(0, line.find('\0')));
}

}  // namespace model
