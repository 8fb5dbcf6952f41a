// SPDX-License-Identifier: MIT
// A checked printf conversion's text: the literal text around it, and what
// the formatter writes for the conversion and one argument.
#ifndef VALUEIO_SRC_PRINTF_TEXT_H
#define VALUEIO_SRC_PRINTF_TEXT_H

#include <cstdint>
#include <string>
#include <string_view>

#include "format_check.h"

namespace valueio::detail {

// Appends literal format text to out, with "%%" as "%".
void append_literal(std::string& out, std::string_view literal);

// Appends the text that printf gives for the checked conversion and one
// argument, its length modifier made to take that argument (an int for the
// kinds up to 16 bits, a long for the 32-bit kinds, a double, a string).
// False when the formatter fails.
bool append_integer(std::string& out, const Conversion& c, std::int64_t value,
                    bool is_long);
bool append_real(std::string& out, const Conversion& c, double value);
bool append_string(std::string& out, const Conversion& c, const char* string);

}  // namespace valueio::detail

#endif  // VALUEIO_SRC_PRINTF_TEXT_H
