// SPDX-License-Identifier: MIT
// Engineering text: a real's mantissa from 1 to below 1000 with the
// decimals it needs, " E" and an exponent that is a multiple of three.
#ifndef VALUEIO_SRC_ENGINEERING_H
#define VALUEIO_SRC_ENGINEERING_H

#include <cstddef>
#include <string>
#include <string_view>

#include "real_text.h"

namespace valueio::detail {

// Whether a text shows an exponent letter, "e" or "E", which turns a finite
// real's text into engineering text.
inline bool has_exponent_letter(std::string_view text) {
  return text.find_first_of("eE") != std::string_view::npos;
}

// Room for an engineering text without its tail: a mantissa, " E" and an
// exponent of up to four digits and a sign.
inline constexpr std::size_t kEngineeringCapacity = kRealTextCapacity + 8;

// The engineering text of a finite real, written into out
// (kEngineeringCapacity characters) without a tail; returns its length.
std::size_t engineering_real_text(char* out, double v, Kind kind);

// The same with a mantissa of the given decimals (clamped to 0..17), as a
// table's column has them: 0.0125 with 2 gives "12.50 E-3".
std::size_t engineering_real_text_at(char* out, double v, Kind kind, int decimals);

// An engineering text of length characters, its mantissa grouped, into
// out (kNumberTextCapacity characters); returns the length written.
std::size_t group_mantissa(const char* text, std::size_t length, char* out);

// The engineering text of a finite real: its mantissa with the decimals it
// needs, " E" and an exponent that is a multiple of three, then tail.
// 0.0125 gives "12.5 E-3", zero "0 E0". A mantissa that would read 1000 or
// -1000 with its decimals is written 1 or -1 of the next exponent: 1e21
// gives "1 E21", not "1000 E18". A Kind::float32 value is passed
// widened, and its mantissa is kept a float.
std::string engineering_real_text(double v, Kind kind, std::string_view tail);

}  // namespace valueio::detail

#endif  // VALUEIO_SRC_ENGINEERING_H
