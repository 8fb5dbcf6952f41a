// SPDX-License-Identifier: MIT
// Conversion letters: the real letters and the notation each chooses, and
// one look at which of the characters that cf's rules read the letters hold.
#ifndef VALUEIO_SRC_LETTERS_H
#define VALUEIO_SRC_LETTERS_H

#include <cstdint>

namespace valueio::detail {

// The real letters, which name a real kind and choose its notation; the one
// place that spells them all.
constexpr bool is_real_letter(char c) {
  switch (c) {
    case 'e': case 'E': case 'f': case 'F': case 'g': case 'G': return true;
    default: return false;
  }
}

// The notation that a real letter chooses, in either case: "f" fixed, "e"
// scientific (engineering text, in vpr), "g" general.
inline bool is_fixed_letter(char c) { return c == 'f' || c == 'F'; }
inline bool is_scientific_letter(char c) { return c == 'e' || c == 'E'; }
inline bool is_general_letter(char c) { return c == 'g' || c == 'G'; }

// Whether a real letter asks for capitals ("1E+21", "INF").
inline bool is_capital_letter(char c) { return c == 'E' || c == 'F' || c == 'G'; }

// What one pass over conversion letters finds: which of the characters that
// the rules look at occur, where the first real letter stands, and where the
// letters end.
struct LetterScan {
  // One bit for each character the rules look at.
  enum Mark : std::uint16_t {
    kC = 1u << 0,        // "c"
    kS = 1u << 1,        // "s"
    kD = 1u << 2,        // "d" or "i"
    kU = 1u << 3,        // "u"
    kReal = 1u << 4,     // a real letter
    kH = 1u << 5,        // "h"
    kL = 1u << 6,        // "l" or "L"
    kPercent = 1u << 7,  // "%": the letters are a whole printf format
    kNewline = 1u << 8,  // "\n"
  };

  std::uint16_t marks = 0;
  const char* begin = "";            // the letters
  const char* first_real = nullptr;  // the first real letter; nullptr if none
  const char* end = begin;           // their terminator

  bool has(Mark mark) const { return (marks & mark) != 0; }

  // The notation letter for a real: the first real letter, or 'f' for
  // letters that hold none (they name no real kind, so only a misuse gets
  // here).
  char real_letter() const { return first_real != nullptr ? *first_real : 'f'; }
};

// One pass over letters; null letters are scanned as empty ones.
LetterScan scan_letters(const char* letters);

}  // namespace valueio::detail

#endif  // VALUEIO_SRC_LETTERS_H
