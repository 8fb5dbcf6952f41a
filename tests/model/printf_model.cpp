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
// needs, " E", an exponent that is a multiple of three, then tail (which is
// format text and may hold "%%").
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
  const std::string spec =
      "%." + std::to_string(k) + (is_float ? "f E%-d" : "lf E%-d") + tail;
  return format(spec, m, exponent);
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

std::optional<std::string> real_text(int kind, const void* value, const char* letters) {
  const bool is_float = kind == kFloat;
  const double v = read_real(value, is_float);
  std::string text;
  std::string tail;
  if (!has(letters, '%')) {
    const char* letter = std::strpbrk(letters, "eEfFgG");
    tail = letter + 1;
    const std::string spec = "%." + std::to_string(ndp(value, letters)) +
                             (is_float ? "" : "l") + *letter + tail;
    text = format(spec, v);
  } else {
    text = format(letters, v);
    // The tail is the format text after the one conversion ("%%" is none).
    for (const char* p = std::strchr(letters, '%'); p != nullptr; p = std::strchr(p, '%')) {
      if (p[1] == '%') {
        p += 2;
        continue;
      }
      const char* conversion = p + 1 + std::strspn(p + 1, "-+ #0123456789.hlLjzt");
      if (*conversion != '\0') tail = conversion + 1;
      break;
    }
  }
  std::size_t examined_end = text.size();
  if (has_any(text.c_str(), "eE") && std::isfinite(v)) {
    text = engineering_text(v, is_float, tail);
    examined_end = text.find(" E");
  }
  group(text, examined_end);
  return text;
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

  std::string spec = has(letters, '%') ? "" : "%";
  spec += letters;
  std::string text;
  switch (kind) {
    case 0: case 2: text = format_integer<std::int8_t, int>(spec, value); break;
    case 1: text = format(spec, static_cast<const char*>(value)); break;  // the text itself
    case 3: text = format_integer<std::uint8_t, int>(spec, value); break;
    case 4: text = format_integer<std::int16_t, int>(spec, value); break;
    case 5: text = format_integer<std::uint16_t, unsigned>(spec, value); break;
    case 6: text = format_integer<std::int32_t, long>(spec, value); break;
    default: text = format_integer<std::uint32_t, unsigned long>(spec, value); break;
  }
  if (kind >= 4) group(text, text.size());
  return text;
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
