// SPDX-License-Identifier: MIT
// The printf format check: a format passes only with exactly one conversion
// (besides "%%"), no "*", no positional argument, no "%n", and field widths and
// precisions within kMaxFieldWidth.
#include "format_check.h"

#include <cstring>

#include "characters.h"

namespace valueio::detail {
namespace {

// The conversions of the character and integer kinds.
bool is_integer_conversion(char conversion) {
  return conversion != '\0' && std::strchr("cdiouxX", conversion) != nullptr;
}

// Every conversion character that a format may hold.
bool is_known_conversion(char conversion) {
  return is_integer_conversion(conversion) || conversion == 's' ||
         is_real_conversion(conversion);
}

// Reads a run of digits at format[i]; false when it exceeds kMaxFieldWidth.
bool read_number(std::string_view format, std::size_t& i, int& number) {
  number = 0;
  for (; i < format.size() && is_digit(format[i]); ++i) {
    number = number * 10 + (format[i] - '0');
    if (number > kMaxFieldWidth) return false;
  }
  return true;
}

// Parses the conversion specification after a "%" at format[i]; i ends
// after its conversion character.
bool parse_specification(std::string_view format, std::size_t& i, Conversion& c) {
  const std::size_t flags_begin = i;
  while (i < format.size() && std::strchr("-+ #0", format[i]) != nullptr &&
         format[i] != '\0') {
    ++i;
  }
  c.flags = format.substr(flags_begin, i - flags_begin);

  if (i < format.size() && is_digit(format[i])) {
    if (!read_number(format, i, c.width)) return false;
  }
  if (i < format.size() && format[i] == '.') {
    ++i;
    if (!read_number(format, i, c.precision)) return false;
  }

  const std::size_t length_begin = i;
  if (i < format.size() && std::strchr("hljztL", format[i]) != nullptr &&
      format[i] != '\0') {
    const char first = format[i++];
    if ((first == 'h' || first == 'l') && i < format.size() && format[i] == first) ++i;
  }
  c.length = format.substr(length_begin, i - length_begin);

  if (i >= format.size()) return false;
  const char conversion = format[i++];
  if (!is_known_conversion(conversion)) return false;
  c.conversion = conversion;
  return true;
}

}  // namespace

std::optional<Conversion> parse_format(std::string_view format) {
  Conversion c;
  bool found = false;
  std::size_t before_end = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') continue;
    if (i + 1 < format.size() && format[i + 1] == '%') {
      ++i;
      continue;
    }
    if (found) return std::nullopt;  // a second conversion
    before_end = i;
    ++i;
    if (!parse_specification(format, i, c)) return std::nullopt;
    c.before = format.substr(0, before_end);
    c.after = format.substr(i);
    found = true;
    --i;  // the loop's ++i steps past the conversion character
  }
  if (!found) return std::nullopt;
  return c;
}

bool is_real_conversion(char conversion) {
  return is_real_letter(conversion) || conversion == 'a' || conversion == 'A';
}

bool suits_kind(char conversion, Kind kind) {
  if (kind == Kind::string) return conversion == 's';
  if (is_real(kind)) return is_real_conversion(conversion);
  return is_integer_conversion(conversion);
}

}  // namespace valueio::detail
