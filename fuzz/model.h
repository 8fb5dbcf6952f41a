// SPDX-License-Identifier: MIT
// Simple reference models of what the library promises, written for
// clarity rather than speed, for the fuzz targets to compare against:
// printf's text of a real, the decimal scan of an answer, and the line an
// answer is. The kinds, decimals and texts of values come from the printf
// model of the tests (tests/model).
#ifndef FUZZ_MODEL_H
#define FUZZ_MODEL_H

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace model {

// The absolute tolerance within which a real's text must read back.
inline constexpr double kTolerance = 1e-9;

// The longest answer; the rest of its line is dropped.
inline constexpr std::size_t kMaxAnswer = 39;

// The room of a text destination; vin reads its default no further.
inline constexpr std::size_t kTextRoom = 40;

// The first real letter ("eEfFgG") of letters, or 0 when there is none.
char real_letter(std::string_view letters);

// Whether the text holds the character.
inline bool has(std::string_view text, char c) {
  return text.find(c) != std::string_view::npos;
}

// What printf writes for v with "%.<precision><letter>".
std::string printf_real(double v, char letter, int precision);

// The decimal real at the start of text after white space: an optional sign,
// digits with an optional point (one digit at least), an optional exponent.
// Empty when no number begins the text.
std::string_view decimal_prefix(std::string_view text);

// strtod and strtof of the decimal prefix; nullopt when there is none.
std::optional<double> scan_double(std::string_view text);
std::optional<float> scan_float(std::string_view text);

// The decimal integer at the start of text after white space, modulo 2^64;
// nullopt when none begins it.
std::optional<std::uint64_t> scan_integer(std::string_view text);

// The 32-bit real nearest to v, ties to even; an infinity beyond the range.
float to_float(double v);

// The text without its commas.
std::string without_commas(std::string_view text);

// An optional sign, then integer digits grouped by commas in threes from the
// right, then nothing or a point and plain digits.
bool well_grouped(std::string_view number);

// The digits of a decimal integer grouped in threes, the sign left alone.
std::string grouped(std::string digits);

// One answer taken off the front of input: the line up to its line feed
// (without it, nor a carriage return just before it), cut to kMaxAnswer
// characters and then at its first NUL, as the C text it is read into.
// nullopt when input is empty: there is no line. input loses the whole line.
std::optional<std::string> take_answer(std::string_view& input);

}  // namespace model

#endif  // FUZZ_MODEL_H
