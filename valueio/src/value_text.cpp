// SPDX-License-Identifier: MIT
// The text of a value, kind by kind: integers from their digits or through a
// checked printf format, texts through the format, and reals with the
// decimals they need, in engineering notation when their text shows an
// exponent.
#include "value_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <valueio/valueio.h>

#include "answers.h"
#include "format_check.h"

namespace valueio::detail {
namespace {

// Whether the letters are a plain decimal conversion, "d", "i" or "u" after
// at most "h", "hh" or "l": printf writes the integer's decimal digits, as
// std::to_chars does, for every integer kind they can name.
bool is_plain_decimal(const char* letters) {
  const char* p = letters;
  if (*p == 'h') p += p[1] == 'h' ? 2 : 1;
  else if (*p == 'l') ++p;
  return (*p == 'd' || *p == 'i' || *p == 'u') && p[1] == '\0';
}

// The decimal digits of an integer, grouped for the kinds from Kind::int16 up.
std::string plain_decimal(Kind kind, const void* value) {
  char text[kNumberTextCapacity];
  return std::string(text, number_text(text, kind, value, 'f'));
}

// A text value, read no further than a text destination's room: a text of
// kTextRoom bytes without a terminator is all there is.
std::string bounded_text(const char* text) {
  const void* end = std::memchr(text, '\0', kTextRoom);
  return std::string(text, end != nullptr ? static_cast<const char*>(end) : text + kTextRoom);
}

// Characters, texts and integers: "%" and the letters, or the letters
// themselves when they are a whole format. Of the kinds from Kind::int16 up, the
// conversion's own text is grouped.
std::optional<std::string> integer_or_text(Kind kind, const void* value,
                                           const LetterScan& scan) {
  std::string format;
  if (!scan.has(LetterScan::kPercent)) format = '%';
  format.append(scan.begin, scan.end);
  const auto c = parse_format(format);
  if (!c || !suits_kind(c->conversion, kind)) return std::nullopt;

  std::string converted;
  const bool ok =
      kind == Kind::text
          ? append_text(converted, *c, bounded_text(static_cast<const char*>(value)).c_str())
          : append_integer(converted, *c, read_integer(kind, value),
                           kind == Kind::int32 || kind == Kind::uint32);
  if (!ok) return std::nullopt;
  if (kind >= Kind::int16 && is_grouped_conversion(c->conversion)) {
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

// The engineering text of a finite real, its mantissa grouped, into out.
// The mantissa is a finite real's fixed text: a plain number.
std::size_t grouped_engineering_text(char* out, double v, bool is_float) {
  char text[kEngineeringCapacity];
  const std::size_t length = engineering_text(text, v, is_float);
  const std::size_t mantissa = std::string_view(text, length).find(" E");
  const std::size_t grouped = group_plain_number(text, mantissa, out);
  std::memcpy(out + grouped, text + mantissa, length - mantissa);
  return grouped + (length - mantissa);
}

std::optional<std::string> real(Kind kind, const void* value, const LetterScan& scan) {
  const bool is_float = kind == Kind::float32;
  const double v = read_real(is_float, value);

  if (!scan.has(LetterScan::kPercent)) {
    // "%." and the decimals the value needs, the first real letter and the
    // tail; whatever stood before the letter is dropped. An "e" in the tail
    // turns any finite value's text into engineering text.
    const char letter = *scan.first_real;
    const std::string_view tail(scan.first_real + 1,
                                static_cast<std::size_t>(scan.end - scan.first_real - 1));
    const bool engineering = std::isfinite(v) && has_exponent_letter(tail);
    char number[kNumberTextCapacity];
    std::string text(number, real_number_text(number, v, is_float, engineering ? 'e' : letter));
    text += tail;
    return text;
  }

  const auto c = parse_format({scan.begin, static_cast<std::size_t>(scan.end - scan.begin)});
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

std::size_t real_number_text(char* out, double v, bool is_float, char letter) {
  // The text of a finite value with "e" is engineering text, whatever its
  // decimals.
  if (std::isfinite(v) && is_scientific_letter(letter)) {
    return grouped_engineering_text(out, v, is_float);
  }
  if (is_fixed_letter(letter)) return grouped_fixed_needed(out, v, is_float, letter);
  // "g": engineering text where it shows an exponent of its own choosing.
  char number[kRealTextCapacity];
  const std::size_t length = format_needed(number, v, is_float, letter);
  if (!std::isfinite(v)) {  // "inf", "nan": nothing to group
    std::memcpy(out, number, length);
    return length;
  }
  if (has_exponent_letter({number, length})) return grouped_engineering_text(out, v, is_float);
  // Without an exponent it is a plain number.
  return group_plain_number(number, length, out);
}

std::size_t number_text(char* out, Kind kind, const void* value, char letter) {
  if (is_real(kind)) {
    const bool is_float = kind == Kind::float32;
    return real_number_text(out, read_real(is_float, value), is_float, letter);
  }
  if (kind == Kind::character) {
    std::memcpy(out, value, 1);
    return 1;
  }
  char digits[24];
  const auto write_digits = [&](auto v) {
    return static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, v).ptr - digits);
  };
  std::size_t length;
  if (kind == Kind::uint64) {
    std::uint64_t v;
    std::memcpy(&v, value, sizeof v);
    length = write_digits(v);
  } else {
    length = write_digits(read_integer(kind, value));
  }
  if (kind < Kind::int16) {
    std::memcpy(out, digits, length);
    return length;
  }
  return group_plain_number(digits, length, out);
}

std::int64_t read_integer(Kind kind, const void* value) {
  const auto read = [value](auto v) {
    std::memcpy(&v, value, sizeof v);
    return static_cast<std::int64_t>(v);
  };
  switch (kind) {
    case Kind::uint8: return read(std::uint8_t{});
    case Kind::int16: return read(std::int16_t{});
    case Kind::uint16: return read(std::uint16_t{});
    case Kind::int32: return read(std::int32_t{});
    case Kind::uint32: return read(std::uint32_t{});
    case Kind::int64: case Kind::uint64: return read(std::int64_t{});
    default: return read(std::int8_t{});  // Kind::character, Kind::int8
  }
}

double read_real(bool is_float, const void* value) {
  if (is_float) {
    float f;
    std::memcpy(&f, value, sizeof f);
    return f;
  }
  double d;
  std::memcpy(&d, value, sizeof d);
  return d;
}

std::optional<std::string> value_text(Kind kind, const void* value, const LetterScan& scan) {
  if (is_real(kind)) return real(kind, value, scan);
  // Plain decimal letters name an integer kind: they hold no "c" or "s".
  if (is_plain_decimal(scan.begin)) return plain_decimal(kind, value);
  return integer_or_text(kind, value, scan);
}

std::optional<std::string> value_text(Kind kind, const void* value, const char* letters) {
  return value_text(kind, value, scan_letters(letters));
}

std::optional<std::string> printed_text(std::optional<Kind> kind, const void* value,
                                        const LetterScan& scan) {
  if (!kind || value == nullptr) return std::nullopt;
  auto text = value_text(*kind, value, scan);
  if (text && scan.has(LetterScan::kNewline) && text->find('\n') == std::string::npos) {
    *text += '\n';
  }
  return text;
}

}  // namespace valueio::detail
