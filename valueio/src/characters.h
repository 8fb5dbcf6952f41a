// SPDX-License-Identifier: MIT
// Character classes of the C locale, without the locale lookups of <cctype>:
// every stage that reads text tells digits and white space by these.
#ifndef VALUEIO_SRC_CHARACTERS_H
#define VALUEIO_SRC_CHARACTERS_H

namespace valueio::detail {

inline bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The white space that a scan skips: blank, tab, line feed, vertical tab,
// form feed and carriage return.
inline bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace valueio::detail

#endif  // VALUEIO_SRC_CHARACTERS_H
