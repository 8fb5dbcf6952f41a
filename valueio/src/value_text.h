// SPDX-License-Identifier: MIT
// A value's text by its conversion letters, before it is written: formatted
// as the letters ask, reals with the decimals they need, in engineering
// notation when their text shows an exponent, and grouped.
#ifndef VALUEIO_SRC_VALUE_TEXT_H
#define VALUEIO_SRC_VALUE_TEXT_H

#include <optional>
#include <string>

#include "kinds.h"
#include "letters.h"

namespace valueio::detail {

// The value's text for its kind: formatted as the letters ask, reals with
// the decimals they need and in engineering notation when their text shows
// an exponent, and grouped for the kinds from Kind::int16 up. nullopt when
// the letters' format does not fit the value.
std::optional<std::string> value_text(Kind kind, const void* value, const LetterScan& scan);
std::optional<std::string> value_text(Kind kind, const void* value, const char* letters);

// What vpr writes after the label: the value's text, and a newline that the
// letters hold but the text lost (one that stood before a real's letter).
// nullopt where vpr writes its error line instead.
std::optional<std::string> printed_value_text(std::optional<Kind> kind, const void* value,
                                        const LetterScan& scan);

}  // namespace valueio::detail

#endif  // VALUEIO_SRC_VALUE_TEXT_H
