// SPDX-License-Identifier: MIT
// The plain printf/strtod way of finding decimals and building value texts.
//
// Each step is the rule as written: formats are built as texts and handed to
// snprintf, trial texts are read back with strtod, and the engineering text
// takes its exponent from log10 and its scale from pow. Buffers are sized to
// whatever snprintf asks for, so no text is ever cut short.
#include "printf_model.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace printf_model {
namespace {

constexpr int kFloat = 8;
constexpr int kDouble = 9;

// The double nearest to 10^-9.
constexpr double kTolerance = 1e-9;

bool has(const char* text, char c) { return std::strchr(text, c) != nullptr; }
bool has_any(const char* text, const char* set) {
  return std::strpbrk(text, set) != nullptr;
}
bool is_digit(char c) { return c >= '0' && c <= '9'; }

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

// Reads text as a decimal real: white space, then the longest run of a sign,
// digits with at most one point (one digit at least) and an exponent. A text
// that does not begin with such a number reads as 0; "inf" and "nan" are not
// numbers here.
double read_back(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && std::strchr(" \t\n\v\f\r", text[i]) != nullptr) ++i;
  const std::size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  bool point = false;
  for (; i < text.size(); ++i) {
    if (is_digit(text[i])) {
      ++digits;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits == 0) return 0.0;
  std::size_t end = i;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && is_digit(text[j])) {
      while (j < text.size() && is_digit(text[j])) ++j;
      end = j;
    }
  }
  const std::string number = text.substr(start, end - start);
  return std::strtod(number.c_str(), nullptr);
}

// The 32-bit real nearest to v, ties to even: an infinity from halfway
// between the largest float and 2^128 on.
float nearest_float(double v) {
  if (std::fabs(v) >= 0x1.ffffffp127) return v < 0 ? -HUGE_VALF : HUGE_VALF;
  return static_cast<float>(v);
}

// The integer of type T behind value, handed to the formatter as an Arg
// (sign- or zero-extended as T is).
template <class T, class Arg>
std::string format_integer(const std::string& spec, const void* value) {
  T x;
  std::memcpy(&x, value, sizeof x);
  return format(spec, static_cast<Arg>(x));
}

double read_real(const void* value, bool is_float) {
  if (is_float) {
    float f;
    std::memcpy(&f, value, sizeof f);
    return f;
  }
  double d;
  std::memcpy(&d, value, sizeof d);
  return d;
}

// The value's text in engineering notation: mantissa with the decimals it
// needs, " E", an exponent that is a multiple of three, then tail as it
// stands.
std::string engineering_text(double v, bool is_float, const std::string& tail) {
  int exponent = 0;
  double m = 0.0;
  if (v != 0.0) {
    exponent = static_cast<std::int16_t>(std::floor(std::log10(std::fabs(v))));
    const double scale = std::pow(10.0, -exponent);
    if (std::isfinite(scale)) {
      m = std::fabs(v) * scale;
    } else {  // below 10^-308 the scale overflows: take it in two steps
      m = (std::fabs(v) * 1e300) * std::pow(10.0, -exponent - 300);
    }
    if (is_float) m = nearest_float(m);
    for (int guard = 0; guard < 1000 && !(std::abs(exponent) % 3 == 0 && m >= 1); ++guard) {
      m = m * 10;
      if (is_float) m = nearest_float(m);
      exponent = exponent - 1;
    }
    const int sign = v > 0 ? 1 : -1;
    m = m * sign;
  }

  int k;
  if (is_float) {
    const float mantissa = static_cast<float>(m);
    k = ndp(&mantissa, "f");
  } else {
    k = ndp(&m, "lf");
  }
  std::string mantissa = format("%." + std::to_string(k) + (is_float ? "f" : "lf"), m);
  // The mantissa stays below one thousand: one that reads 1000 is 1 of the
  // next exponent.
  if (mantissa == "1000") {
    mantissa = "1";
    exponent += 3;
  } else if (mantissa == "-1000") {
    mantissa = "-1";
    exponent += 3;
  }
  return mantissa + format(" E%-d", exponent) + tail;
}

// Commas between the thousands of the integer part of text[0, examined_end).
void group(std::string& text, std::size_t examined_end) {
  const std::string examined = text.substr(0, examined_end);
  std::size_t end = examined.rfind('.');
  if (end == std::string::npos) {
    const std::size_t last_digit = examined.find_last_of("0123456789");
    if (last_digit == std::string::npos) return;
    end = last_digit + 1;
  }
  for (long at = static_cast<long>(end) - 3; at > 0; at -= 3) {
    const auto position = static_cast<std::size_t>(at);
    if (is_digit(text[position - 1])) text.insert(text.begin() + at, ',');
  }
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

// The engineering text that replaces a real's text when that shows an "e" or
// an "E", tail and words included; its mantissa grouped.
std::string engineering_or(const std::string& before, std::string number,
                           const std::string& tail, double v, bool is_float,
                           char conversion) {
  if (std::isfinite(v) && has_any((before + number + tail).c_str(), "eE")) {
    std::string text = engineering_text(v, is_float, tail);
    group(text, text.find(" E"));
    return text;
  }
  if (is_grouped(conversion)) group(number, number.size());
  return before + number + tail;
}

std::optional<std::string> real_text(int kind, const void* value, const char* letters) {
  const bool is_float = kind == kFloat;
  const double v = read_real(value, is_float);
  if (!has(letters, '%')) {
    // The number, then the tail: the letters after the first real letter.
    const char* letter = std::strpbrk(letters, "eEfFgG");
    const std::string spec =
        "%." + std::to_string(ndp(value, letters)) + (is_float ? "" : "l") + *letter;
    return engineering_or("", format(spec, v), letter + 1, v, is_float, *letter);
  }
  const Cut f = cut_format(letters);
  return engineering_or(literal(f.before), format(f.specification, v), literal(f.after), v,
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

std::int16_t ndp(const void* value, const char* letters) {
  const int kind = classify(letters);
  const bool is_float = kind == kFloat;
  const double v = read_real(value, is_float);
  const char letter = *std::strpbrk(letters, "eEfFgG");
  for (int i = 0; i <= 9; ++i) {
    std::string spec = "%.";
    spec += static_cast<char>('0' + i);
    if (kind == kDouble) spec += 'l';
    spec += letter;
    const double back = read_back(format(spec, v));
    const double difference =
        is_float ? v - static_cast<double>(nearest_float(back)) : v - back;
    if (std::fabs(difference) < kTolerance) return static_cast<std::int16_t>(i);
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
  if (kind >= 4 && is_grouped(f.conversion)) group(number, number.size());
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

}  // namespace printf_model
