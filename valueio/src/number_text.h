// SPDX-License-Identifier: MIT
// The text of a number of a character, integer or real kind as its kind's
// bare letters write it, into a buffer of the caller's: what show writes, a
// prompt's default and range, and vpr's text of "lf".
#ifndef VALUEIO_SRC_NUMBER_TEXT_H
#define VALUEIO_SRC_NUMBER_TEXT_H

#include <cstddef>

#include "kinds.h"
#include "real_text.h"

namespace valueio::detail {

// The text of a value of a character, integer (8 to 64 bits) or real kind,
// as vpr writes it for the kind's bare letters, the reals in the notation of
// letter ('f', 'e' or 'g'), into out (kNumberTextCapacity characters).
// Returns its length. Allocates nothing.
std::size_t bare_value_text(char* out, Kind kind, const void* value, char letter);

// The same for a real of kind Kind::float32 (passed widened) or Kind::float64.
std::size_t real_bare_value_text(char* out, double v, Kind kind, char letter);

}  // namespace valueio::detail

#endif  // VALUEIO_SRC_NUMBER_TEXT_H
