// SPDX-License-Identifier: MIT
// A value's text, before it is written: integers and texts through a checked
// printf format, reals with the decimals they need in fixed or engineering
// notation, and the grouping of a number's digits.
#ifndef VALUEIO_SRC_VALUE_TEXT_H
#define VALUEIO_SRC_VALUE_TEXT_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "format_check.h"
#include "shortest.h"

namespace valueio::detail {

// The value's text for its kind (value_text.cpp): formatted as the letters
// ask, reals with the decimals they need and in engineering notation when
// their text shows an exponent, and grouped for the kinds from Kind::int16
// up. nullopt when the letters' format does not fit the value.
std::optional<std::string> value_text(Kind kind, const void* value, const LetterScan& scan);
std::optional<std::string> value_text(Kind kind, const void* value, const char* letters);

// What vpr writes after the label: the value's text, and a newline that the
// letters hold but the text lost (one that stood before a real's letter).
// nullopt where vpr writes its error line instead.
std::optional<std::string> printed_text(std::optional<Kind> kind, const void* value,
                                        const LetterScan& scan);

// The integer behind value, sign- or zero-extended as its kind (a character
// or integer kind) says; a Kind::uint64 as the same 64 bits.
std::int64_t read_integer(Kind kind, const void* value);

// The real behind value, a float when is_float is set and a double
// otherwise, as a double.
double read_real(bool is_float, const void* value);


// Reals at a precision (real_text.cpp), exactly as printf's "%.<p><letter>"
// writes them, without printf's cost.

// The largest precision that format_real accepts, and room for any text it
// writes: a sign, the 309 integer digits of the largest double, the point and
// the decimals.
inline constexpr int kMaxRealPrecision = 17;
inline constexpr std::size_t kRealTextCapacity = 1 + 309 + 1 + kMaxRealPrecision + 8;

// Writes v with precision decimals (clamped to 0..kMaxRealPrecision) in the
// notation of letter ('f', 'F', 'e', 'E', 'g' or 'G'; any other is taken as
// 'f') into out, which holds kRealTextCapacity characters. Returns the length;
// nothing is terminated.
std::size_t format_real(char* out, double v, char letter, int precision);

// Writes the real with the decimals it needs for letter into out, which holds
// kRealTextCapacity characters; returns the length. A float is passed
// widened, with is_float set.
std::size_t format_needed(char* out, double v, bool is_float, char letter);

// The text of a real in fixed notation (letter 'f' or 'F') with the decimals
// it needs, grouped: format_needed's text with group_plain_number's commas,
// into out (kNumberTextCapacity characters). Returns its length. A float is
// passed widened, with is_float set.
std::size_t grouped_fixed_needed(char* out, double v, bool is_float, char letter);

// Room for the text of any number that number_text writes: a real's in
// fixed notation, grouped, is the longest.
inline constexpr std::size_t kNumberTextCapacity = kRealTextCapacity * 4 / 3 + 8;

// The text of a value of a character, integer (8 to 64 bits) or real kind,
// as vpr writes it for the kind's bare letters, the reals in the notation of
// letter ('f', 'e' or 'g'), into out (kNumberTextCapacity characters).
// Returns its length. Allocates nothing.
std::size_t number_text(char* out, Kind kind, const void* value, char letter);

// The same for a real, a float passed widened with is_float set.
std::size_t real_number_text(char* out, double v, bool is_float, char letter);

// Room for an engineering text without its tail: a mantissa, " E" and an
// exponent of up to four digits and a sign.
inline constexpr std::size_t kEngineeringCapacity = kRealTextCapacity + 8;

// The engineering text of a finite real (engineering.cpp), written into out
// (kEngineeringCapacity characters) without a tail; returns its length.
std::size_t engineering_text(char* out, double v, bool is_float);

// The engineering text of a finite real (engineering.cpp): its mantissa with
// the decimals it needs, " E" and an exponent that is a multiple of three,
// then tail. 0.0125 gives "12.5 E-3", zero "0 E0". A mantissa that would read
// 1000 or -1000 with its decimals is written 1 or -1 of the next exponent:
// 1e21 gives "1 E21", not "1000 E18". A float is passed widened, with
// is_float set, and its mantissa is kept a float.
std::string engineering_text(double v, bool is_float, std::string_view tail);

// Digit grouping (grouping.cpp): commas between the thousands of a number's
// integer part. Grouping looks at a number's own text only: the number before
// the tail of bare letters, the characters that a whole format's one
// conversion wrote, or the mantissa of an engineering text; the text around
// it stays as written.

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

// A checked printf conversion's text (printf_text.cpp).

// Appends literal format text to out, with "%%" as "%".
void append_literal(std::string& out, std::string_view literal);

// Appends the text that printf gives for the checked conversion and one
// argument, its length modifier made to take that argument (an int for the
// kinds up to 16 bits, a long for the 32-bit kinds, a double, a text).
// False when the formatter fails.
bool append_integer(std::string& out, const Conversion& c, std::int64_t value,
                    bool is_long);
bool append_real(std::string& out, const Conversion& c, double value);
bool append_text(std::string& out, const Conversion& c, const char* text);

}  // namespace valueio::detail

#endif  // VALUEIO_SRC_VALUE_TEXT_H
