// SPDX-License-Identifier: MIT
// Answers: reading one line of standard input, and the decimal scans of
// integers and reals that vin makes of it (and ndp of a text it reads back).
#ifndef VALUEIO_SRC_ANSWERS_H
#define VALUEIO_SRC_ANSWERS_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>

namespace valueio::detail {

// An answer holds at most this many bytes; the rest of a longer line is
// read and dropped, so nothing of it is left for the next prompt.
inline constexpr std::size_t kMaxAnswer = 39;

// A line buffer: the answer and its terminator.
using AnswerBuffer = char[kMaxAnswer + 1];

// The room of a text destination, its terminator included: a text's default
// is read no further.
inline constexpr std::size_t kTextRoom = kMaxAnswer + 1;

// Reads one line from in into answer, without its line end (a line feed, and
// a carriage return just before it), keeping its first kMaxAnswer bytes, or
// fewer, when the line is valid UTF-8, so as not to split a character.
// Input not ready yet is waited for. False when there is no line: input at
// its end before the line's first byte, or a read error. cut, when given,
// tells whether bytes of the line were dropped.
bool read_answer(std::FILE* in, AnswerBuffer& answer, bool* cut = nullptr);

// The decimal integer at the start of text after white space: an optional
// sign and at least one digit, reduced modulo 2^64 (so modulo 2^N for any
// fewer bits), a minus sign negating it in that arithmetic. nullopt when no
// number begins the text.
std::optional<std::uint64_t> scan_integer(const char* text);

// What a decimal scan of text yields: the value, and whether the number's
// magnitude lay beyond the type's range (the value is then an infinity).
template <class T>
struct ScannedReal {
  T value;
  bool overflow;
};

// Skips leading white space, then reads the longest decimal real that
// begins there: an optional sign, digits with an optional point (at least one
// digit), and an optional exponent ("e" or "E", an optional sign, digits).
// No infinity, not-a-number or hexadecimal form. nullopt when no number
// begins the text. A number too small for the type reads as zero of its sign.
// std::from_chars reads exactly as strtod does, without the locale.
std::optional<ScannedReal<double>> scan_double(std::string_view text);
std::optional<ScannedReal<float>> scan_float(std::string_view text);

// The number that a decimal reading of the text gives: 0 when no number
// begins it, an infinity when it lies beyond the double's range.
double read_back(std::string_view text);

// The float nearest to v, ties to even; an infinity of v's sign when v lies
// beyond the float's range.
float nearest_float(double v);

}  // namespace valueio::detail

#endif  // VALUEIO_SRC_ANSWERS_H
