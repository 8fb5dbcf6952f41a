// SPDX-License-Identifier: MIT
// The text that vpr writes for one value, before it is written.
#ifndef VALUEIO_SRC_VALUE_TEXT_H
#define VALUEIO_SRC_VALUE_TEXT_H

#include <cstdint>
#include <optional>
#include <string>

namespace valueio::detail {

// The value's text for a valid kind (0 to 9): formatted as the letters ask,
// reals with the decimals they need and in engineering notation when their
// text shows an exponent, and grouped for the kinds from VAL_INT up. nullopt
// when the letters' format does not fit the value.
std::optional<std::string> value_text(std::int8_t kind, const void* value,
                                      const char* letters);

// The engineering text of a finite real: its mantissa with the decimals it
// needs, " E" and an exponent that is a multiple of three, then tail.
// 0.0125 gives "12.5 E-3", zero "0 E0". A mantissa that would read 1000 or
// -1000 with its decimals is written 1 or -1 of the next exponent: 1e21
// gives "1 E21", not "1000 E18". A 32-bit value is passed widened,
// with is_float set, and its mantissa is kept at 32 bits.
std::string engineering_text(double v, bool is_float, std::string_view tail);

}  // namespace valueio::detail

#endif  // VALUEIO_SRC_VALUE_TEXT_H
