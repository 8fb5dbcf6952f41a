// SPDX-License-Identifier: MIT
// Grouping by counting: the place of each comma follows from how many
// integer digits the number has, written from left to right.
#include "digit_grouping.h"

#include <algorithm>

namespace model {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool all_digits(std::string_view text) { return std::all_of(text.begin(), text.end(), is_digit); }

}  // namespace

std::string grouped(std::string_view number) {
  const std::size_t first = number.find_first_of("0123456789");
  if (first == std::string_view::npos) return std::string(number);
  const auto end = static_cast<std::size_t>(
      std::find_if_not(number.begin() + static_cast<std::ptrdiff_t>(first), number.end(),
                       is_digit) -
      number.begin());
  const std::string_view integer = number.substr(first, end - first);

  std::string out(number.substr(0, first));
  for (std::size_t i = 0; i < integer.size(); ++i) {
    // The digits still to come after this one's place: a comma goes before
    // a digit that leads a group of three, never before the first.
    const std::size_t places_left = integer.size() - i;
    if (i > 0 && places_left % 3 == 0) out += ',';
    out += integer[i];
  }
  out += number.substr(end);
  return out;
}

std::string without_commas(std::string_view text) {
  std::string plain(text);
  plain.erase(std::remove(plain.begin(), plain.end(), ','), plain.end());
  return plain;
}

bool well_grouped(std::string_view number) {
  if (!number.empty() && (number[0] == '-' || number[0] == '+')) number.remove_prefix(1);
  const std::size_t point = number.find('.');
  const std::string_view integer = number.substr(0, point);
  const std::string plain = without_commas(integer);
  if (plain.empty() || !all_digits(plain) || grouped(plain) != integer) return false;
  return point == std::string_view::npos || all_digits(number.substr(point + 1));
}

}  // namespace model
