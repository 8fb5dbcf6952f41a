// SPDX-License-Identifier: MIT
// The text of a checked printf conversion and its one argument. Only the
// conversion itself, rebuilt from its parsed parts with a length modifier
// that takes the argument actually passed, reaches snprintf; the literal
// text around it never does.
#include <charconv>
#include <cstdio>
#include <cstring>

#include "value_text.h"

namespace valueio::detail {
namespace {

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
  // NOLINTNEXTLINE(cert-err33-c): the call above measured this very text
  std::snprintf(out.data() + start, size + 1, spec.text, arg);
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
  out.resize(start + size);
  return true;
}

}  // namespace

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
