// SPDX-License-Identifier: MIT
// Checking printf formats and rendering them with their one argument.
//
// Conversion letters come from the caller and may hold anything. A format is
// only handed to snprintf after parse_format has found exactly one
// conversion in it, and then only that conversion, rebuilt from its parsed
// parts with a length modifier that takes the argument actually passed; the
// literal text around it never reaches the formatter.
#include "format_check.h"

#include <charconv>
#include <cstdio>
#include <cstring>

#include "characters.h"

namespace valueio::detail {
namespace {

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
  if (conversion == '\0' || std::strchr("diouxXcseEfFgGaA", conversion) == nullptr) {
    return false;
  }
  c.conversion = conversion;
  return true;
}

// The conversion rebuilt as a format of its own, with the given length
// modifier: at most 1 + 5 flags + 4 + 1 + 4 + 2 + 1 characters.
struct Specification {
  char text[32];
};

// Flags and a precision that printf leaves undefined for the conversion are
// dropped: "#" means something only for o, x, X and the reals, "0" nothing
// for c and s, and a precision nothing for c.
Specification rebuild(const Conversion& c, const char* length) {
  const bool alternate_form = std::strchr("oxXaAeEfFgG", c.conversion) != nullptr;
  const bool zero_padding = c.conversion != 'c' && c.conversion != 's';
  Specification spec{};
  std::size_t n = 0;
  spec.text[n++] = '%';
  for (const char flag : {'-', '+', ' ', '#', '0'}) {
    if (c.flags.find(flag) == std::string_view::npos) continue;
    if ((flag == '#' && !alternate_form) || (flag == '0' && !zero_padding)) continue;
    spec.text[n++] = flag;
  }
  const auto append_number = [&](int number) {
    n = static_cast<std::size_t>(
        std::to_chars(spec.text + n, spec.text + sizeof spec.text, number).ptr - spec.text);
  };
  if (c.width >= 0) append_number(c.width);
  if (c.precision >= 0 && c.conversion != 'c') {
    spec.text[n++] = '.';
    append_number(c.precision);
  }
  for (const char* p = length; *p != '\0'; ++p) spec.text[n++] = *p;
  spec.text[n++] = c.conversion;
  spec.text[n] = '\0';
  return spec;
}

// snprintf of one checked specification and its argument, appended to out.
template <class Arg>
bool append_formatted(std::string& out, const Specification& spec, Arg arg) {
  char local[256];
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#endif
  const int length = std::snprintf(local, sizeof local, spec.text, arg);
  if (length < 0) return false;
  const auto size = static_cast<std::size_t>(length);
  if (size < sizeof local) {
    out.append(local, size);
    return true;
  }
  const std::size_t start = out.size();
  out.resize(start + size + 1);
  std::snprintf(out.data() + start, size + 1, spec.text, arg);
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
  out.resize(start + size);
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

bool suits_kind(char conversion, std::int8_t kind) {
  const char* allowed = "";
  if (kind == 1) {
    allowed = "s";
  } else if (kind >= 0 && kind <= 7) {
    allowed = "cdiouxX";
  } else if (kind == 8 || kind == 9) {
    allowed = "eEfFgGaA";
  }
  return conversion != '\0' && std::strchr(allowed, conversion) != nullptr;
}

void append_literal(std::string& out, std::string_view literal) {
  for (std::size_t i = 0; i < literal.size(); ++i) {
    out += literal[i];
    if (literal[i] == '%' && i + 1 < literal.size() && literal[i + 1] == '%') ++i;
  }
}

bool append_integer(std::string& out, const Conversion& c, std::int64_t value,
                    bool is_long) {
  if (c.conversion == 'c') {
    return append_formatted(out, rebuild(c, ""), static_cast<int>(value & 0xFF));
  }
  const bool is_signed = c.conversion == 'd' || c.conversion == 'i';
  if (is_long) {
    const Specification spec = rebuild(c, "l");
    return is_signed ? append_formatted(out, spec, static_cast<long>(value))
                     : append_formatted(out, spec, static_cast<unsigned long>(value));
  }
  // "h" and "hh" take an int too, and narrow it as the format asks.
  const char* length = c.length == "hh" ? "hh" : c.length == "h" ? "h" : "";
  const Specification spec = rebuild(c, length);
  const auto as_int = static_cast<int>(value);
  return is_signed ? append_formatted(out, spec, as_int)
                   : append_formatted(out, spec, static_cast<unsigned>(as_int));
}

bool append_real(std::string& out, const Conversion& c, double value) {
  return append_formatted(out, rebuild(c, ""), value);
}

bool append_text(std::string& out, const Conversion& c, const char* text) {
  return append_formatted(out, rebuild(c, ""), text);
}

}  // namespace valueio::detail
