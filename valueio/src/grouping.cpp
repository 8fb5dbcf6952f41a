// SPDX-License-Identifier: MIT
// Digit grouping: commas between the thousands of a number's integer part.
//
// group_digits finds the number in any text and its significant digits:
// the integer part ends at the last point, or after the last digit, and
// starts after the sign, blanks and padding zeros before it. A plain number
// (a "-" or nothing, the integer digits, then a point and decimals or
// nothing), as the reals' fixed text and the integers' digits always are,
// has no padding and no blank: its integer digits run from after the sign
// to the point or the end, and they are significant, as the integer part of
// printf's fixed text and of to_chars' digits has no leading zero but a
// lone "0". There group_plain_number puts the same commas, one before every
// three integer digits counted from the last, in one pass.
#include "grouping.h"

#include <cstring>
#include <string_view>

#include "characters.h"
#include "letters.h"

namespace valueio::detail {
namespace {

// Calls comma(position) for every comma that goes before text[position],
// from the last position to the first.
template <class Comma>
void for_each_comma(std::string_view text, std::size_t examined_end, Comma comma) {
  const std::string_view examined = text.substr(0, examined_end);
  std::size_t end = examined.rfind('.');
  if (end == std::string_view::npos) {
    const std::size_t last_digit = examined.find_last_of("0123456789");
    if (last_digit == std::string_view::npos) return;
    end = last_digit + 1;
  }
  // The integer part's significant digits: its padding zeros stay as they
  // are, and its last digit is significant even when it is a zero.
  std::size_t first = end;
  while (first > 0 && is_digit(text[first - 1])) --first;
  while (first + 1 < end && text[first] == '0') ++first;
  for (auto at = static_cast<std::ptrdiff_t>(end) - 3; at > 0; at -= 3) {
    const auto position = static_cast<std::size_t>(at);
    if (position > first && is_digit(text[position - 1])) comma(position);
  }
}

std::size_t count_commas(std::string_view text, std::size_t examined_end) {
  std::size_t commas = 0;
  for_each_comma(text, examined_end, [&commas](std::size_t) { ++commas; });
  return commas;
}

// Writes text grouped into out, which has room for text and its commas.
void write_grouped(std::string_view text, std::size_t examined_end, std::size_t commas,
                   char* out) {
  // From the end: each comma shifts what follows it by one place.
  std::size_t from = text.size();
  std::size_t to = text.size() + commas;
  for_each_comma(text, examined_end, [&](std::size_t position) {
    const std::size_t run = from - position;
    to -= run;
    std::memcpy(out + to, text.data() + position, run);
    out[--to] = ',';
    from = position;
  });
  std::memcpy(out, text.data(), from);
}

}  // namespace

bool is_grouped_conversion(char conversion) {
  return conversion == 'd' || conversion == 'i' || conversion == 'u' ||
         is_real_letter(conversion);
}

void group_digits(std::string& text, std::size_t examined_end) {
  const std::size_t commas = count_commas(text, examined_end);
  if (commas == 0) return;
  std::string grouped(text.size() + commas, '\0');
  write_grouped(text, examined_end, commas, grouped.data());
  text.swap(grouped);
}

std::size_t group_digits(const char* text, std::size_t length, std::size_t examined_end,
                         char* out) {
  const std::size_t commas = count_commas({text, length}, examined_end);
  write_grouped({text, length}, examined_end, commas, out);
  return length + commas;
}

std::size_t group_plain_number(const char* text, std::size_t length, char* out) {
  const std::size_t sign = length > 0 && text[0] == '-' ? 1 : 0;
  const void* point = std::memchr(text, '.', length);
  const std::size_t integer_end =
      point != nullptr ? static_cast<std::size_t>(static_cast<const char*>(point) - text)
                       : length;
  const std::size_t digits = integer_end - sign;
  // The sign and the digits before the first comma, then a comma before
  // each further three, then the point and the decimals as they are.
  const std::size_t head = sign + (digits == 0 ? 0 : (digits - 1) % 3 + 1);
  std::memcpy(out, text, head);
  char* p = out + head;
  for (std::size_t at = head; at < integer_end; at += 3) {
    *p++ = ',';
    std::memcpy(p, text + at, 3);
    p += 3;
  }
  std::memcpy(p, text + integer_end, length - integer_end);
  return static_cast<std::size_t>(p - out) + (length - integer_end);
}

}  // namespace valueio::detail
