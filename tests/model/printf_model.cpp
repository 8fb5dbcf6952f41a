// SPDX-License-Identifier: MIT
// The plain printf/strtod way of finding decimals and building value texts.
//
// Each step is the rule as docs/valueio.md (Decimals, Printing) writes it:
// formats are built as texts and handed to snprintf, trial texts are read
// back with strtod, the engineering text takes its exponent from log10 and
// its scale from pow, and the number's own text is grouped by the model's
// counting rule. Buffers are sized to whatever snprintf asks for, so no
// text is ever cut short.
#include "printf_model.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "decimal_scan.h"
#include "digit_grouping.h"

namespace model {
namespace {

constexpr int kFloat = 8;
constexpr int kDouble = 9;

bool has(const char* text, char c) { return std::strchr(text, c) != nullptr; }
bool has_any(std::string_view text, const char* set) {
  return text.find_first_of(set) != std::string_view::npos;
}

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#endif
// snprintf into a string of exactly the size the text needs.
template <class... Args>
std::string format(const std::string& spec, Args... args) {
  const int length = std::snprintf(nullptr, 0, spec.c_str(), args...);
  if (length < 0) return {};
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(text.data(), text.size(), spec.c_str(), args...);
  text.pop_back();
  return text;
}
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

// The object of type T stored at value.
template <class T>
T load(const void* value) {
  T x;
  std::memcpy(&x, value, sizeof x);
  return x;
}

// The real behind value at its width, widened.
double real_at(const void* value, bool is_float) {
  return is_float ? static_cast<double>(load<float>(value)) : load<double>(value);
}

// The integer of type T behind value, handed to the formatter as an Arg
// (sign- or zero-extended as T is).
template <class T, class Arg>
std::string format_integer(const std::string& spec, const void* value) {
  return format(spec, static_cast<Arg>(load<T>(value)));
}

// The value's text in engineering notation, its mantissa grouped: the
// mantissa with the decimals it needs, " E", an exponent that is a multiple
// of three, then tail as it stands.
std::string engineering_text(double v, bool is_float, const std::string& tail) {
  // The mantissa is kept at the value's width after every step.
  const auto at_width = [is_float](double x) {
    return is_float ? static_cast<double>(nearest_float(x)) : x;
  };
  int exponent = 0;
  double m = 0.0;
  if (v != 0.0) {
    exponent = static_cast<std::int16_t>(std::floor(std::log10(std::fabs(v))));
    const double scale = std::pow(10.0, -exponent);
    // Below 10^-308 the scale overflows: it is applied in two steps.
    m = at_width(std::isfinite(scale) ? std::fabs(v) * scale
                                      : (std::fabs(v) * 1e300) * std::pow(10.0, -exponent - 300));
    // Ten times the mantissa for one less of the exponent, until the
    // exponent is a multiple of three and the mantissa at least 1.
    for (int guard = 0; guard < 1000 && (exponent % 3 != 0 || m < 1); ++guard) {
      m = at_width(m * 10);
      --exponent;
    }
    if (v < 0) m = -m;
  }

  const float m32 = static_cast<float>(m);
  const int decimals = is_float ? ndp(&m32, "f") : ndp(&m, "lf");
  std::string mantissa = printf_real(m, 'f', decimals);
  // The mantissa stays below one thousand: one whose text reads 1000 is 1 of
  // the next exponent.
  if (std::fabs(scan_double(mantissa).value_or(0.0)) == 1000.0) {
    mantissa = m < 0 ? "-1" : "1";
    exponent += 3;
  }
  return grouped(mantissa) + " E" + std::to_string(exponent) + tail;
}

// A printf format cut around its one conversion: the literal text before
// it, the conversion specification from its "%" to its conversion character,
// and the literal text after it. A "%%" is literal text.
struct Cut {
  std::string before;
  std::string specification;
  std::string after;
  char conversion = 0;
};

Cut cut_format(const std::string& format) {
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') continue;
    if (i + 1 < format.size() && format[i + 1] == '%') {
      ++i;
      continue;
    }
    const std::size_t at = format.find_first_not_of("-+ #0123456789.hlLjzt", i + 1);
    if (at == std::string::npos) break;
    return {format.substr(0, i), format.substr(i, at + 1 - i), format.substr(at + 1), format[at]};
  }
  return {format, "", "", 0};
}

// Literal format text as printf writes it: "%%" is one "%".
std::string literal(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '%') ++i;
  }
  return out;
}

// Whether grouping takes the text of a conversion: not for hexadecimal,
// octal or hexadecimal reals.
bool is_grouped(char conversion) { return !has("oxXaA", conversion); }

// The number's text with what stands before and after it, or the engineering
// text that replaces them all when any of them shows an "e" or an "E".
std::string real_or_engineering(const std::string& before, const std::string& number,
                                const std::string& after, double v, bool is_float,
                                char conversion) {
  if (std::isfinite(v) && has_any(before + number + after, "eE")) {
    return engineering_text(v, is_float, after);
  }
  return before + (is_grouped(conversion) ? grouped(number) : number) + after;
}

std::optional<std::string> real_text(int kind, const void* value, const char* letters) {
  const bool is_float = kind == kFloat;
  const double v = real_at(value, is_float);
  if (!has(letters, '%')) {
    // The number, then the tail: the letters after the first real letter.
    const char letter = real_letter(letters);
    const std::string tail = std::strchr(letters, letter) + 1;
    return real_or_engineering("", printf_real(v, letter, ndp(value, letters)), tail, v,
                               is_float, letter);
  }
  const Cut f = cut_format(letters);
  return real_or_engineering(literal(f.before), format(f.specification, v), literal(f.after), v,
                             is_float, f.conversion);
}

}  // namespace

int classify(const char* letters) {
  if (has(letters, 'c')) return 0;
  if (has(letters, 's')) return 1;
  int kind = -1;
  if (has_any(letters, "di")) kind = 4;
  if (has(letters, 'u')) kind = 5;
  if (has_any(letters, "eEfFgG")) kind = 8;
  if (has(letters, 'h')) kind -= 2;
  if (has_any(letters, "lL")) kind += kind == 8 ? 1 : 2;
  return kind;
}

char real_letter(std::string_view letters) {
  const std::size_t at = letters.find_first_of("eEfFgG");
  return at == std::string_view::npos ? '\0' : letters[at];
}

std::string printf_real(double v, char letter, int precision) {
  return format(std::string("%.*") + letter, precision, v);
}

std::int16_t ndp(const void* value, const char* letters) {
  const bool is_float = classify(letters) == kFloat;
  const double v = real_at(value, is_float);
  const char letter = real_letter(letters);
  for (int i = 0; i <= 9; ++i) {
    const double back = scan_double(printf_real(v, letter, i)).value_or(0.0);
    // A 32-bit value is compared with its text read back at 32 bits.
    const double miss = is_float ? v - static_cast<double>(nearest_float(back)) : v - back;
    if (std::fabs(miss) < kTolerance) return static_cast<std::int16_t>(i);
  }
  return 10;
}

std::optional<std::string> value_text(const void* value, const char* letters) {
  const int kind = classify(letters);
  if (kind < 0 || kind > 9) return std::nullopt;
  if (kind == kFloat || kind == kDouble) return real_text(kind, value, letters);

  std::string whole = has(letters, '%') ? "" : "%";
  whole += letters;
  const Cut f = cut_format(whole);
  const std::string& spec = f.specification;
  std::string number;
  switch (kind) {
    case 0: case 2: number = format_integer<std::int8_t, int>(spec, value); break;
    case 1: number = format(spec, static_cast<const char*>(value)); break;  // the text itself
    case 3: number = format_integer<std::uint8_t, int>(spec, value); break;
    case 4: number = format_integer<std::int16_t, int>(spec, value); break;
    case 5: number = format_integer<std::uint16_t, unsigned>(spec, value); break;
    case 6: number = format_integer<std::int32_t, long>(spec, value); break;
    default: number = format_integer<std::uint32_t, unsigned long>(spec, value); break;
  }
  // Only the number's own text is grouped, and only from 16 bits up.
  if (kind >= 4 && is_grouped(f.conversion)) number = grouped(number);
  return literal(f.before) + number + literal(f.after);
}

std::string vpr_output(const char* label, const void* value, const char* letters) {
  const auto text = value_text(value, letters);
  if (!text) return classify(letters) < 0 ? "cf ERROR\nvpr ERROR\n" : "vpr ERROR\n";
  std::string out;
  if (*label != '\0') out = format("%s = ", label);
  out += *text;  // written as "%s": a "%" in it is only a character
  if (has(letters, '\n') && text->find('\n') == std::string::npos) out += '\n';
  return out;
}

}  // namespace model
