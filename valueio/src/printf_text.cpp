// SPDX-License-Identifier: MIT
// The text of a checked printf conversion and its one argument. Only the
// conversion itself, rebuilt from its parsed parts with a length modifier
// that takes the argument actually passed, reaches snprintf; the literal
// text around it never does. It is formatted in the "C" locale, so that the
// process's locale changes none of its bytes.
#include "printf_text.h"

#include <charconv>
#include <clocale>
#include <cstdio>
#include <cstring>

#if defined(__unix__) || defined(__APPLE__)
#include <locale.h>
#define VALUEIO_HAVE_USELOCALE 1
#else
#define VALUEIO_HAVE_USELOCALE 0
#endif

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
  const bool alternate_form = c.conversion == 'o' || c.conversion == 'x' ||
                              c.conversion == 'X' || is_real_conversion(c.conversion);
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

#if VALUEIO_HAVE_USELOCALE
// The "C" locale, made once; the process's own locale may write a real's
// decimal point as a comma.
locale_t c_locale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return locale;
}
#endif

// While it lives, this thread formats as the "C" locale does, whatever the
// process's locale: a real's point is ".", and nothing else of the text
// depends on a locale for the conversions that reach the formatter.
class InCLocale {
 public:
#if VALUEIO_HAVE_USELOCALE
  InCLocale() : previous_(c_locale() != static_cast<locale_t>(0) ? uselocale(c_locale())
                                                                 : static_cast<locale_t>(0)) {}
  ~InCLocale() {
    if (previous_ != static_cast<locale_t>(0)) uselocale(previous_);
  }
#else
  InCLocale() = default;
#endif
  InCLocale(const InCLocale&) = delete;
  InCLocale& operator=(const InCLocale&) = delete;

 private:
#if VALUEIO_HAVE_USELOCALE
  locale_t previous_;
#endif
};

// Where no thread can format in the "C" locale of its own, the locale's
// decimal point in a real's text is made "." again.
void use_point(std::string& out, std::size_t from) {
#if !VALUEIO_HAVE_USELOCALE
  const char* point = std::localeconv()->decimal_point;
  if (point == nullptr || std::strcmp(point, ".") == 0 || *point == '\0') return;
  const std::size_t at = out.find(point, from);
  if (at == std::string::npos) return;
  std::string with_point(out, 0, at);
  with_point += '.';
  with_point.append(out, at + std::strlen(point), std::string::npos);
  out.swap(with_point);
#else
  (void)out;
  (void)from;
#endif
}

// snprintf of one checked specification and its argument, appended to out.
template <class Arg>
bool append_formatted(std::string& out, const Specification& spec, Arg arg) {
  [[maybe_unused]] const InCLocale in_c_locale;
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
  const std::size_t from = out.size();
  if (!append_formatted(out, rebuild(c, ""), value)) return false;
  use_point(out, from);
  return true;
}

bool append_string(std::string& out, const Conversion& c, const char* string) {
  return append_formatted(out, rebuild(c, ""), string);
}

}  // namespace valueio::detail
