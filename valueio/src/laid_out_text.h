// SPDX-License-Identifier: MIT
// A typed value's text by a Layout: a real's notation and decimals, digits
// grouped or not, and the blanks of its field, as show, text and to_text
// write it and the prompts show a default.
#ifndef VALUEIO_SRC_LAID_OUT_TEXT_H
#define VALUEIO_SRC_LAID_OUT_TEXT_H

#include <cstddef>
#include <string_view>

#include <valueio/typed.h>

#include "kinds.h"
#include "real_text.h"

namespace valueio::detail {

// Room for a laid-out text without its field's blanks.
inline constexpr std::size_t kLaidOutCapacity = kNumberTextCapacity + 16;

// The text of a value of a typed kind by layout, without the field's
// blanks: in buffer for a number or a character; for a std::string, its
// first 40 bytes, fewer where the 40th would split a UTF-8 character.
// Allocates nothing.
std::string_view laid_out_value_text(Kind kind, const void* value, const Layout& layout,
                               char (&buffer)[kLaidOutCapacity]);

// A string value's text, as laid_out_value_text gives it: at most kStringRoom
// bytes, cut before a UTF-8 character that would not fit whole.
std::string_view string_value_text(std::string_view string);

// The blanks before and after a text in its field, which is layout.width
// characters wide at least; a text counts its UTF-8 characters.
struct FieldBlanks {
  std::size_t before = 0;
  std::size_t after = 0;
};
FieldBlanks field_blanks(std::string_view text, const Layout& layout);

}  // namespace valueio::detail

#endif  // VALUEIO_SRC_LAID_OUT_TEXT_H
