// SPDX-License-Identifier: MIT
// A real's text with the decimals it needs, as vpr writes it: in the
// notation of a real letter, and in fixed notation grouped.
#ifndef VALUEIO_SRC_REAL_TEXT_H
#define VALUEIO_SRC_REAL_TEXT_H

#include <cstddef>

#include "kinds.h"
#include "real_at_precision.h"

namespace valueio::detail {

// Room for the text of any number that the text stages write: a real's in
// fixed notation, grouped, is the longest.
inline constexpr std::size_t kNumberTextCapacity = kRealTextCapacity * 4 / 3 + 8;

// Writes the real with the decimals it needs for letter into out, which holds
// kRealTextCapacity characters; returns the length. kind is the real's
// (a Kind::float32 value passed widened).
std::size_t real_text(char* out, double v, Kind kind, char letter);

// The text of a real in fixed notation (letter 'f' or 'F') with the decimals
// it needs, grouped: real_text's text with group_plain_number's commas,
// into out (kNumberTextCapacity characters). Returns its length. kind as for
// real_text.
std::size_t grouped_fixed_real_text(char* out, double v, Kind kind, char letter);

}  // namespace valueio::detail

#endif  // VALUEIO_SRC_REAL_TEXT_H
