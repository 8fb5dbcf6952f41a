// SPDX-License-Identifier: MIT
// The text of a value, kind by kind: integers from their digits or through a
// checked printf format, strings through the format, and reals with the
// decimals they need, in engineering notation when their text shows an
// exponent.
#include "value_text.h"

#include <cmath>
#include <cstring>

#include "engineering.h"
#include "format_check.h"
#include "grouping.h"
#include "number_text.h"
#include "printf_text.h"

namespace valueio::detail {
namespace {

// Whether the letters are bare integer letters, "d", "i" or "u" after at
// most "h", "hh" or "l": printf writes the integer's decimal digits, as
// std::to_chars does, for every integer kind they can name.
bool is_bare_integer(const char* letters) {
  const char* p = letters;
  if (*p == 'h') p += p[1] == 'h' ? 2 : 1;
  else if (*p == 'l') ++p;
  return (*p == 'd' || *p == 'i' || *p == 'u') && p[1] == '\0';
}

// The digits of an integer, grouped for the kinds from Kind::int16 up.
std::string integer_digits(Kind kind, const void* value) {
  char text[kNumberTextCapacity];
  return std::string(text, bare_value_text(text, kind, value, 'f'));
}

// A string value, read no further than its room.
std::string bounded_string(const char* string) {
  return std::string(string, string_length(string));
}

// Characters, texts and integers: "%" and the letters, or the letters
// themselves when they are a whole format. Of the kinds from Kind::int16 up, the
// conversion's own text is grouped.
std::optional<std::string> integer_or_string(Kind kind, const void* value,
                                           const LetterScan& scan) {
  std::string format;
  if (!scan.has(LetterScan::kPercent)) format = '%';
  format.append(scan.begin, scan.end);
  const auto c = parse_format(format);
  if (!c || !suits_kind(c->conversion, kind)) return std::nullopt;

  std::string converted;
  const bool ok =
      kind == Kind::string
          ? append_string(converted, *c, bounded_string(static_cast<const char*>(value)).c_str())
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

// The engineering text with its mantissa grouped.
std::string grouped_engineering_text(double v, Kind kind, std::string_view tail) {
  std::string text = engineering_real_text(v, kind, tail);
  group_digits(text, text.find(" E"));
  return text;
}

// A real's value text by its letters.
std::optional<std::string> real_value_text(Kind kind, const void* value, const LetterScan& scan) {
  const double v = read_real(kind, value);

  if (!scan.has(LetterScan::kPercent)) {
    // "%." and the decimals the value needs, the first real letter and the
    // tail; whatever stood before the letter is dropped. An "e" in the tail
    // turns any finite value's text into engineering text.
    const char letter = *scan.first_real;
    const std::string_view tail(scan.first_real + 1,
                                static_cast<std::size_t>(scan.end - scan.first_real - 1));
    const bool engineering = std::isfinite(v) && has_exponent_letter(tail);
    char number[kNumberTextCapacity];
    std::string text(number,
                     real_bare_value_text(number, v, kind, engineering ? 'e' : letter));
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
    return grouped_engineering_text(v, kind, tail);
  }
  if (is_grouped_conversion(c->conversion)) group_digits(converted, converted.size());
  text += converted;
  text += tail;
  return text;
}

}  // namespace

std::optional<std::string> value_text(Kind kind, const void* value, const LetterScan& scan) {
  if (is_real(kind)) return real_value_text(kind, value, scan);
  // Bare integer letters name an integer kind: they hold no "c" or "s".
  if (is_bare_integer(scan.begin)) return integer_digits(kind, value);
  return integer_or_string(kind, value, scan);
}

std::optional<std::string> value_text(Kind kind, const void* value, const char* letters) {
  return value_text(kind, value, scan_letters(letters));
}

std::optional<std::string> printed_value_text(std::optional<Kind> kind, const void* value,
                                        const LetterScan& scan) {
  if (!kind || value == nullptr) return std::nullopt;
  auto text = value_text(*kind, value, scan);
  if (text && scan.has(LetterScan::kNewline) && text->find('\n') == std::string::npos) {
    *text += '\n';
  }
  return text;
}

}  // namespace valueio::detail
