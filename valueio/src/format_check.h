// SPDX-License-Identifier: MIT
// The printf format check. Conversion letters come from the caller and may
// hold anything; a format only reaches a formatter after parse_format has
// found exactly one conversion in it that suits the value's kind, and then
// only that conversion, rebuilt from its parsed parts.
#ifndef VALUEIO_SRC_FORMAT_CHECK_H
#define VALUEIO_SRC_FORMAT_CHECK_H

#include <optional>
#include <string_view>

#include "kinds.h"

namespace valueio::detail {

// Field widths and precisions beyond this are refused, so that no format can
// ask for gigabytes of padding.
inline constexpr int kMaxFieldWidth = 9999;

// A format split around its one conversion specification.
struct Conversion {
  std::string_view before;  // literal text before the "%"; "%%" still doubled
  std::string_view after;   // literal text after the conversion character
  std::string_view flags;   // any of "-+ #0"
  int width = -1;           // the field width; -1: none given
  int precision = -1;       // -1: none given
  std::string_view length;  // "hh", "h", "l", "ll", "L", "j", "z", "t" or ""
  char conversion = 0;      // one of "diouxXcseEfFgGaA"
};

// Splits format around its single conversion. nullopt when it holds none or
// more than one, a "*" field width or precision, a positional argument, "%n", an
// unknown conversion character or a width or precision over kMaxFieldWidth.
std::optional<Conversion> parse_format(std::string_view format);

// Whether a conversion character prints a real: a real letter, or "a" or "A"
// (hexadecimal).
bool is_real_conversion(char conversion);

// Whether the conversion character can print a value of the kind: c d i o u
// x X for the character and integer kinds, s for a string, the real
// conversions for the reals.
bool suits_kind(char conversion, Kind kind);

}  // namespace valueio::detail

#endif  // VALUEIO_SRC_FORMAT_CHECK_H
