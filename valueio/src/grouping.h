// SPDX-License-Identifier: MIT
// Digit grouping: commas between the thousands of a number's integer part.
// Grouping looks at a number's own text only: the number before the tail of
// bare letters, the characters that a whole format's one conversion wrote,
// or the mantissa of an engineering text; the text around it stays as
// written.
#ifndef VALUEIO_SRC_GROUPING_H
#define VALUEIO_SRC_GROUPING_H

#include <cstddef>
#include <string>

namespace valueio::detail {

// Whether a conversion's text is grouped: that of the decimal ones, d, i, u
// and the reals' e, E, f, F, g, G; never that of o, x, X, a or A.
bool is_grouped_conversion(char conversion);

// Groups the integer digits of the number in text[0, examined_end) in threes.
// The integer part ends at the last "." there or, without one, just after
// the last digit. A comma goes only between the number's significant digits,
// so a sign, a blank or a padding zero never gets one: "-123456" becomes
// "-123,456", "   1234.57" becomes "   1,234.57", "-0001234567" becomes
// "-0001,234,567".
void group_digits(std::string& text, std::size_t examined_end);

// The same for text[0, length), written into out, which has room for
// length + length / 3 characters. Returns the length written.
std::size_t group_digits(const char* text, std::size_t length, std::size_t examined_end,
                         char* out);

// The same for a plain number, text[0, length): "-" or nothing, integer
// digits without padding zeros, then "." and decimals or nothing, as the
// fixed text of a finite real and an integer's digits are. Written into out,
// as group_digits(text, length, length, out) writes it, in one pass.
std::size_t group_plain_number(const char* text, std::size_t length, char* out);

}  // namespace valueio::detail

#endif  // VALUEIO_SRC_GROUPING_H
