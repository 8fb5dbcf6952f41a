// SPDX-License-Identifier: MIT
// The check that every printf format passes before it reaches the formatter:
// exactly one conversion (besides "%%") that suits the value handed to it,
// and the rendering of a checked format with the argument it expects.
#ifndef VALUEIO_SRC_FORMAT_CHECK_H
#define VALUEIO_SRC_FORMAT_CHECK_H

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace valueio::detail {

// Widths and precisions beyond this are refused, so that no format can ask
// for gigabytes of padding.
inline constexpr int kMaxFieldWidth = 9999;

// A format split around its one conversion specification.
struct Conversion {
  std::string_view before;  // literal text before the "%"; "%%" still doubled
  std::string_view after;   // literal text after the conversion character
  std::string_view flags;   // any of "-+ #0"
  int width = -1;           // -1: none given
  int precision = -1;       // -1: none given
  std::string_view length;  // "hh", "h", "l", "ll", "L", "j", "z", "t" or ""
  char conversion = 0;      // one of "diouxXcseEfFgGaA"
};

// Splits format around its single conversion. nullopt when it holds none or
// more than one, a "*" width or precision, a positional argument, "%n", an
// unknown conversion character or a width or precision over kMaxFieldWidth.
std::optional<Conversion> parse_format(std::string_view format);

// Whether the conversion character can print a value of the kind: c d i o u
// x X for the character and integer kinds, s for a text, e E f F g G a A for
// the reals.
bool suits_kind(char conversion, std::int8_t kind);

// Appends literal format text to out, with "%%" as "%".
void append_literal(std::string& out, std::string_view literal);

// Appends the text that printf gives for the checked conversion and one
// argument, its length modifier made to take that argument (an int for the
// kinds up to 16 bits, a long for the 32-bit kinds, a double, a text).
// False when the formatter fails.
bool append_integer(std::string& out, const Conversion& c, std::int64_t value,
                    bool is_long);
bool append_real(std::string& out, const Conversion& c, double value);
bool append_text(std::string& out, const Conversion& c, const char* text);

}  // namespace valueio::detail

#endif  // VALUEIO_SRC_FORMAT_CHECK_H
