// SPDX-License-Identifier: MIT
// The reference model's digit grouping, written from the rule of
// docs/valueio.md (Printing, Grouping) alone: the integer digits of a
// number's own text get a comma before every digit that has a whole number
// of thousands' places after it. Whatever stands around those digits
// (padding, a sign, the fraction) is kept as it stands; what is to be left
// ungrouped (a tail, a format's words, hexadecimal and octal text) is
// simply never handed to it.
#ifndef TESTS_MODEL_DIGIT_GROUPING_H
#define TESTS_MODEL_DIGIT_GROUPING_H

#include <string>
#include <string_view>

namespace model {

// number with commas among the digits of its integer part: the first run of
// decimal digits in it, as printf writes a number. "-123456" gives
// "-123,456", "   1234.57" gives "   1,234.57", "inf" stays "inf".
std::string grouped(std::string_view number);

// The text without its commas.
std::string without_commas(std::string_view text);

// An optional sign, then integer digits grouped by commas in threes from the
// right, then nothing or a point and plain digits.
bool well_grouped(std::string_view number);

}  // namespace model

#endif  // TESTS_MODEL_DIGIT_GROUPING_H
