// SPDX-License-Identifier: MIT
// cf: classifies conversion letters into a value kind.
#include <cstdio>

#include "letters.h"
#include "output.h"

namespace valueio {

std::int8_t cf(const char* letters) {
  using detail::contains;
  using detail::contains_any;

  if (letters == nullptr) {
    detail::write_line("cf ERROR");
    return -1;
  }
  if (contains(letters, 'c')) return VAL_CHAR;
  if (contains(letters, 's')) return VAL_STRING;

  // Each later test overrides the earlier: a real letter wins over "u", and
  // "u" over "d" or "i".
  int kind = -1;
  if (contains_any(letters, "di")) kind = VAL_INT;
  if (contains(letters, 'u')) kind = VAL_UINT;
  if (contains_any(letters, kRealLetters)) kind = VAL_FLOAT;
  if (contains(letters, 'h')) kind -= 2;
  if (contains_any(letters, "lL")) kind += (kind == VAL_FLOAT) ? 1 : 2;

  if (kind < 0) detail::write_line("cf ERROR");
  return static_cast<std::int8_t>(kind);
}

}  // namespace valueio
