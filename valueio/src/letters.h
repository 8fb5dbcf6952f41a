// SPDX-License-Identifier: MIT
// Small helpers for reading conversion letters: which characters occur, and
// where the real letter that chooses a real's notation stands.
#ifndef VALUEIO_SRC_LETTERS_H
#define VALUEIO_SRC_LETTERS_H

#include <cstring>

#include <valueio/valueio.h>

namespace valueio::detail {

inline bool contains(const char* letters, char c) {
  return std::strchr(letters, c) != nullptr;
}

inline bool contains_any(const char* letters, const char* set) {
  return std::strpbrk(letters, set) != nullptr;
}

// Whether c is one of kRealLetters, without a search of that text.
inline bool is_real_letter(char c) {
  switch (c) {
    case 'e': case 'E': case 'f': case 'F': case 'g': case 'G': return true;
    default: return false;
  }
}

// The first character of letters, in their own order, that is a real letter;
// nullptr when there is none.
inline const char* find_real_letter(const char* letters) {
  return std::strpbrk(letters, kRealLetters);
}

// The notation letter for a real: the first real letter, or 'f' for letters
// that hold none (they name no real kind, so only a misuse gets here).
inline char chosen_real_letter(const char* letters) {
  const char* at = find_real_letter(letters);
  return at != nullptr ? *at : 'f';
}

}  // namespace valueio::detail

#endif  // VALUEIO_SRC_LETTERS_H
