// SPDX-License-Identifier: MIT
// The decimals a real needs and the text vpr writes for a value, worked out
// the plain way: every trial formatted by snprintf and read back by strtod,
// step by step as docs/valueio.md writes the library's rules (Decimals,
// Printing), with the model's own grouping. It is slow and stays simple;
// the library's fast core is tested, fuzzed and measured against it.
#ifndef TESTS_MODEL_PRINTF_MODEL_H
#define TESTS_MODEL_PRINTF_MODEL_H

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace model {

// The absolute tolerance within which a real's text must read back: the
// double nearest to 10^-9.
inline constexpr double kTolerance = 1e-9;

// The value kind of the letters (the codes of valueio's VAL_ constants, or a
// negative number when they name none). Writes nothing.
int classify(const char* letters);

// The first real letter ("eEfFgG") of letters, or 0 when there is none.
char real_letter(std::string_view letters);

// What printf writes for v with "%.<precision><letter>".
std::string printf_real(double v, char letter, int precision);

// The least precision from 0 to 9 at which the real behind value, formatted
// with "%.<i>[l]<letter>", reads back closer to it than kTolerance; 10 when
// none does. Reads 32 bits when letters classify as a float, 64 otherwise.
std::int16_t ndp(const void* value, const char* letters);

// The text vpr writes for the value, before the newline that letters may
// add, for letters that name a kind; nullopt when they name none. Letters
// holding "%" must be a format that printf takes as it stands with the
// value's argument (one conversion that suits the kind, no "*" and no "%n");
// the checks that refuse other formats are the library's own and are tested
// on their own.
std::optional<std::string> value_text(const void* value, const char* letters);

// Everything vpr writes on standard output for the label, value and letters.
std::string vpr_output(const char* label, const void* value, const char* letters);

}  // namespace model

#endif  // TESTS_MODEL_PRINTF_MODEL_H
