// SPDX-License-Identifier: MIT
// The text of a number as its kind's bare letters write it, built in a
// buffer of the caller's without allocating: digits grouped from the 16-bit
// kinds up, reals with the decimals they need.
#include "number_text.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

#include "engineering.h"
#include "grouping.h"
#include "kinds.h"
#include "letters.h"
#include "real_text.h"

namespace valueio::detail {
namespace {

// The engineering text of a finite real, its mantissa grouped, into out.
std::size_t grouped_engineering_text(char* out, double v, Kind kind) {
  char text[kEngineeringCapacity];
  return group_mantissa(text, engineering_real_text(text, v, kind), out);
}

// A real's text for "g": engineering text where it shows an exponent of
// its own choosing.
std::size_t general_bare_value_text(char* out, double v, Kind kind, char letter) {
  char number[kRealTextCapacity];
  const std::size_t length = real_text(number, v, kind, letter);
  if (!std::isfinite(v)) {  // "inf", "nan": nothing to group
    std::memcpy(out, number, length);
    return length;
  }
  if (has_exponent_letter({number, length})) return grouped_engineering_text(out, v, kind);
  // Without an exponent it is a plain number.
  return group_plain_number(number, length, out);
}

// The text of a value of a character or integer kind.
std::size_t integer_bare_value_text(char* out, Kind kind, const void* value) {
  if (kind == Kind::character) {
    std::memcpy(out, value, 1);
    return 1;
  }
  char digits[24];
  const auto write_digits = [&](auto v) {
    return static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, v).ptr - digits);
  };
  std::size_t length;
  if (kind == Kind::uint64) {
    std::uint64_t v;
    std::memcpy(&v, value, sizeof v);
    length = write_digits(v);
  } else {
    length = write_digits(read_integer(kind, value));
  }
  if (kind < Kind::int16) {
    std::memcpy(out, digits, length);
    return length;
  }
  return group_plain_number(digits, length, out);
}

}  // namespace

// The texts of the commonest values, a real in fixed notation above all,
// are handed on with no buffer of this file's own (the others' buffers are
// in functions of their own), so that these calls cost no more than a jump.
std::size_t real_bare_value_text(char* out, double v, Kind kind, char letter) {
  // The text of a finite value with "e" is engineering text, whatever its
  // decimals.
  if (std::isfinite(v) && is_scientific_letter(letter)) {
    return grouped_engineering_text(out, v, kind);
  }
  if (is_fixed_letter(letter)) return grouped_fixed_real_text(out, v, kind, letter);
  return general_bare_value_text(out, v, kind, letter);
}

std::size_t bare_value_text(char* out, Kind kind, const void* value, char letter) {
  if (is_real(kind)) return real_bare_value_text(out, read_real(kind, value), kind, letter);
  return integer_bare_value_text(out, kind, value);
}

}  // namespace valueio::detail
