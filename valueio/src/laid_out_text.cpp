// SPDX-License-Identifier: MIT
// A value's text by a Layout. Without decimals, the notations fixed,
// engineering and general write what vpr writes; shortest writes
// std::to_chars's shortest text, which chooses between fixed notation and
// an exponent by length. Grouping off takes the commas out, which in a
// number's text are only ever grouping.
#include "laid_out_text.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "engineering.h"
#include "grouping.h"
#include "number_text.h"
#include "real_at_precision.h"

namespace valueio::detail {
namespace {

bool is_utf8_continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t without_commas(char* text, std::size_t length) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < length; ++i) {
    if (text[i] != ',') text[kept++] = text[i];
  }
  return kept;
}

// The fewest digits that read back as v: fixed notation, grouped, or an
// exponent, whichever is shorter.
std::size_t shortest_text(char* out, double v, Kind kind) {
  char digits[64];
  const auto written =
      kind == Kind::float32
          ? std::to_chars(digits, digits + sizeof digits, static_cast<float>(v))
          : std::to_chars(digits, digits + sizeof digits, v);
  const auto length = static_cast<std::size_t>(written.ptr - digits);
  const std::string_view text(digits, length);
  if (!std::isfinite(v) || has_exponent_letter(text)) {
    std::memcpy(out, digits, length);
    return length;
  }
  return group_plain_number(digits, length, out);
}

// A real with fixed decimals in the layout's notation.
std::size_t real_at_decimals(char* out, double v, Kind kind, const Layout& layout) {
  const int decimals = layout.decimals > kMaxRealPrecision ? kMaxRealPrecision : layout.decimals;
  bool engineering = layout.notation == Notation::engineering;
  if (layout.notation == Notation::general) {
    // General takes engineering text where "%g" would show an exponent.
    char probe[kRealTextCapacity];
    engineering = has_exponent_letter({probe, format_real(probe, v, 'g', 6)});
  }
  if (std::isfinite(v) && engineering) {
    char text[kEngineeringCapacity];
    return group_mantissa(text, engineering_real_text_at(text, v, kind, decimals), out);
  }
  char text[kRealTextCapacity];
  const std::size_t length = format_real(text, v, 'f', decimals);
  if (!std::isfinite(v)) {
    std::memcpy(out, text, length);
    return length;
  }
  return group_plain_number(text, length, out);
}

}  // namespace

std::string_view string_value_text(std::string_view string) {
  if (string.size() <= kStringRoom) return string;
  // The last character that begins within the room: cut before it when its
  // lead byte and continuation bytes say it runs past the room. Bytes that
  // are no UTF-8 there are cut at the room.
  std::size_t start = kStringRoom - 1;
  while (start > kStringRoom - 4 && is_utf8_continuation(string[start])) --start;
  const auto lead = static_cast<unsigned char>(string[start]);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (start + length <= kStringRoom || is_utf8_continuation(string[start])) {
    return string.substr(0, kStringRoom);
  }
  for (std::size_t k = start + 1; k < start + length && k < string.size(); ++k) {
    if (!is_utf8_continuation(string[k])) return string.substr(0, kStringRoom);
  }
  return string.substr(0, start);
}

std::string_view laid_out_value_text(Kind kind, const void* value, const Layout& layout,
                               char (&buffer)[kLaidOutCapacity]) {
  if (kind == Kind::string) return string_value_text(*static_cast<const std::string*>(value));
  std::size_t length;
  if (is_real(kind)) {
    const double v = read_real(kind, value);
    if (layout.notation == Notation::shortest) {
      length = shortest_text(buffer, v, kind);
    } else if (layout.decimals >= 0) {
      length = real_at_decimals(buffer, v, kind, layout);
    } else {
      length = real_bare_value_text(buffer, v, kind, static_cast<char>(layout.notation));
    }
  } else {
    length = bare_value_text(buffer, kind, value, 'f');
  }
  if (!layout.grouping && kind != Kind::character) length = without_commas(buffer, length);
  return {buffer, length};
}

FieldBlanks field_blanks(std::string_view text, const Layout& layout) {
  if (layout.width <= 0) return {};
  std::size_t characters = 0;
  for (const char c : text) {
    if (!is_utf8_continuation(c)) ++characters;
  }
  const auto width = static_cast<std::size_t>(layout.width);
  if (characters >= width) return {};
  const std::size_t blanks = width - characters;
  switch (layout.align) {
    case Align::left: return {0, blanks};
    case Align::centre: return {blanks / 2, blanks - blanks / 2};
    default: return {blanks, 0};
  }
}

}  // namespace valueio::detail
