// SPDX-License-Identifier: MIT
// Building the text of a value: integers and texts through a checked printf
// format, reals with the decimals they need, engineering notation, grouping.
#include "value_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <valueio/valueio.h>

#include "decimals.h"
#include "format_check.h"
#include "grouping.h"
#include "letters.h"
#include "real_text.h"

namespace valueio::detail {
namespace {

// The integer behind value, sign- or zero-extended as its kind says.
std::int64_t read_integer(std::int8_t kind, const void* value) {
  const auto read = [value](auto v) {
    std::memcpy(&v, value, sizeof v);
    return static_cast<std::int64_t>(v);
  };
  switch (kind) {
    case VAL_UBYTE: return read(std::uint8_t{});
    case VAL_INT: return read(std::int16_t{});
    case VAL_UINT: return read(std::uint16_t{});
    case VAL_LONG: return read(std::int32_t{});
    case VAL_ULONG: return read(std::uint32_t{});
    default: return read(std::int8_t{});  // VAL_CHAR, VAL_BYTE
  }
}

// A value stored at the width of its kind.
double at_width(double v, bool is_float) {
  return is_float ? static_cast<double>(nearest_float(v)) : v;
}

// Writes the real with the decimals it needs for letter into out, which
// holds kRealTextCapacity characters; returns the length. In fixed notation
// an integer needs none, and below 2^53 its text is its digits.
std::size_t format_needed(char* out, double v, bool is_float, char letter) {
  const double magnitude = std::fabs(v);
  if ((letter == 'f' || letter == 'F') && magnitude < 0x1p53 &&
      static_cast<double>(static_cast<std::int64_t>(magnitude)) == magnitude) {
    char* p = out;
    if (std::signbit(v)) *p++ = '-';
    p = std::to_chars(p, out + kRealTextCapacity, static_cast<std::int64_t>(magnitude)).ptr;
    return static_cast<std::size_t>(p - out);
  }
  const Shortest s = shortest(v, is_float);
  return format_shortest(out, s, letter, decimals_needed(s, letter));
}

// Whether the letters are a plain decimal conversion, "d", "i" or "u" after
// at most "h", "hh" or "l": printf writes the integer's decimal digits, as
// std::to_chars does, for every integer kind they can name.
bool is_plain_decimal(const char* letters) {
  const char* p = letters;
  if (*p == 'h') p += p[1] == 'h' ? 2 : 1;
  else if (*p == 'l') ++p;
  return (*p == 'd' || *p == 'i' || *p == 'u') && p[1] == '\0';
}

// The decimal digits of an integer, grouped for the kinds from VAL_INT up.
std::string plain_decimal(std::int8_t kind, const void* value) {
  char digits[24];
  const auto length = static_cast<std::size_t>(
      std::to_chars(digits, digits + sizeof digits, read_integer(kind, value)).ptr - digits);
  if (kind < VAL_INT) return std::string(digits, length);
  char grouped[32];
  return std::string(grouped, group_digits(digits, length, length, grouped));
}

// Characters, texts and integers: "%" and the letters, or the letters
// themselves when they are a whole format. Of the kinds from VAL_INT up, the
// conversion's own text is grouped.
std::optional<std::string> integer_or_text(std::int8_t kind, const void* value,
                                           const char* letters) {
  std::string format;
  if (!contains(letters, '%')) format = '%';
  format += letters;
  const auto c = parse_format(format);
  if (!c || !suits_kind(c->conversion, kind)) return std::nullopt;

  std::string converted;
  const bool ok =
      kind == VAL_STRING
          ? append_text(converted, *c, static_cast<const char*>(value))
          : append_integer(converted, *c, read_integer(kind, value),
                           kind == VAL_LONG || kind == VAL_ULONG);
  if (!ok) return std::nullopt;
  if (kind >= VAL_INT && is_grouped_conversion(c->conversion)) {
    group_digits(converted, converted.size());
  }
  std::string text;
  append_literal(text, c->before);
  text += converted;
  append_literal(text, c->after);
  return text;
}

bool has_exponent_letter(std::string_view text) {
  return text.find_first_of("eE") != std::string_view::npos;
}

// The engineering text with its mantissa grouped.
std::string grouped_engineering_text(double v, bool is_float, std::string_view tail) {
  std::string text = engineering_text(v, is_float, tail);
  group_digits(text, text.find(" E"));
  return text;
}

std::optional<std::string> real(std::int8_t kind, const void* value,
                                const char* letters) {
  const bool is_float = kind == VAL_FLOAT;
  const double v = read_real(is_float, value);

  // One look at the letters: the first real letter, and whether a "%" makes
  // them a whole format.
  const char* letter = nullptr;
  const char* end = letters;
  for (; *end != '\0' && *end != '%'; ++end) {
    if (letter == nullptr && is_real_letter(*end)) letter = end;
  }
  if (*end != '%') {
    // "%." and the decimals the value needs, the chosen letter and the
    // tail; whatever stood before the letter is dropped.
    const std::string_view tail(letter + 1, static_cast<std::size_t>(end - letter - 1));
    const bool scientific = *letter == 'e' || *letter == 'E';
    // The text of a finite value with "e", or any text with an "e" in its
    // tail, gives way to engineering text, whatever its decimals.
    if (std::isfinite(v) && (scientific || has_exponent_letter(tail))) {
      return grouped_engineering_text(v, is_float, tail);
    }
    char number[kRealTextCapacity];
    const std::size_t length = format_needed(number, v, is_float, *letter);
    // Only "g" shows an exponent of its own choosing.
    if ((*letter == 'g' || *letter == 'G') && std::isfinite(v) &&
        has_exponent_letter({number, length})) {
      return grouped_engineering_text(v, is_float, tail);
    }
    // The number is grouped; the tail follows as written.
    char grouped[kRealTextCapacity * 4 / 3 + 1];
    std::string text(grouped, group_digits(number, length, length, grouped));
    text += tail;
    return text;
  }

  const auto c = parse_format(letters);
  if (!c || !suits_kind(c->conversion, kind)) return std::nullopt;
  std::string converted;
  if (!append_real(converted, *c, v)) return std::nullopt;
  std::string text;
  std::string tail;
  append_literal(text, c->before);
  append_literal(tail, c->after);
  // An "e" or "E" anywhere in the text, words of the format included, gives
  // engineering text.
  if (std::isfinite(v) && (has_exponent_letter(text) || has_exponent_letter(converted) ||
                           has_exponent_letter(tail))) {
    return grouped_engineering_text(v, is_float, tail);
  }
  if (is_grouped_conversion(c->conversion)) group_digits(converted, converted.size());
  text += converted;
  text += tail;
  return text;
}

}  // namespace

std::string engineering_text(double v, bool is_float, std::string_view tail) {
  double mantissa = 0.0;
  int exponent = 0;
  if (v != 0.0) {
    const double magnitude = std::fabs(v);
    exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    const double scale = std::pow(10.0, -exponent);
    // Below 10^-308 the scale itself overflows; take it in two steps.
    mantissa = std::isfinite(scale)
                   ? at_width(magnitude * scale, is_float)
                   : (magnitude * 1e300) * std::pow(10.0, -exponent - 300);
    // At most five steps: the mantissa starts near [1, 10), and each step
    // multiplies it by ten and brings the exponent one nearer a multiple of
    // three. The bound only guards against a logarithm that is far off.
    for (int step = 0; step < 16 && !(std::abs(exponent) % 3 == 0 && mantissa >= 1.0);
         ++step) {
      mantissa = at_width(mantissa * 10.0, is_float);
      --exponent;
    }
    if (v < 0.0) mantissa = -mantissa;
  }

  char number[kRealTextCapacity];
  std::string text(number, format_needed(number, mantissa, is_float, 'f'));
  // A mantissa just below a thousand may read as one with its decimals; it
  // is then 1 of the next exponent, so that a mantissa stays below 1000.
  if (text == "1000" || text == "-1000") {
    text.resize(text.size() - 3);
    exponent += 3;
  }
  text += " E";
  char digits[8];
  text.append(digits, std::to_chars(digits, digits + sizeof digits, exponent).ptr);
  text += tail;
  return text;
}

std::optional<std::string> value_text(std::int8_t kind, const void* value,
                                      const char* letters) {
  if (kind == VAL_FLOAT || kind == VAL_DOUBLE) return real(kind, value, letters);
  // Plain decimal letters name an integer kind: they hold no "c" or "s".
  if (is_plain_decimal(letters)) return plain_decimal(kind, value);
  return integer_or_text(kind, value, letters);
}

}  // namespace valueio::detail
